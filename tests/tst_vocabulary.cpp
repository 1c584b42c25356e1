// Teachers' KVTML vocabularies: Debian's kdeedu-kvtml-data as installed, hand-made files of both
// versions of the format, broken and hostile ones, and the themes installed for a language.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QStringConverter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/wordlistfile.h"
#include "platform/files.h"
#include "platform/vocabulary.h"

namespace {

// Tests that need the installed vocabularies first check that a file or folder under this path
// exists, and fail with kNeedsPackage if it does not, rather than with a comparison that means
// nothing.
const QString kInstalled = "/usr/share/apps/kvtml";
// Passed to QVERIFY2 so a missing package shows up as this message instead of as an empty list or
// a wrong count.
constexpr const char* kNeedsPackage = "needs Debian's kdeedu-kvtml-data (scripts/deps test)";

// Gathers a file's bytes as the game reads any list.
class StringSink final : public platform::FileSink {
public:
    // Holds the file's bytes once finish() has run; before that, up to 4096 unwritten bytes may
    // follow what was filled.
    std::string bytes;
    // Reserving the announced size up front lets the 4096-byte growth steps of space() reuse one
    // allocation for a file of known length.
    void expect(std::size_t n) override { bytes.reserve(n); }
    // Grows the string to filled_ plus 4096 and hands out that last window: after two full chunks
    // filled_ is 8192, the string becomes 12288 bytes, and the window starts at byte 8192.
    std::span<char> space() override {
        bytes.resize(filled_ + 4096);
        return {bytes.data() + filled_, 4096};
    }
    // n is what the reader actually put into the last window; the final chunk of a file is usually
    // shorter than 4096.
    void filled(std::size_t n) override { filled_ += n; }
    // Cuts off the unfilled tail left by the last space() call; bytes must not be handed on before
    // this.
    void finish() { bytes.resize(filled_); }

private:
    // Count of bytes written so far; it never exceeds bytes.size().
    std::size_t filled_ = 0;
};

// A file's vocabulary, its bytes read as the game reads a list (which limits the size).
platform::Vocabulary readFile(const QString& path) {
    // Reads the file the same way the game reads any list, so the same read errors and limits
    // apply here.
    StringSink sink;
    // 64 << 20 is 64 MiB; the 50 MiB and 20 MiB hostile rows fit under it, so refusing them is
    // left to the vocabulary parser, not the file reader.
    const std::string error = platform::readFile(path.toStdString(), sink, std::size_t(64) << 20);
    if (!error.empty()) {
        qWarning("cannot read %s: %s", qPrintable(path), error.c_str());
        // A read failure gives a default-constructed Vocabulary; the warning in the log is what
        // tells it apart from a parse result.
        return {};
    }
    // Without this the parser would also see the zero-filled spare space after the content.
    sink.finish();
    return platform::readVocabulary(sink.bytes);
}

// Creates the parent folders first, so a deep path such as first/apps/kvtml/en/animals.kvtml needs
// no separate mkpath call; true only if the file opened and every byte was written.
bool write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Bytes written to a file in dir and read back.
platform::Vocabulary readThrough(const QTemporaryDir& dir, const QByteArray& bytes) {
    // Always the same name inside dir, so each data row gets its own QTemporaryDir to keep rows
    // apart.
    const QString path = dir.filePath("vocabulary.kvtml");
    if (!write(path, bytes)) {
        qWarning("cannot write %s", qPrintable(path));
        return {};
    }
    return readFile(path);
}

// The entries as "word|hint" lines, the simplest thing to compare.
QStringList lines(const platform::Vocabulary& vocabulary) {
    // An entry with no hint gives a line ending in the bar, such as "cat|", so a missing hint
    // still shows in a comparison.
    QStringList list;
    for (const platform::VocabularyEntry& entry : vocabulary.entries) {
        list << QString::fromStdString(entry.word + "|" + entry.hint);
    }
    return list;
}

// Lists identifier 1 before identifier 0, so a reader that took the first identifier by position
// would report "fr" rather than the locale given; entries go in verbatim, which lets a caller
// close the entries element and open another, as the "version 2" row does.
QByteArray version2(const QByteArray& entries, const QByteArray& locale = "en",
                    const QByteArray& title = "Pets") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
           "<kvtml version=\"2.0\" >\n"
           "  <information>\n"
           "    <generator>by hand</generator>\n"
           "    <title>" +
           title +
           "</title>\n"
           "    <comment>The file's own description, no hint</comment>\n"
           "  </information>\n"
           "  <identifiers>\n"
           "    <identifier id=\"1\" ><locale>fr</locale></identifier>\n"
           "    <identifier id=\"0\" ><locale>" +
           locale +
           "</locale></identifier>\n"
           "  </identifiers>\n"
           "  <entries>\n" +
           entries +
           "  </entries>\n"
           "</kvtml>\n";
}

