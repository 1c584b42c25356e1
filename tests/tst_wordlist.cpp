// The word list reader and the pick, over real files in a temporary folder.
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <fstream>
#include <random>
#include <set>

#include "game/deck.h"
#include "game/wordlist.h"
#include "game/wordlistfile.h"
#include "platform/files.h"

namespace {

// The process's address space now, in bytes.
[[maybe_unused]] long virtualBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    statm >> size;
    return size * sysconf(_SC_PAGESIZE);
}

// Writes bytes to words.txt in dir and reads it back as the game does.
WordList readThrough(const QTemporaryDir& dir, const QByteArray& bytes,
                     const Alphabet* alphabet = nullptr) {
    const QString path = dir.filePath("words.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        qWarning("cannot write %s", qPrintable(path));
        return {};
    }
    file.close();
    WordListFile reading = readWordListFile(path.toStdString(), alphabet);
    if (!reading.error.empty()) {
        qWarning("cannot read %s: %s", qPrintable(path), reading.error.c_str());
    }
    return std::move(reading.words);
}

// Feeds bytes to a reader in pieces of the given size, as short reads would.
WordList readInPieces(const QByteArray& bytes, std::size_t piece,
                      const Alphabet& alphabet = alphabetOf("en")) {
    WordList::Reader reader(alphabet);
    for (qsizetype at = 0; at < bytes.size();) {
        const std::size_t n =
            std::min({piece, reader.space().size(), std::size_t(bytes.size() - at)});
        std::memcpy(reader.space().data(), bytes.constData() + at, n);
        reader.filled(n);
        at += qsizetype(n);
    }
    return reader.finish();
}

QString joined(const WordList& words) {
    QStringList list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        list << QString::fromStdString(std::string(words.word(i)));
    }
    return list.join(',');
}

WordList listOf(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) {
        text += w + "\n";
    }
    return WordList::read(text);
}

QByteArray lines(int count, const char* prefix = "word") {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        // Letters only: the line number written in base 26, a to z.
        QByteArray word(prefix);
        int n = i;
        do {
            word += char('a' + n % 26);
            n /= 26;
        } while (n > 0);
        bytes += word + "\r\n";
    }
    return bytes;
}

}  // namespace