QByteArray entry(const QByteArray& text, const QByteArray& comment = {}) {
    // Every entry gets id 0. A null comment (the default) writes no comment element, while an
    // empty but not null one, such as "", writes an empty comment element, as the "no hints" row
    // needs for dog.
    return "    <entry id=\"0\" >\n"
           "      <inactive>false</inactive>\n"
           "      <translation id=\"0\" >\n"
           "        <text>" +
           text + "</text>\n" +
           (comment.isNull() ? "" : "        <comment>" + comment + "</comment>\n") +
           "      </translation>\n"
           "    </entry>\n";
}

QByteArray manyAttributes(int n) {
    // Each added attribute is a name like a123 with an empty value, so 200,000 of them make a
    // single tag well over a megabyte long.
    QByteArray tag = "<kvtml version=\"2.0\"";
    for (int i = 0; i < n; ++i) {
        tag += " a" + QByteArray::number(i) + "=\"\"";
    }
    return tag + "></kvtml>";
}

// Environment variables set or unset for as long as it lives, and as they were after.
class Environment {
public:
    // Not copyable, so no second copy can restore the same variables twice.
    Environment() = default;
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() {
        // Restores in reverse order, so a variable changed twice gets back its value from before
        // the first change: set HOME to A and then to B, and the saved records are the original
        // and A; A is restored first and the original last.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            // The set flag is kept because qgetenv gives an empty value both for an unset variable
            // and for one set to empty.
            if (it->set) {
                qputenv(it->name, it->value);
            } else {
                qunsetenv(it->name);
            }
        }
    }
    void set(const char* name, const QString& value) {
        save(name);
        // encodeName turns the path into the local 8-bit encoding of file names, as the
        // environment holds it.
        qputenv(name, QFile::encodeName(value));
    }
    void unset(const char* name) {
        save(name);
        qunsetenv(name);
    }

private:
    // name is kept as a pointer, not copied, so it must outlive the object; every caller passes a
    // string literal.
    struct Saved {
        const char* name;
        bool set;
        QByteArray value;
    };
    // Saves before every change, even a repeated one, which the reverse restore relies on.
    void save(const char* name) {
        saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    std::vector<Saved> saved_;
};

}  // namespace

// Each _data slot feeds rows to the slot of the same name without the suffix, and each row that
// writes files makes its own QTemporaryDir.
class TestVocabulary : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // English animals as Debian installs them, the words with the clue each has.
    void installedEnglishAnimals() {
        const QString path = kInstalled + "/en/animals.kvtml";
        QVERIFY2(QFile::exists(path), kNeedsPackage);
        const platform::Vocabulary animals = readFile(path);
        QCOMPARE(animals.error, std::string());
        QCOMPARE(animals.title, std::string("Animals"));
        QCOMPARE(animals.language, std::string("en"));
        // The count, the first word and the last word are those of the file as the package ships
        // it.
        QCOMPARE(animals.entries.size(), std::size_t(44));
        QCOMPARE(lines(animals).first(), "bear|Large heavy animal with thick fur");
        QVERIFY(lines(animals).contains("giraffe|Long-necked African animal"));
        QCOMPARE(lines(animals).last(), "turkey|Large bird reared for its flesh");
    }

    // The Norwegian files keep the older version: no title, no language, words in UTF-8.
    void installedVersion1() {
        const QString path = kInstalled + "/nb/animals.kvtml";
        QVERIFY2(QFile::exists(path), kNeedsPackage);
        const platform::Vocabulary animals = readFile(path);
        QCOMPARE(animals.error, std::string());
        QCOMPARE(animals.title, std::string());
        QCOMPARE(animals.language, std::string());
        QCOMPARE(animals.entries.size(), std::size_t(44));
        // Empty hints: these version 1 entries carry no clue, so each line ends in the bar.
        QCOMPARE(lines(animals).mid(0, 2), QStringList({"kattunge|", "bjørn|"}));
    }

    // Every vocabulary installed reads whole and is told from a word list by its first KiB,
    // except the Swedish animals: written in Latin-1 while they say UTF-8, told at the first
    // such letter, the ö of björn.
    void everyInstalledFile() {
        // Only the language folders directly under the installed folder are listed, and only the
        // .kvtml files directly in each are read.
        const QStringList files =
            QDir(kInstalled).entryList({"*"}, QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY2(files.size() > 30, kNeedsPackage);
        int read = 0;
        for (const QString& language : files) {
            const QDir folder(kInstalled + "/" + language);
            for (const QString& name : folder.entryList({"*.kvtml"}, QDir::Files)) {
                const QString path = folder.filePath(name);
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                // isVocabulary sees only the first 1024 bytes, as it does when the game tells a
                // vocabulary from a word list.
                QVERIFY2(platform::isVocabulary(file.read(1024).toStdString()), qPrintable(path));
                const platform::Vocabulary vocabulary = readFile(path);
                // The Swedish file is checked for its decoded second word before the general
                // checks below.
                if (path.endsWith("sv/animals.kvtml")) {
                    // Written in Latin-1, though it says UTF-8: read as what it is.
                    QCOMPARE(vocabulary.entries.at(1).word, std::string("björn"));
                }
                QVERIFY2(vocabulary.error.empty(),
                         qPrintable(path + ": " + vocabulary.error.c_str()));
                QVERIFY2(!vocabulary.entries.empty(), qPrintable(path));
                for (const platform::VocabularyEntry& entry : vocabulary.entries) {
                    const QString word = QString::fromStdString(entry.word);
                    // Every word must be non-empty and already trimmed, whatever the file held
                    // around it.
                    QVERIFY2(!word.isEmpty() && word == word.trimmed(), qPrintable(path));
                }
                ++read;
            }
        }
        // Exactly this many files: a change to the installed package shows here first.
        QCOMPARE(read, 366);
    }

    // British English names its locale en_gb; it is given as its folder is named.
    void installedLocaleAsFolders() {
        const QString path = kInstalled + "/en_GB/animals.kvtml";
        QVERIFY2(QFile::exists(path), kNeedsPackage);
        // The file itself names its locale en_gb; the language comes back written as the folder
        // is.
        QCOMPARE(readFile(path).language, std::string("en_GB"));
    }

    void handMade_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("entries");

        // The first translation by its identifier, not its place, and only once; the second's
        // text, the file's description and the lessons' references to entries are no words or
        // hints. Version 1 names the language on the first entry.
        QTest::newRow("version 2")
            << version2(entry("cat", "Says miaow") +
                            "    <entry id=\"1\" >\n"
                            "      <translation id=\"1\" ><text>chien</text></translation>\n"
                            "      <translation id=\"0\" ><text>dog</text>"
                            "<comment>Barks</comment></translation>\n"
                            "      <translation id=\"0\" ><text>hound</text></translation>\n"
                            "    </entry>\n" +
                            entry("hamster") +
                            "  </entries>\n  <lessons><container><name>Lesson</name>"
                            "<entry id=\"0\" /><entry id=\"1\" /></container></lessons>\n"
                            "  <entries>\n",
                        "de", "Haustiere")
            << "Haustiere"
            << "de" << QStringList({"cat|Says miaow", "dog|Barks", "hamster|"});
        // The title comes from the kvtml attribute, and the language from the first entry's l
        // attribute, not the second's nl. The r attribute is the hint, the article is no entry, "
        // Hund " is trimmed, and only the first o of an entry is its word, so Wolf is dropped.
        QTest::newRow("version 1")
            << QByteArray(
                   "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml SYSTEM \"kvoctrain.dtd\">\n"
                   "<kvtml encoding=\"UTF-8\" title=\"Tiere\" generator=\"by hand\">\n"
                   "<lesson><desc no=\"1\">Erste</desc></lesson>\n"
                   "<article><e l=\"de\"><fd>die</fd></e></article>\n"
                   "<e m=\"1\"><o l=\"de\" r=\"Macht miau\">Katze</o><t l=\"en\">cat</t></e>\n"
                   "<e><o l=\"nl\">  Hund </o><o>Wolf</o><t>dog</t></e>\n"
                   "</kvtml>\n")
            << "Tiere"
            << "de" << QStringList({"Katze|Macht miau", "Hund|"});
        // Saved in Latin-1 under a declaration of UTF-8, as one of Debian's files is.
        QTest::newRow("Latin-1 that says UTF-8")
            << QByteArray(
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">"
                   "<identifiers><identifier id=\"0\"><locale>sv</locale></identifier>"
                   "</identifiers><entries><entry id=\"0\"><translation id=\"0\">"
                   "<text>bj\xf6rn</text><comment>Stort tungt djur med tjock p\xe4ls"
                   "</comment></translation></entry></entries></kvtml>\n")
            << ""
            << "sv" << QStringList({"björn|Stort tungt djur med tjock päls"});
        // dog's comment element is present but empty, and it gives the same empty hint as no
        // comment at all.
        QTest::newRow("no hints") << version2(entry("cat") + entry("dog", "")) << "Pets"
                                  << "en" << QStringList({"cat|", "dog|"});
        // Spaces around a word go; inside it they stay, for the game to skip and count it, and
        // a hint wrapped over lines is one line.
        QTest::newRow("several words")
            << version2(entry("\n  guinea pig\t", "A small\n        rodent  ") + entry("wolf-dog") +
                        entry("  ") + entry("") + "<entry id=\"9\"><translation id=\"0\"/></entry>")
            << "Pets"
            << "en" << QStringList({"guinea pig|A small rodent", "wolf-dog|"});
        // CDATA keeps "c&t" as written, while the references in the comment decode to the angle
        // brackets and ☺.
        QTest::newRow("escapes") << version2(entry("<![CDATA[c&t]]>", "&lt;cat&gt; &#x263A;"))
                                 << "Pets"
                                 << "en" << QStringList({"c&t|<cat> ☺"});
        // No entries is not an error: the title and language are still read, unlike the "empty"
        // file among the unreadable rows.
        QTest::newRow("no entries") << version2("") << "Pets"
                                    << "en" << QStringList();
        // The locale " de-at " is trimmed, its hyphen becomes an underscore and its region is
        // upper-cased, giving de_AT.
        QTest::newRow("other locale spellings") << version2(entry("Katze"), " de-at ") << "Pets"
                                                << "de_AT" << QStringList({"Katze|"});
        // The literal is split after each \xe4 because a C++ hex escape takes every hex digit that
        // follows, and "\xe4f" would be one escape, not ä followed by f.
        QTest::newRow("Latin-1") << QByteArray(
                                        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                        "<kvtml title=\"K\xe4"
                                        "fer\"><e><o>Sch\xe4"
                                        "fer</o>"
                                        "</e></kvtml>")
                                 << "Käfer"
                                 << "" << QStringList({"Schäfer|"});
        // The little-endian byte order mark is written by hand in front of the encoded text.
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE") +
                                       QStringEncoder(QStringConverter::Utf16LE)(
                                           u"<kvtml title=\"Vögel\"><e><o>Amsel</o></e></kvtml>")
                                << "Vögel"
                                << "" << QStringList({"Amsel|"});
        // The brackets sit inside a quoted system literal, so they must not be taken as the start
        // of an internal declaration subset.
        QTest::newRow("brackets in the format's name")
            << QByteArray(
                   "<!DOCTYPE kvtml SYSTEM \"kvtml[1].dtd\">\n<kvtml><e><o>cat</o></e></kvtml>")
            << ""
            << "" << QStringList({"cat|"});
        QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + version2(entry("cat")) << "Pets"
                                         << "en" << QStringList({"cat|"});
    }

    // Every hand-made row must read without an error.
    void handMade() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const platform::Vocabulary vocabulary = readThrough(dir, bytes);
        QCOMPARE(vocabulary.error, std::string());
        QTEST(QString::fromStdString(vocabulary.title), "title");
        QTEST(QString::fromStdString(vocabulary.language), "language");
        QTEST(lines(vocabulary), "entries");
    }

    // A word broken over lines in its file is no word of the game's, and is skipped as one
    // entry: the hints of the words after it stay with their own words.
    void aBrokenWordKeepsTheHintsInPlace_data() {
        QTest::addColumn<QByteArray>("lineBreak");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        // Written as a character reference because XML turns a raw CR, and CR LF, in text into LF,
        // so only a reference brings a CR into the word.
        QTest::newRow("CR") << QByteArray("&#13;");
        QTest::newRow("a line break between spaces") << QByteArray("  \n  ");
    }

    void aBrokenWordKeepsTheHintsInPlace() {
        QFETCH(QByteArray, lineBreak);
        QTemporaryDir dir;
        const QString path = dir.filePath("fruit.kvtml");
        QVERIFY(write(path, version2(entry("ice" + lineBreak + "cream", "Cold and sweet") +
                                     entry("apple", "A fruit") + entry("pear", "Another fruit"))));
        // Read through the game's own reader, which gives the words in capitals and drops any the
        // game cannot play.
        const WordListFile file = readWordListFile(path.toStdString());
        QCOMPARE(file.error, std::string());
        QStringList words;
        for (std::size_t i = 0; i < file.words.size(); ++i) {
            words << QString::fromStdString(std::string(file.words.word(i)) + "|" +
                                            std::string(file.words.hint(i)));
        }
        QCOMPARE(words, QStringList({"APPLE|A fruit", "PEAR|Another fruit"}));
        QCOMPARE(file.words.skipped(), std::size_t(1));
        // The broken word is the file's first entry, and the skipped line is reported as 1 for it,
        // not as its line in the file, which is further down.
        QCOMPARE(file.words.firstSkippedLine(), std::size_t(1));
    }

    // Files that cannot be read are told, in plain words and where the fault is, and give
    // nothing of what came before it.
    void unreadable_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");

        QTest::newRow("empty") << QByteArray() << "the file is empty";
        // A byte order mark followed only by blanks counts as empty, just as zero bytes do.
        QTest::newRow("blank") << QByteArray("\xEF\xBB\xBF \n\t\r\n") << "the file is empty";
        QTest::newRow("a word list")
            << QByteArray("cat\ndog\n")
            << "line 1, column 1: the XML is broken here (Start tag expected)";
        QTest::newRow("tags crossed")
            << QByteArray("<kvtml>\n<e><o>cat</o></e>\n  <e><o>dog</e></o>\n</kvtml>\n")
            << "line 3, column 15: the XML is broken here (Opening and ending tag mismatch)";
        QTest::newRow("cut short") << version2(entry("cat") + entry("dog")).left(560)
                                   << "line 18, column 7: the file ends before its XML does";
        QTest::newRow("more after the end")
            << version2(entry("cat")) + "<kvtml/>\n"
            << "line 22, column 8: the XML is broken here (Extra content at end of document)";
        // Pieces after the one the XML ends in are read too.
        QTest::newRow("more further on")
            << version2(entry("cat")) + QByteArray(2000, '\n') + "dog\n"
            << "line 2022, column 1: the XML is broken here (Extra content at end of document)";
        QTest::newRow("an unfinished comment after the end")
            << version2(entry("cat")) + "<!-- cat"
            << "line 22, column 8: the file goes on after its XML has ended";
        QTest::newRow("not a vocabulary")
            << QByteArray("<?xml version=\"1.0\"?>\n<html><body>cat</body></html>\n")
            << "the file is XML, but not a vocabulary (KVTML)";
        QTest::newRow("not UTF-8")
            << QByteArray(
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<kvtml>\r\n"
                   "<e><o>été</o></e>\r<e><o>k\xe4se</o></e></kvtml>")
            << "line 4, column 8: the text here is not in UTF-8, the encoding the file is read "
               "in";
        // These three bytes encode a lone surrogate, which UTF-8 does not allow; they start right
        // after the 13 characters "<kvtml><e><o>", at column 14.
        QTest::newRow("half of a pair")
            << QByteArray("<kvtml><e><o>\xed\xa0\x80</o></e></kvtml>")
            << "line 1, column 14: the text here is not in UTF-8, the encoding the file is read "
               "in";
        // Columns count characters, not bytes: été is 5 bytes but 3 columns, so 13 + 3 + 8 + 6 + 3
        // puts the cut-off \xc3 at column 34.
        QTest::newRow("half a character")
            << QByteArray("<kvtml><e><o>été</o></e><e><o>caf\xc3</o></e></kvtml>")
            << "line 1, column 34: the text here is not in UTF-8, the encoding the file is read "
               "in";
        // A lone \x80 after the 16 characters "<kvtml><e><o>caf" is neither valid UTF-8 nor a
        // Latin-1 letter.
        QTest::newRow("neither UTF-8 nor letters of Latin-1")
            << QByteArray("<kvtml><e><o>caf\x80</o></e></kvtml>")
            << "line 1, column 17: the text here is not in UTF-8, the encoding the file is read "
               "in";
    }

    void unreadable() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const platform::Vocabulary vocabulary = readThrough(dir, bytes);
        QTEST(QString::fromStdString(vocabulary.error), "error");
        // Nothing read before the fault is kept: not the entries, not the title, not the language.
        QVERIFY(vocabulary.entries.empty());
        QCOMPARE(vocabulary.title, std::string());
        QCOMPARE(vocabulary.language, std::string());
    }

    // Hostile files are refused as soon as they show themselves, before any text grows out of
    // them or another file is opened; each takes a moment and a few KiB, whatever its size.
    void hostile_data() {
        // Each row that declares entities is refused at the > that closes its DOCTYPE, before any
        // reference is used: column 4033 of the one-large-text row is 29 characters of
        // declaration, 4000 x's, then the quote, >, ] and >, even though its 100,000 references
        // would expand to 400,000,000 bytes.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");

        QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [\n<!ENTITY l0 \"lol\">\n";
        for (int i = 1; i < 10; ++i) {
            laughs += "<!ENTITY l" + QByteArray::number(i) + " \"" +
                      QByteArray("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">\n";
        }
        laughs += "]>\n<kvtml version=\"2.0\"><entries>" + entry("&l9;") + "</entries></kvtml>";
        QTest::newRow("billion laughs")
            << laughs
            << "line 13, column 2: the file defines XML shorthands of its own, which no "
               "vocabulary needs and the game does not read";
        // Under Qt's own limit on what one reference expands to, but referenced so often that
        // a few hundred KiB would make gigabytes.
        QTest::newRow("one large text often")
            << "<!DOCTYPE kvtml [<!ENTITY a \"" + QByteArray(4000, 'x') + "\">]>\n<kvtml><e><o>" +
                   QByteArray("&a;").repeated(100000) + "</o></e></kvtml>"
            << "line 1, column 4033: the file defines XML shorthands of its own, which no "
               "vocabulary needs and the game does not read";
        // The declaration, with its 17-character opening and 36-character entity, runs to column
        // 53, so ] is column 54 and > is column 55.
        QTest::newRow("another file")
            << QByteArray(
                   "<!DOCTYPE kvtml [<!ENTITY secret SYSTEM \"secret.txt\">]>\n"
                   "<kvtml><e><o>&secret;</o></e></kvtml>")
            << "line 1, column 55: the file defines XML shorthands of its own, which no "
               "vocabulary needs and the game does not read";
        QTest::newRow("an address")
            << QByteArray(
                   "<!DOCTYPE kvtml [<!ENTITY far SYSTEM \"http://127.0.0.1:9/x\">]>\n"
                   "<kvtml><e><o>&far;</o></e></kvtml>")
            << "line 1, column 62: the file defines XML shorthands of its own, which no "
               "vocabulary needs and the game does not read";
        // A parameter entity is used inside the DOCTYPE itself; column 74 is again its closing >,
        // after the "%far;]" that follows the declaration.
        QTest::newRow("an address, for declarations")
            << QByteArray(
                   "<!DOCTYPE kvtml [<!ENTITY % far SYSTEM \"http://127.0.0.1:9/x.dtd\"> "
                   "%far;]>\n<kvtml/>")
            << "line 1, column 74: the file defines XML shorthands of its own, which no "
               "vocabulary needs and the game does not read";
        // Declared in a DOCTYPE outside the file, which is never fetched.
        QTest::newRow("outside text")
            << QByteArray(
                   "<!DOCTYPE kvtml SYSTEM \"secret.dtd\">\n<kvtml><e><o>ca&secret;</o>"
                   "</e></kvtml>")
            << "line 2, column 23: “&secret;” stands for text kept outside the file, which the "
               "game does not read";
        // "<kvtml>" is 7 characters and each <e> is 3, so column 775 ends the 256th <e>: (775 − 7)
        // / 3 = 256.
        QTest::newRow("nested deep") << "<kvtml>" + QByteArray("<e>").repeated(5000000)
                                     << "line 1, column 775: the XML "
                                        "nests deeper here than any "
                                        "vocabulary could";
        // The 50 MiB value fits under the 64 MiB read limit; every long-run row is refused at
        // column 5120 of its line, whatever its total length.
        QTest::newRow("huge attribute")
            << "<kvtml title=\"" + QByteArray(50 << 20, 'x') + "\"/>"
            << "line 1, column 5120: the XML runs on here far longer than any word or hint could";
        // Qt checks each attribute against every other: 200,000 of them would take minutes.
        QTest::newRow("many attributes")
            << manyAttributes(200000)
            << "line 1, column 5120: the XML runs on here far longer than any word or hint could";
        // The check goes on past the end of the document, here on the second line after <kvtml/>.
        QTest::newRow("many attributes after the end")
            << "<kvtml/>\n" + manyAttributes(200000)
            << "line 2, column 5111: the XML runs on here far longer than any word or hint could";
        QTest::newRow("endless word")
            << "<kvtml><e><o>" + QByteArray(20 << 20, 'a') + "</o></e></kvtml>"
            << "line 1, column 5120: the XML runs on here far longer than any word or hint could";
    }

    void hostile() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        // What the files refer to is there to be read, were anything read.
        QVERIFY(write(dir.filePath("secret.txt"), "leaked"));
        QVERIFY(write(dir.filePath("secret.dtd"), "<!ENTITY secret \"leaked\">"));
        const platform::Vocabulary vocabulary = readThrough(dir, bytes);
        QTEST(QString::fromStdString(vocabulary.error), "error");
        // Entries must stay empty even though the error is all that is compared.
        QVERIFY(vocabulary.entries.empty());
    }

    void isVocabulary_data() {
        QTest::addColumn<QByteArray>("firstBytes");
        QTest::addColumn<bool>("vocabulary");

        const QByteArray v2 = version2(entry("cat"));
        QTest::newRow("version 2") << v2 << true;
        // version2's first two lines are 39 and 75 bytes, so the kvtml tag starts at byte 115 and
        // its closing > is byte 136; 130 bytes stop inside version=", where the name kvtml is
        // already there but the tag is not finished.
        QTest::newRow("through its first tag") << v2.left(136) << true;
        QTest::newRow("cut in its first tag") << v2.left(130) << false;
        // Ends halfway through a character, yet the first tag alone decides.
        QTest::newRow("version 1")
            << QByteArray("<?xml version=\"1.0\"?>\n<kvtml>\n<e><o>bj\xc3") << true;
        QTest::newRow("after a comment and a mark")
            << QByteArray("\xEF\xBB\xBF<!-- mine -->\n<kvtml>") << true;
        // The length is given because the bytes hold zeros, and a QByteArray built from a plain
        // char pointer stops at the first zero; the mark plus 7 two-byte characters make 16 bytes.
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE<\0k\0v\0t\0m\0l\0>\0", 16) << true;
        // The word kvtml without any markup is a word list.
        QTest::newRow("a word list") << QByteArray("kvtml\ncat\n") << false;
        QTest::newRow("another XML") << QByteArray("<?xml version=\"1.0\"?><html>") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void isVocabulary() {
        QFETCH(QByteArray, firstBytes);
        QTEST(platform::isVocabulary(firstBytes.toStdString()), "vocabulary");
    }

    // The themes of a language in two data folders: a file in both shown once, as the first
    // folder has it, the language's folder only, and the titles in the language's order.
    void installedThemes() {
        QTemporaryDir dir;
        const QString first = dir.filePath("first"), second = dir.filePath("second");
        // A version 1 file whose only metadata is its title attribute, so its theme has an empty
        // language.
        const auto v1 = [](const QByteArray& title) {
            return "<kvtml title=\"" + title + "\"><e><o>x</o></e></kvtml>";
        };
        // The same file name is in both folders; first comes first in XDG_DATA_DIRS, so its title
        // Zoo is listed and Old is not.
        QVERIFY(write(first + "/apps/kvtml/en/animals.kvtml", version2(entry("cat"), "en", "Zoo")));
        QVERIFY(
            write(second + "/apps/kvtml/en/animals.kvtml", version2(entry("cat"), "en", "Old")));
        // Sorting by bytes would put Été last and the capitals before fruits; the expected list
        // starts with Été and puts fruits before Later, following the language's order.
        QVERIFY(write(second + "/apps/kvtml/en/summer.kvtml", v1("Été")));
        QVERIFY(write(second + "/apps/kvtml/en/fruits.kvtml", v1("fruits")));
        // An empty title and a title that is only the file name both show as the file name without
        // .kvtml.
        QVERIFY(write(first + "/apps/kvtml/en/untitled.kvtml", v1("")));
        QVERIFY(write(first + "/apps/kvtml/en/medium.kvtml", v1("medium.kvtml")));
        // Not listed: readme.txt for its extension, words.kvtml for being a word list, page.kvtml
        // for being other XML.
        QVERIFY(write(first + "/apps/kvtml/en/readme.txt", v1("Not a theme")));
        QVERIFY(write(first + "/apps/kvtml/en/words.kvtml", "cat\ndog\n"));
        QVERIFY(write(first + "/apps/kvtml/en/page.kvtml", "<html/>"));
        QVERIFY(
            write(first + "/apps/kvtml/de/tiere.kvtml", version2(entry("Katze"), "de", "Tiere")));
        // Broken only past its heading: listed, and told when it is read.
        QVERIFY(write(second + "/apps/kvtml/en/later.kvtml",
                      version2(entry("cat").repeated(50) + entry("caf\x80"), "en", "Later")));
        // A link to nothing and a pipe in a file's place are passed over, the pipe never
        // waited on.
        QVERIFY(QFile::link(first + "/apps/kvtml/en/gone.kvtml", first + "/apps/kvtml/en/a.kvtml"));
        // Opening a FIFO for reading blocks until something opens it for writing, so a lister that
        // opened it would hang the test.
        QVERIFY(::mkfifo(QFile::encodeName(first + "/apps/kvtml/en/pipe.kvtml").constData(),
                         0600) == 0);
        // Relative folders in XDG_DATA_DIRS are passed over, wherever the game was started.
        QVERIFY(write(dir.filePath("relative/apps/kvtml/en/here.kvtml"), v1("Here")));
        const QString started = QDir::currentPath();
        // With the current folder inside dir, "relative" names a folder that exists, so it is
        // skipped for being relative, not for being missing.
        QVERIFY(QDir::setCurrent(dir.path()));

        const QByteArray saved = qgetenv("XDG_DATA_DIRS");
        // Also holds an empty entry between the colons, which must be skipped too.
        qputenv("XDG_DATA_DIRS", (first + ":relative::" + second).toUtf8());
        const std::vector<platform::Theme> english = platform::installedThemes("en");
        const std::vector<platform::Theme> german = platform::installedThemes("de");
        // A language holding ".." must not reach a folder outside the language folders.
        const std::vector<platform::Theme> outside =
            platform::installedThemes("../first/apps/kvtml/en");
        // Restored before any comparison, since a failed check leaves the slot at once and would
        // carry the changed folder and environment into later tests.
        qputenv("XDG_DATA_DIRS", saved);
        QDir::setCurrent(started);

        QStringList shown;
        for (const platform::Theme& theme : english) {
            // Paths relative to dir keep the expected strings free of the temporary folder's name;
            // a version 1 theme's empty language shows as two spaces.
            shown << QString::fromStdString(theme.title + " " + theme.language + " ") +
                         QDir(dir.path()).relativeFilePath(QString::fromStdString(theme.file));
        }
        QCOMPARE(shown, QStringList({"Été  second/apps/kvtml/en/summer.kvtml",
                                     "fruits  second/apps/kvtml/en/fruits.kvtml",
                                     "Later en second/apps/kvtml/en/later.kvtml",
                                     "medium  first/apps/kvtml/en/medium.kvtml",
                                     "untitled  first/apps/kvtml/en/untitled.kvtml",
                                     "Zoo en first/apps/kvtml/en/animals.kvtml"}));
        // english[2] is Later: listed from its heading, but reading it in full fails at the
        // Latin-1 byte after fifty good entries.
        QVERIFY(!readFile(QString::fromStdString(english[2].file)).error.empty());
        QCOMPARE(german.size(), std::size_t(1));
        QCOMPARE(german[0].title, std::string("Tiere"));
        // The escaping language finds nothing, even though the folder it points to holds a theme.
        QVERIFY(outside.empty());
    }

    // The player's own data folder (XDG_DATA_HOME, else ~/.local/share), where the vocabularies
    // they download go, is searched before the system's folders: what is there alone is listed,
    // and a file there hides the system's file of the same name, so the player's copy is played.
    void installedThemesThePlayersFirst_data() {
        // Each entry is a file name and its title joined by "=", written as a version 2 file.
        QTest::addColumn<QStringList>("mine");    // name=title, in the player's folder
        QTest::addColumn<QStringList>("system");  // name=title, in XDG_DATA_DIRS
        QTest::addColumn<bool>("homeOnly");       // no XDG_DATA_HOME: the folder under HOME
        QTest::addColumn<QStringList>("shown");   // title and whose folder, in the menu's order
        QTest::newRow("the player's folder alone")
            << QStringList{"birds=Birds"} << QStringList{} << false << QStringList{"Birds mine"};
        QTest::newRow("the player's copy over the system's")
            << QStringList{"animals=My animals"} << QStringList{"animals=Animals", "fruits=Fruits"}
            << false << QStringList{"Fruits system", "My animals mine"};
        QTest::newRow("among the system's, by title")
            << QStringList{"zoo=Birds"} << QStringList{"animals=Animals", "zebras=Zebras"} << false
            << QStringList{"Animals system", "Birds mine", "Zebras system"};
        QTest::newRow("no XDG_DATA_HOME: ~/.local/share")
            << QStringList{"animals=My animals", "birds=Birds"} << QStringList{"animals=Animals"}
            << true << QStringList{"Birds mine", "My animals mine"};
    }

    void installedThemesThePlayersFirst() {
        QFETCH(QStringList, mine);
        QFETCH(QStringList, system);
        QFETCH(bool, homeOnly);
        QTemporaryDir dir;
        const QString home = dir.filePath("home");
        // When homeOnly is set, the player's folder is the one under the HOME given below, since
        // XDG_DATA_HOME is then unset.
        const QString ownData = homeOnly ? home + "/.local/share" : dir.filePath("data-home");
        const QString systemData = dir.filePath("system");
        // Made even when the row has no system files, so XDG_DATA_DIRS always names a folder that
        // exists.
        QDir().mkpath(systemData);
        for (const auto& [folder, files] :
             {std::pair(ownData, mine), std::pair(systemData, system)}) {
            for (const QString& file : files) {
                // section(1) takes everything after the first "=", so for "animals=My animals" the
                // name is animals and the title is My animals.
                const QString name = file.section('=', 0, 0), title = file.section('=', 1);
                QVERIFY(write(folder + "/apps/kvtml/en/" + name + ".kvtml",
                              version2(entry("cat"), "en", title.toUtf8())));
            }
        }
        std::vector<platform::Theme> themes;
        bool installed = false;
        {
            Environment environment;
            environment.set("HOME", home);
            if (homeOnly) {
                environment.unset("XDG_DATA_HOME");
            } else {
                environment.set("XDG_DATA_HOME", ownData);
            }
            environment.set("XDG_DATA_DIRS", systemData);
            themes = platform::installedThemes("en");
            installed = platform::themesInstalled("en");
        }
        QStringList shown;
        for (const platform::Theme& theme : themes) {
            const QString file = QString::fromStdString(theme.file);
            // The trailing "/" keeps a folder that only starts with the same name from counting as
            // the player's.
            shown << QString::fromStdString(theme.title) +
                         (file.startsWith(ownData + "/") ? " mine" : " system");
        }
        QTEST(shown, "shown");
        QVERIFY(installed);
    }

    // With no XDG_DATA_DIRS, the desktop's default folders: Debian's vocabularies among them.
    void installedThemesByDefault() {
        const QByteArray saved = qgetenv("XDG_DATA_DIRS");
        qunsetenv("XDG_DATA_DIRS");
        const std::vector<platform::Theme> english = platform::installedThemes("en");
        qputenv("XDG_DATA_DIRS", saved);
        // Compared by absolute path, because the default folders include the package's folder, so
        // its animals file must be among those found.
        QVERIFY2(english.size() >= 18, kNeedsPackage);
        const auto animals = std::find_if(english.begin(), english.end(), [](const auto& theme) {
            return theme.file == "/usr/share/apps/kvtml/en/animals.kvtml";
        });
        QVERIFY(animals != english.end());
        QCOMPARE(animals->title, std::string("Animals"));
        QCOMPARE(animals->language, std::string("en"));
    }
};

// Runs on a QCoreApplication: nothing here needs a window or a display.
QTEST_GUILESS_MAIN(TestVocabulary)
#include "tst_vocabulary.moc"