class TestWordList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reading_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<int>("firstSkipped");

        QTest::newRow("CR LF") << QByteArray("apple\r\npear\r\n") << "APPLE,PEAR" << 0 << 0;
        QTest::newRow("LF alone") << QByteArray("apple\npear\n") << "APPLE,PEAR" << 0 << 0;
        QTest::newRow("CR alone") << QByteArray("apple\rpear\r") << "APPLE,PEAR" << 0 << 0;
        QTest::newRow("mixed endings") << QByteArray("a\r\nb\nc\rd") << "A,B,C,D" << 0 << 0;
        QTest::newRow("last line unterminated")
            << QByteArray("apple\r\npear") << "APPLE,PEAR" << 0 << 0;
        QTest::newRow("LF CR is two endings")
            << QByteArray("apple\n\rpear") << "APPLE,PEAR" << 1 << 2;
        QTest::newRow("any case") << QByteArray("Apple\r\nPEAR\r\nkIwI\r\n") << "APPLE,PEAR,KIWI"
                                  << 0 << 0;
        QTest::newRow("spaces and tabs around")
            << QByteArray("  apple\t\r\n\tpear  \r\n") << "APPLE,PEAR" << 0 << 0;
        QTest::newRow("one letter") << QByteArray("a\r\n") << "A" << 0 << 0;
        QTest::newRow("64 letters") << QByteArray(64, 'q') + "\r\n" << QString(64, 'Q') << 0 << 0;
        QTest::newRow("65 letters") << QByteArray(65, 'q') + "\r\nok\r\n"
                                    << "OK" << 1 << 1;
        QTest::newRow("byte order mark") << QByteArray(
                                                "\xEF\xBB\xBF"
                                                "apple\r\n")
                                         << "APPLE" << 0 << 0;
        QTest::newRow("an empty line first") << QByteArray("\nok\n") << "OK" << 1 << 1;
        QTest::newRow("a byte order mark past the start is none")
            << QByteArray("ok\n\xEF\xBB\xBFword\n") << "OK" << 1 << 2;
        QTest::newRow("empty lines")
            << QByteArray("\r\napple\r\n\r\n\r\npear\r\n") << "APPLE,PEAR" << 3 << 1;
        QTest::newRow("blanks only") << QByteArray("  \r\n\t\r\n") << "" << 2 << 1;
        QTest::newRow("digits") << QByteArray("apple\r\nr2d2\r\n") << "APPLE" << 1 << 2;
        QTest::newRow("hyphen") << QByteArray("well-known\r\nok\r\n") << "OK" << 1 << 1;
        QTest::newRow("apostrophe") << QByteArray("don't\r\nok\r\n") << "OK" << 1 << 1;
        QTest::newRow("two words") << QByteArray("ice cream\r\nok\r\n") << "OK" << 1 << 1;
        // Letters of the Latin script are played as the letters A to Z they are made of.
        QTest::newRow("accents") << QByteArray(
                                        "caf\xC3\xA9\r\n\xC3\xA9t\xC3\xA9\r\nNA\xC3\x8FVE\r\n")
                                 << "CAFE,ETE,NAIVE" << 0 << 0;
        QTest::newRow("sharp s and ligatures")
            << QByteArray("stra\xC3\x9F\x65\r\n\xC5\x93uvre\r\n\xC3\x86sir\r\n\xEF\xAC\x81n\r\n")
            << "STRASSE,OEUVRE,AESIR,FIN" << 0 << 0;
        QTest::newRow("capital sharp s, eng, thorn")
            << QByteArray("\xE1\xBA\x9E\r\n\xC5\x8B\r\n\xC3\xBE\r\n") << "SS,NG,TH" << 0 << 0;
        QTest::newRow("accent written apart")
            << QByteArray("e\xCC\x81te\xCC\x81\r\n") << "ETE" << 0 << 0;
        QTest::newRow("accent with no letter")
            << QByteArray("\xCC\x81te\r\nok\r\n") << "OK" << 1 << 1;
        QTest::newRow("accent after a blank")
            << QByteArray("ete \xCC\x81\r\nok\r\n") << "OK" << 1 << 1;
        QTest::newRow("another script")
            << QByteArray("\xCE\xB1\xCE\xB2\r\n\xD0\xB4\xD0\xB0\r\nok\r\n") << "OK" << 2 << 1;
        QTest::newRow("not a letter among the letters")
            << QByteArray("a\xC3\x97\x62\r\nok\r\n") << "OK" << 1 << 1;
        QTest::newRow("Latin-1 accent") << QByteArray("na\xEFve\r\nok\r\n") << "OK" << 1 << 1;
        QTest::newRow("UTF-8 cut short") << QByteArray("caf\xC3\r\nok\r\n") << "OK" << 1 << 1;
        QTest::newRow("UTF-8 the long way")
            << QByteArray("caf\xE0\x83\xA9\r\nok\r\n") << "OK" << 1 << 1;
        QTest::newRow("a lone continuation byte")
            << QByteArray("caf\xA9\r\nok\r\n") << "OK" << 1 << 1;
        // Counted in tiles: 32 sharp s are 64 of them, 33 too many.
        QTest::newRow("64 tiles") << QByteArray("\xC3\x9F").repeated(32) + "\r\n"
                                  << QString(64, 'S') << 0 << 0;
        QTest::newRow("65 tiles") << QByteArray("s") + QByteArray("\xC3\x9F").repeated(32) +
                                         "\r\nok\r\n"
                                  << "OK" << 1 << 1;
        // However few its tiles, a word may not run on for more bytes than a reader holds.
        QTest::newRow("most bytes") << "e" + QByteArray("\xCC\x81").repeated(127) + "\r\n"
                                    << "E" << 0 << 0;
        QTest::newRow("a byte too many") << "e" + QByteArray("\xCC\x81").repeated(128) + "\r\nok"
                                         << "OK" << 1 << 1;
        QTest::newRow("NUL inside") << QByteArray("ap\0ple\r\nok\r\n", 12) << "OK" << 1 << 1;
        QTest::newRow("empty file") << QByteArray() << "" << 0 << 0;
        // The bytes either side of A-Z and a-z, inside words long enough to be read in blocks.
        QTest::newRow("next to the letters")
            << QByteArray(
                   "abcdefgh@ijk\r\nabcdefgh[ijk\r\nabcdefgh`ijk\r\nabcdefgh{ijk\r\n"
                   "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz\r\nok")
            << "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ,OK" << 4 << 1;
        QTest::newRow("long first word, short ones after")
            << QByteArray("abcdefghijklmnopqrstu\nab\nc\nabcdefghi\nxyz")
            << "ABCDEFGHIJKLMNOPQRSTU,AB,C,ABCDEFGHI,XYZ" << 0 << 0;
        // Lines longer than the reader's buffer, which it sees a piece at a time.
        const auto piece = qsizetype(WordList::Reader().space().size());
        const QByteArray blanks(piece + 1000, ' ');
        QTest::newRow("word after a piece of blanks") << blanks + "cat" + blanks + "\r\nok"
                                                      << "CAT,OK" << 0 << 0;
        QTest::newRow("blank run inside a word") << "cat" + blanks + "s\r\nok"
                                                 << "OK" << 1 << 1;
        QTest::newRow("a piece of letters") << QByteArray(piece + 1000, 'x') + "\r\nok"
                                            << "OK" << 1 << 1;
        QTest::newRow("last line a piece of blanks") << "ok\r\n" + blanks << "OK" << 1 << 2;
        QTest::newRow("CR LF split by a piece") << QByteArray(piece - 4, ' ') + "abc\r\nde"
                                                << "ABC,DE" << 0 << 0;
    }

    // Through a real file, and again in pieces small enough to split every line, line end and
    // byte order mark somewhere.
    void reading() {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const WordList reading = readThrough(dir, file);
        QTEST(joined(reading), "words");
        QTEST(int(reading.skipped()), "skipped");
        QTEST(int(reading.firstSkippedLine()), "firstSkipped");
        for (std::size_t piece : {1, 2, 3, 5, 8, 17}) {
            const WordList pieces = readInPieces(file, piece);
            QTEST(joined(pieces), "words");
            QTEST(int(pieces.skipped()), "skipped");
            QTEST(int(pieces.firstSkippedLine()), "firstSkipped");
        }
    }

    // The first skipped line as a player is shown it, whatever pieces the file came in.
    void firstSkippedText_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QByteArray("ok\n") << "";
        QTest::newRow("two words") << QByteArray("ok\n  ice cream\t\r\nT-shirt\n") << "ice cream";
        QTest::newRow("a blank line") << QByteArray("ok\n \t\nr2d2\n") << "";
        QTest::newRow("the last line, unended") << QByteArray("ok\nr2d2") << "r2d2";
        QTest::newRow("long, cut after 60 bytes")
            << QByteArray("ok\n") + QByteArray(59, 'x') + "é-and-more\n"
            << QString(59, 'x') + "…";
        const auto piece = qsizetype(WordList::Reader().space().size());
        QTest::newRow("longer than a piece")
            << QByteArray(piece + 10, 'x') + " y\nok" << QString(60, 'x') + "…";
    }

    void firstSkippedText() {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        QTEST(QString::fromStdString(readThrough(dir, file).firstSkippedText()), "text");
        for (std::size_t piece : {1, 2, 5}) {
            QTEST(QString::fromStdString(readInPieces(file, piece).firstSkippedText()), "text");
        }
    }

    // Each language's words in its own letters: German writes its umlauts as two letters, Spanish
    // keeps Ñ, the Cyrillic and Greek alphabets play their own capitals; a letter its alphabet
    // has not is no letter there.
    void alphabets_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("skipped");
        QTest::newRow("German umlauts") << "de" << QByteArray("König\nÄrger\nstraße\nÜBEL\nöl\n")
                                        << "KOENIG,AERGER,STRASSE,UEBEL,OEL" << 0;
        QTest::newRow("German umlaut written apart")
            << "de" << QByteArray("Ko\xCC\x88nig\nA\xCC\x88rger\n") << "KOENIG,AERGER" << 0;
        QTest::newRow("German other accents") << "de" << QByteArray("Café\n") << "CAFE" << 0;
        QTest::newRow("English umlauts")
            << "en" << QByteArray("König\nniño\n") << "KONIG,NINO" << 0;
        QTest::newRow("French accents")
            << "fr" << QByteArray("été\nçà\nNoël\n") << "ETE,CA,NOEL" << 0;
        QTest::newRow("Spanish eñe")
            << "es" << QByteArray("niño\nNIÑO\nnin\xCC\x83o\nnino\n") << "NIÑO,NIÑO,NIÑO,NINO" << 0;
        QTest::newRow("Spanish other accents")
            << "es" << QByteArray("pingüino\ncanción\n") << "PINGUINO,CANCION" << 0;
        QTest::newRow("Russian") << "ru" << QByteArray("Жук\nёлка\nи\xCC\x86од\nзамо\xCC\x81к\n")
                                 << "ЖУК,ЁЛКА,ЙОД,ЗАМОК" << 0;
        QTest::newRow("Russian: Latin letters are none")
            << "ru" << QByteArray("cat\nкот\nкоt\n") << "КОТ" << 2;
        QTest::newRow("Ukrainian")
            << "uk" << QByteArray("ґанок\nЇжак\nєнот\nрыба\n") << "ҐАНОК,ЇЖАК,ЄНОТ" << 1;
        QTest::newRow("Bulgarian") << "bg" << QByteArray("път\nёж\n") << "ПЪТ" << 1;
        QTest::newRow("Greek") << "el" << QByteArray("θάλασσα\nΆνθρωπος\nλόγος\nπρωτεΐνη\n")
                               << "ΘΑΛΑΣΣΑ,ΑΝΘΡΩΠΟΣ,ΛΟΓΟΣ,ΠΡΩΤΕΙΝΗ" << 0;
        QTest::newRow("Greek: Cyrillic letters are none")
            << "el" << QByteArray("кот\nγάτα\n") << "ΓΑΤΑ" << 1;
        // Counted in tiles, not bytes: 64 Cyrillic letters take 128 bytes and are a word.
        QTest::newRow("64 tiles of two bytes")
            << "ru" << QByteArray("ж").repeated(64) + "\n" + QByteArray("ж").repeated(65) + "\nок\n"
            << QString("Ж").repeated(64) + ",ОК" << 1;
        QTest::newRow("64 Spanish tiles") << "es" << QByteArray("ñ").repeated(64) + "\n"
                                          << QString("Ñ").repeated(64) << 0;
    }

    void alphabets() {
        QFETCH(QString, language);
        QFETCH(QByteArray, file);
        const Alphabet& alphabet = alphabetOf(language.toStdString());
        QTemporaryDir dir;
        const WordList reading = readThrough(dir, file, &alphabet);
        QCOMPARE(&reading.alphabet(), &alphabet);
        QTEST(joined(reading), "words");
        QTEST(int(reading.skipped()), "skipped");
        for (std::size_t piece : {1, 2, 3}) {
            const WordList pieces = readInPieces(file, piece, alphabet);
            QTEST(joined(pieces), "words");
            QTEST(int(pieces.skipped()), "skipped");
        }
    }

    // A plain list says nothing of its language: its letters tell the script, and the player's
    // languages, else the letters only one language has, tell which alphabet of it.
    void alphabetOfAList_data() {
        QTest::addColumn<QByteArray>("sample");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("alphabet");
        QTest::newRow("Latin, an English player")
            << QByteArray("apple\nKönig\n") << QStringList{"en"} << "en";
        QTest::newRow("Latin, a German player")
            << QByteArray("apple\n") << QStringList{"de", "en"} << "de";
        QTest::newRow("Latin, a Spanish player second")
            << QByteArray("niño\n") << QStringList{"fr", "es"} << "en";
        QTest::newRow("Latin, a Russian player")
            << QByteArray("apple\n") << QStringList{"ru"} << "en";
        QTest::newRow("Russian letters") << QByteArray("кот\nрыба\n") << QStringList{"en"} << "ru";
        QTest::newRow("Ukrainian letters")
            << QByteArray("кіт\nїжак\n") << QStringList{"en"} << "uk";
        QTest::newRow("Bulgarian letters")
            << QByteArray("път\nкъща\n") << QStringList{"en"} << "bg";
        QTest::newRow("Cyrillic, a Ukrainian player")
            << QByteArray("кот\n") << QStringList{"uk", "en"} << "uk";
        QTest::newRow("Greek letters") << QByteArray("θάλασσα\n") << QStringList{"de"} << "el";
        QTest::newRow("mostly Cyrillic") << QByteArray("ok\nкошка\n") << QStringList{"en"} << "ru";
        QTest::newRow("nothing yet") << QByteArray() << QStringList{"es"} << "es";
        QTest::newRow("cut inside a letter") << QByteArray("кот\xD0") << QStringList{} << "ru";
    }

    void alphabetOfAList() {
        QFETCH(QByteArray, sample);
        QFETCH(QStringList, languages);
        std::vector<std::string> names;
        for (const QString& language : languages) {
            names.push_back(language.toStdString());
        }
        const Alphabet& alphabet = alphabetOfText(sample.toStdString(), names);
        QTEST(QString::fromUtf8(alphabet.language.data(), qsizetype(alphabet.language.size())),
              "alphabet");
    }

    // What a key or a typed word plays as on each board.
    void fold_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plays");
        QTest::newRow("é in English") << "en"
                                      << "é"
                                      << "E";
        QTest::newRow("ç in French") << "fr"
                                     << "ç"
                                     << "C";
        QTest::newRow("ñ in Spanish") << "es"
                                      << "ñ"
                                      << "Ñ";
        QTest::newRow("ñ in English") << "en"
                                      << "ñ"
                                      << "N";
        QTest::newRow("ä in German") << "de"
                                     << "ä"
                                     << "AE";
        QTest::newRow("ж in Russian") << "ru"
                                      << "ж"
                                      << "Ж";
        QTest::newRow("ж in English") << "en"
                                      << "ж"
                                      << "";
        QTest::newRow("a in Russian") << "ru"
                                      << "a"
                                      << "";
        QTest::newRow("ς in Greek") << "el"
                                    << "ς"
                                    << "Σ";
        QTest::newRow("a digit") << "en"
                                 << "7"
                                 << "";
        QTest::newRow("a word") << "uk"
                                << "їжак"
                                << "ЇЖАК";
        QTest::newRow("a mark alone") << "en"
                                      << "\u0301"
                                      << "";
    }

    void fold() {
        QFETCH(QString, language);
        QFETCH(QString, text);
        const std::string folded = alphabetOf(language.toStdString()).fold(text.toStdString());
        QTEST(QString::fromStdString(folded), "plays");
    }

    // Every board's letters, as many as its language has, each once.
    void boards_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("letters");
        QTest::newRow("English") << "en"
                                 << "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        QTest::newRow("German") << "de"
                                << "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        QTest::newRow("Spanish") << "es"
                                 << "ABCDEFGHIJKLMNOPQRSTUVWXYZÑ";
        QTest::newRow("Russian") << "ru"
                                 << "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
        QTest::newRow("Ukrainian") << "uk"
                                   << "АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ";
        QTest::newRow("Bulgarian") << "bg"
                                   << "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ";
        QTest::newRow("Greek") << "el"
                               << "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ";
    }

    void boards() {
        QFETCH(QString, language);
        QFETCH(QString, letters);
        const Alphabet& alphabet = alphabetOf(language.toStdString());
        QString board;
        for (int k = 0; k < alphabet.size(); ++k) {
            board += QString::fromStdString(alphabet.letter(k));
        }
        QCOMPARE(board, letters);
    }

    // Debian's Ukrainian and Bulgarian word lists play in their own alphabets, found from their
    // letters alone: every line of letters of the language is a word.
    void debianCyrillicLists_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("language");
        QTest::newRow("wukrainian") << "/usr/share/dict/ukrainian"
                                    << "uk";
        QTest::newRow("wbulgarian") << "/usr/share/dict/bulgarian"
                                    << "bg";
    }

    void debianCyrillicLists() {
        QFETCH(QString, path);
        QFETCH(QString, language);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly),
                 "needs Debian's wukrainian and wbulgarian (scripts/deps test)");
        const Alphabet& alphabet = alphabetOf(language.toStdString());
        std::size_t words = 0;
        // A line at a time: the list held whole as lines would leave the heap grown for the
        // tests after this one.
        while (!file.atEnd()) {
            const QString word = QString::fromUtf8(file.readLine()).trimmed().toUpper();
            words += !word.isEmpty() && std::all_of(word.begin(), word.end(), [&](QChar c) {
                return alphabet.index(c.unicode()) >= 0;
            });
        }
        const WordListFile reading = readWordListFile(path.toStdString());
        QCOMPARE(QString::fromStdString(reading.error), QString());
        QCOMPARE(QString::fromUtf8(reading.words.alphabet().language.data(), 2), language);
        QCOMPARE(reading.words.size(), words);
        QVERIFY2(words > 500'000, qPrintable(QString::number(words)));
    }

    // Debian's word lists of other languages play as a player's own list: every line of Latin
    // letters is a word, however accented, and only the others (apostrophes, hyphens, dots) are
    // skipped. Counted here with Qt's own idea of a letter.
    void debianWordLists_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("atLeastAccented");
        QTest::newRow("wfrench") << "/usr/share/dict/french" << 100000;
        QTest::newRow("wngerman") << "/usr/share/dict/ngerman" << 50000;
        QTest::newRow("wspanish") << "/usr/share/dict/spanish" << 10000;
    }

    void debianWordLists() {
        QFETCH(QString, path);
        QFETCH(int, atLeastAccented);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly),
                 "needs Debian's wfrench, wngerman and wspanish (scripts/deps test)");
        const QList<QByteArray> lines = file.readAll().split('\n');
        int words = 0, accented = 0, others = 0;
        for (const QByteArray& line : lines.mid(0, lines.size() - 1)) {  // the last ends the file
            const QString word = QString::fromUtf8(line);
            const bool latin =
                !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) {
                    return c.isLetter() && c.script() == QChar::Script_Latin;
                });
            if (!latin) {
                ++others;
                continue;
            }
            ++words;
            if (std::any_of(line.begin(), line.end(), [](char c) { return c & 0x80; })) {
                ++accented;
            }
        }
        const WordListFile reading = readWordListFile(path.toStdString());
        QCOMPARE(QString::fromStdString(reading.error), QString());
        QCOMPARE(reading.words.size(), std::size_t(words));
        QCOMPARE(reading.words.skipped(), std::size_t(others));
        QVERIFY2(accented >= atLeastAccented, qPrintable(QString::number(accented)));
    }

    // More lines than the old fixed store held are all read.
    void longFileIsReadWhole() {
        QTemporaryDir dir;
        const QByteArray file = lines(60'000);
        const WordList reading = readThrough(dir, file);
        QCOMPARE(reading.size(), std::size_t(60'000));
        QCOMPARE(reading.skipped(), std::size_t(0));
        QCOMPARE(reading.pick(0.99999999), reading.word(59'999));
        QCOMPARE(reading.word(59'999), std::string_view("WORDRTKD"));
    }

    void pickIsUniformOverTheWordsRead_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("index");
        QTest::newRow("zero") << 0.0 << 0;
        QTest::newRow("just under a quarter") << 0.2499 << 0;
        QTest::newRow("a quarter") << 0.25 << 1;
        QTest::newRow("a half") << 0.5 << 2;
        QTest::newRow("just under one") << 0.9999999999999999 << 3;
        // A source of chance that breaks its word and gives 1 still gets a word of the list.
        QTest::newRow("one") << 1.0 << 3;
    }

    void pickIsUniformOverTheWordsRead() {
        QFETCH(double, r);
        QFETCH(int, index);
        const WordList words = listOf({"A", "B", "C", "D"});
        QCOMPARE(words.pick(r), std::string(1, char('A' + index)));
    }

    // The deck deals the word its draw picks among those still in it, counted in the list's
    // order: a draw of r is word floor(r * n) of the n left, so the order is as random as the
    // draws, and every word left is as likely as any other.
    void deckDealsByTheDraws() {
        const WordList words = listOf({"A", "B", "C", "D", "E"});
        std::deque<double> draws = {0.5, 0.5, 0.0, 0.99, 0.0, 0.99, 0.3};
        const auto draw = [&draws] {
            const double r = draws.front();
            draws.pop_front();
            return r;
        };
        Deck deck;
        QString dealt;
        for (int i = 0; i < 7; ++i) {
            dealt += QString::fromStdString(std::string(words.word(deck.deal(words, draw))));
        }
        // C of five; D of A B D E; A of A B E; E of B E; B of B; then a new round: E, B.
        QCOMPARE(dealt, QString("CDAEBEB"));
    }

    // Every word of the list once a round, whatever the draws, before any comes again: a word
    // written twice is dealt once (its copy costs a draw more), and a list of one word is that
    // word every time.
    void deckDealsEveryWordOnceARound_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("words");  // how many different words it holds
        QTest::newRow("one word") << QByteArray("ox\n") << 1;
        QTest::newRow("five") << QByteArray("ant\nbee\ncat\ndog\neel\n") << 5;
        QTest::newRow("copies") << QByteArray("ox\nOX\ncat\n ox \nemu\ncat\nCat\n") << 3;
        QByteArray many;
        for (int i = 0; i < 2000; ++i) {
            for (int letter : {i % 26, i / 26 % 26, i / 676}) {
                many += char('a' + letter);
            }
            many += '\n';
        }
        QTest::newRow("2,000 words") << many << 2000;
    }

    void deckDealsEveryWordOnceARound() {
        QFETCH(QByteArray, text);
        QFETCH(int, words);
        const WordList list = WordList::read(text.toStdString());
        std::mt19937 generator(20261214);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        const auto draw = [&] { return uniform(generator); };
        Deck deck;
        std::set<std::string> firsts;  // the first word of each round
        for (int round = 0; round < 20; ++round) {
            std::set<std::string> dealt;
            for (int i = 0; i < words; ++i) {
                const std::string word(list.word(deck.deal(list, draw)));
                QVERIFY2(dealt.insert(word).second, word.c_str());
                if (i == 0) {
                    firsts.insert(word);
                }
            }
        }
        // Each round in an order of its own.
        QVERIFY(int(firsts.size()) >= std::min(words, 5));
    }

    // A list read again at a game start with a word more, or one less, is another list: its
    // deck starts full, and every word of it comes before any again.
    void deckOfAListThatChanged() {
        const WordList three = listOf({"A", "B", "C"});
        const WordList four = listOf({"A", "B", "C", "D"});
        const auto zero = [] { return 0.0; };
        Deck deck;
        QCOMPARE(deck.deal(three, zero), std::size_t(0));
        QCOMPARE(deck.deal(three, zero), std::size_t(1));
        QString dealt;
        for (int i = 0; i < 4; ++i) {
            dealt += QString::fromStdString(std::string(four.word(deck.deal(four, zero))));
        }
        QCOMPARE(dealt, QString("ABCD"));
    }

    // At 45,000 lines the pick lands where the old fixed range put it: line floor(r * 45000) + 1.
    void pickOver45000LinesKeepsTheOldSlot() {
        QTemporaryDir dir;
        const WordList reading = readThrough(dir, lines(45'000));
        QCOMPARE(reading.size(), std::size_t(45'000));
        for (double r : {0.0, 0.123456, 0.5, 0.87654321, 0.99999}) {
            const auto line = std::size_t(r * 45000 + 1);
            QCOMPARE(reading.pick(r), reading.word(line - 1));
        }
    }

    // A shorter file read after a longer one gives only its own words.
    void replacedFileForgetsTheOldWords() {
        QTemporaryDir dir;
        QCOMPARE(readThrough(dir, lines(50, "long")).size(), std::size_t(50));
        const WordList second = readThrough(dir, "short\r\nbrief\r\n");
        QCOMPARE(joined(second), QString("SHORT,BRIEF"));
        QCOMPARE(second.pick(0.99), std::string("BRIEF"));
    }

    // A game started with its standard input closed (as some launchers and services start
    // programs) may be given descriptor 0 for its list: it is a file like any other.
    void readWithStandardInputClosed() {
        QTemporaryDir dir;
        const QString path = dir.filePath("words.txt");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("ox\r\n") == 4);
        }
        const int kept = ::dup(STDIN_FILENO);
        QVERIFY(kept >= 0);
        ::close(STDIN_FILENO);
        const WordListFile reading = readWordListFile(path.toStdString());
        ::dup2(kept, STDIN_FILENO);
        ::close(kept);
        QCOMPARE(QString::fromStdString(reading.error), QString());
        QCOMPARE(joined(reading.words), QString("OX"));
    }

    void unreadableFilesSayWhy_data() {
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << "nothing"
                                 << "No such file or directory";
        QTest::newRow("a folder") << "folder"
                                  << "Is a directory";
        QTest::newRow("dangling link") << "link"
                                       << "No such file or directory";
        // A file that opens and then fails as it is read, as a failing disk's would: reading
        // this process's memory from address 0, which is never mapped.
        QTest::newRow("a read that fails") << "/proc/self/mem"
                                           << "Input/output error";
    }

    void unreadableFilesSayWhy() {
        QFETCH(QString, make);
        QTemporaryDir dir;
        const QString path = make.startsWith('/') ? make : dir.filePath("words.txt");
        if (make == "folder") {
            QVERIFY(QDir(dir.path()).mkdir("words.txt"));
        } else if (make == "link") {
            QVERIFY(QFile::link(dir.filePath("gone.txt"), path));
        }
        const WordListFile reading = readWordListFile(path.toStdString());
        QTEST(QString::fromStdString(reading.error), "error");
        QVERIFY(reading.words.empty());
    }

    // Every new game reads its list again: no reading, whole or refused, leaves a file open, or
    // a long evening's games would end with none to open.
    void readingLeavesNoFileOpen() {
        QTemporaryDir dir;
        const QString words = dir.filePath("words.txt");
        QFile file(words);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("ox\r\n") == 4);
        file.close();
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        const auto open = [] { return QDir("/proc/self/fd").entryList(QDir::Files).size(); };
        const qsizetype before = open();
        for (int i = 0; i < 20; ++i) {
            for (const QString& path : {words, dir.filePath("folder"), dir.filePath("none")}) {
                readWordListFile(path.toStdString());
            }
        }
        QCOMPARE(open(), before);
    }

    // A file larger than a list can be is refused by its size, before a byte of it is read; the
    // sizes are sparse files, which cost no disk.
    void sizeLimit_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("error");
        // In the limit's unit, to a tenth where not whole, and never rounded down to the limit.
        QTest::newRow("2 GiB") << (qint64(2) << 30)
                               << "it is 2,048 MiB, larger than the 64 MiB allowed";
        QTest::newRow("70 MiB and 2 bytes")
            << (qint64(70) << 20) + 2 << "it is 70 MiB, larger than the 64 MiB allowed";
        QTest::newRow("100 MB") << qint64(100'000'000)
                                << "it is 95.4 MiB, larger than the 64 MiB allowed";
        QTest::newRow("one byte too many")
            << qint64(kMaxWordListBytes) + 1 << "it is 64.1 MiB, larger than the 64 MiB allowed";
        QTest::newRow("exactly the limit") << qint64(kMaxWordListBytes) << "";
    }

    void sizeLimit() {
        QFETCH(qint64, size);
        QTemporaryDir dir;
        QFile file(dir.filePath("words.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("quiz\n") == 5 && file.resize(size));
        file.close();
        const WordListFile reading = readWordListFile(file.fileName().toStdString());
        QTEST(QString::fromStdString(reading.error), "error");
        QCOMPARE(reading.words.size(), std::size_t(reading.error.empty() ? 1 : 0));
    }

    // A file that passes the size check and then grows is stopped once it passes the limit.
    void fileGrowingPastTheLimit() {
        QTemporaryDir dir;
        const QString path = dir.filePath("words.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(100, 'a')), 100);
        file.flush();

        // Someone appends to the file each time a piece of it has been read.
        class Growing final : public platform::FileSink {
        public:
            explicit Growing(QFile& f) : file(f) {}
            void expect(std::size_t) override {}
            std::span<char> space() override { return buffer; }
            void filled(std::size_t n) override {
                read += n;
                file.write(QByteArray(400, 'b'));
                file.flush();
            }
            QFile& file;
            std::size_t read = 0;
            std::array<char, 4096> buffer{};
        } sink(file);

        const std::string error = platform::readFile(path.toStdString(), sink, 1000);
        QCOMPARE(QString::fromStdString(error),
                 QString("it grew past the 1,000 bytes allowed while it was read"));
        QVERIFY(sink.read <= 1000);
    }

    // Running out of memory while reading is one more reason a list cannot be used, never an
    // exception. Run in a child process whose address space is held to what it has plus a
    // little, so that a list of the largest size cannot be held. (Not a smaller one: the C
    // library may find up to 64 MiB in address space it set aside earlier.)
    void outOfMemoryIsAnError() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer reserves more address space than any limit here allows");
#else
        QTemporaryDir dir;
        QFile file(dir.filePath("words.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(kMaxWordListBytes)));
        file.close();
        const std::string path = file.fileName().toStdString();

        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Free memory that the heap kept from earlier tests (a large list read) would hold
            // the list within any limit.
            malloc_trim(0);
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            limit.rlim_cur = rlim_t(virtualBytes() + (16 << 20));
            setrlimit(RLIMIT_AS, &limit);
            // Nothing may reach the test framework's own handlers, which belong to the parent.
            try {
                const WordListFile reading = readWordListFile(path);
                const bool told = reading.error == "there is not enough memory to read it";
                _exit(told && reading.words.empty() ? 0 : 1);
            } catch (...) {
                _exit(2);
            }
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status), "the reading ended the child process");
        QCOMPARE(WEXITSTATUS(status), 0);
#endif
    }
};

QTEST_APPLESS_MAIN(TestWordList)
#include "tst_wordlist.moc"
