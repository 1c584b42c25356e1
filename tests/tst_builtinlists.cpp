// The word lists that come with the game: what is in them, and choosing one in the game.
#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "board.h"
#include "game/deck.h"
#include "game/wordlistfile.h"

namespace {

QString dataFile(const QString& name) { return QString(SCRIVLET_DATA_DIR) + "/" + name; }

// A list read in the letters A to Z, as the script that makes the lists measures and filters
// them, unless the test names the alphabet the game plays it in.
WordList readList(const QString& path, const Alphabet& alphabet = alphabetOf("en")) {
    WordListFile file = readWordListFile(path.toStdString(), &alphabet);
    if (!file.error.empty()) {
        qWarning("%s: %s", qPrintable(path), file.error.c_str());
    }
    return std::move(file.words);
}

// The words the filter takes out of a language's lists, in the letters A to Z.
std::set<std::string> onTheFilter(const QString& language) {
    QFile file(dataFile("wordfilter/" + language + ".txt"));
    std::set<std::string> words;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.isEmpty()) {
                words.insert(line.toStdString());
            }
        }
    }
    return words;
}

// A Debian dictionary, read by the game's own reader: every word in tiles.
std::set<std::string> dictionaryWords(const QString& name, bool lowerCaseOnly = false) {
    QFile file("/usr/share/dict/" + name);
    std::set<std::string> words;
    if (!file.open(QIODevice::ReadOnly)) {
        return words;
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line);
        if (text.isEmpty() || (lowerCaseOnly && text != text.toLower())) {
            continue;
        }
        const WordList one = WordList::read(line.toStdString());
        if (one.size() == 1) {
            words.insert(std::string(one.word(0)));
        }
    }
    return words;
}

// The names of people and places that Debian's American English dictionary writes only with a
// capital ("Pedro", "Paris"), in tiles.
std::set<std::string> namesOnly() {
    const std::set<std::string> all = dictionaryWords("american-english");
    const std::set<std::string> common = dictionaryWords("american-english", true);
    std::set<std::string> names;
    std::set_difference(all.begin(), all.end(), common.begin(), common.end(),
                        std::inserter(names, names.end()));
    return names;
}

// The words a reviewed decision keeps although the filter would take them ("-luster"), in tiles.
std::set<std::string> keptByReview(const QString& language) {
    QFile file(QString(SCRIVLET_DATA_DIR) + "/../tools/wordfilter/" + language + ".txt");
    std::set<std::string> kept;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.startsWith('-')) {
                const WordList one = WordList::read(line.mid(1).split('#')[0].toStdString());
                if (one.size() == 1) {
                    kept.insert(std::string(one.word(0)));
                }
            }
        }
    }
    return kept;
}

// The words of a reviewed file of tools/wordfilter that a sign starts ("+word" is taken out,
// "-word" kept), as they are spelled: what is checked against them is a list's own lines.
QStringList decided(const QString& name, QChar sign) {
    QFile file(QString(SCRIVLET_DATA_DIR) + "/../tools/wordfilter/" + name + ".txt");
    QStringList words;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
            if (line.startsWith(sign)) {
                words << line.mid(1).split('#')[0].split(' ', Qt::SkipEmptyParts).value(0);
            }
        }
    }
    return words;
}

// A list's words as its file spells them, with their capitals and accents.
QStringList spelled(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// What WordNet knows of its nouns: which of its lexicographer files (animals, food, the body,
// things people make...) each sense of a noun is filed in, and how often each word was read as
// each part of speech, and each noun in each file, in WordNet's tagged texts.
struct WordNetNouns {
    std::map<std::string, std::vector<int>> files;         // a noun's senses, in order
    std::map<std::string, std::map<int, int>> readInFile;  // noun: file: times read
    std::map<std::string, std::map<char, int>> readAs;     // word: part of speech: times
    bool empty() const { return files.empty(); }
};

WordNetNouns wordNetNouns() {
    WordNetNouns nouns;
    const auto lines = [](const char* name) {
        QFile file(QString("/usr/share/wordnet/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
    };
    std::map<QByteArray, int> fileOfSynset;
    for (const QByteArray& line : lines("data.noun")) {
        const QList<QByteArray> fields = line.split(' ');
        if (!line.startsWith(' ') && fields.size() > 2) {
            fileOfSynset[fields[0]] = fields[1].toInt();
        }
    }
    for (const QByteArray& line : lines("index.noun")) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (line.startsWith(' ') || fields.size() < 4) {
            continue;
        }
        const int senses = fields[2].toInt();
        std::vector<int>& files = nouns.files[fields[0].toStdString()];
        for (qsizetype i = fields.size() - senses; i < fields.size(); ++i) {
            files.push_back(fileOfSynset[fields[i]]);
        }
    }
    for (const QByteArray& line : lines("cntlist.rev")) {
        // "whale%1:05:00:: 1 2": the word, its part of speech and file, then the times read
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype percent = fields[0].indexOf('%');
        if (fields.size() != 3 || percent < 0) {
            continue;
        }
        const std::string word = fields[0].left(percent).toStdString();
        const QList<QByteArray> sense = fields[0].mid(percent + 1).split(':');
        const char part = sense[0] == "5" ? '3' : sense[0].at(0);  // a satellite is an adjective
        nouns.readAs[word][part] += fields[2].toInt();
        if (part == '1') {
            nouns.readInFile[word][sense[1].toInt()] += fields[2].toInt();
        }
    }
    return nouns;
}

// Whether a word is a thing a child can point at or picture: said mostly as a noun, and what it
// names most often filed among animals (5), things made (6), the body (8), food (13), natural
// objects (17), people (18), weather (19), plants (20), substances (27) and times of day and year
// (28); where WordNet's texts hardly hold the word, its first sense or any sense of an animal, a
// thing, the body, food, a natural object, a plant or a substance ("whale" is first a large
// person, "kite" a cheque).
bool isPictured(const WordNetNouns& nouns, const std::string& word) {
    static const std::set<int> things{5, 6, 8, 13, 17, 18, 19, 20, 27, 28};
    static const std::set<int> plainThings{5, 6, 8, 13, 17, 20, 27};
    const auto senses = nouns.files.find(word);
    if (senses == nouns.files.end()) {
        return false;
    }
    const auto readAs = nouns.readAs.find(word);
    if (readAs != nouns.readAs.end()) {
        const std::map<char, int>& as = readAs->second;
        const int asNoun = as.contains('1') ? as.at('1') : 0;
        for (const auto& [part, times] : as) {
            if (times > asNoun) {
                return false;  // "miss" and "crazy" are filed with people, but said otherwise
            }
        }
    }
    const std::vector<int>& files = senses->second;
    const auto read = nouns.readInFile.find(word);
    int total = 0;
    if (read != nouns.readInFile.end()) {
        for (const auto& [file, times] : read->second) {
            total += times;
        }
    }
    if (total >= 3) {
        int most = -1;
        int mostTimes = -1;
        for (int file : files) {  // in WordNet's order: the first of equals wins
            const int times = read->second.contains(file) ? read->second.at(file) : 0;
            if (times > mostTimes) {
                most = file;
                mostTimes = times;
            }
        }
        return things.contains(most);
    }
    return things.contains(files.front()) ||
           std::any_of(files.begin(), files.end(), [](int f) { return plainThings.contains(f); });
}

std::set<std::string> asSet(const WordList& words) {
    std::set<std::string> set;
    for (std::size_t i = 0; i < words.size(); ++i) {
        set.insert(std::string(words.word(i)));
    }
    return set;
}

bool endsWith(const std::string& word, const std::string& ending) {
    return word.size() > ending.size() &&
           word.compare(word.size() - ending.size(), ending.size(), ending) == 0;
}

// The commands of the menu that show a check mark now.
QStringList checked(const GameFixture& fixture) {
    QStringList on;
    for (QAction* action : fixture.window()->actions()) {
        if (action->isChecked()) {
            on << action->text();
        }
    }
    return on;
}

// What Statistics shows, read as it shows and closed.
QString statistics(GameFixture& fixture) {
    QString shown;
    ModalAnswerer answerer({[&](QWidget* modal) {
        shown = qobject_cast<QMessageBox*>(modal)->text();
        pressButton(modal, "Close");
    }});
    fixture.command("Statistics")->trigger();
    return shown;
}

}  // namespace

class TestBuiltInLists : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every list reads whole, with nothing skipped, no word twice, none that the filter of its
    // language takes out, and words of the lengths its level promises.
    void contents_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("atLeast");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<int>("longest");
        QTest::addColumn<int>("atMost");
        QTest::newRow("English, easy") << "words/en-easy.txt"
                                       << "en" << 1000 << 4 << 10 << 5000;
        QTest::newRow("English, medium") << "words.txt"
                                         << "en" << 15000 << 4 << 12 << 40000;
        QTest::newRow("English, hard") << "words/en-hard.txt"
                                       << "en" << 10000 << 4 << 15 << 70000;
        QTest::newRow("Français") << "words/fr.txt"
                                  << "fr" << 3000 << 4 << 12 << 10000;
        QTest::newRow("Deutsch") << "words/de.txt"
                                 << "de" << 3000 << 4 << 12 << 10000;
        QTest::newRow("Español") << "words/es.txt"
                                 << "es" << 3000 << 4 << 12 << 10000;
    }

    void contents() {
        QFETCH(QString, file);
        QFETCH(QString, language);
        QFETCH(int, atLeast);
        QFETCH(int, shortest);
        QFETCH(int, longest);
        QFETCH(int, atMost);
        const WordList words = readList(dataFile(file));
        QCOMPARE(words.skipped(), std::size_t(0));
        QVERIFY2(words.size() >= std::size_t(atLeast) && words.size() <= std::size_t(atMost),
                 qPrintable(QString::number(words.size())));
        const std::set<std::string> filter = onTheFilter(language);
        QVERIFY(filter.size() > 10);
        std::set<std::string_view> seen;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string_view word = words.word(i);
            const QByteArray shown(word.data(), qsizetype(word.size()));
            QVERIFY2(!filter.contains(std::string(word)), shown);
            QVERIFY2(int(word.size()) >= shortest && int(word.size()) <= longest, shown);
            QVERIFY2(seen.insert(word).second, shown);
        }
    }

    // A list of base forms holds few words that are another word of the same list with an
    // ending: a plural, a tense, a comparative, a feminine, a verb's conjugated form. The share
    // that passes is what nouns and verbs that share a spelling leave ("porte", "Bremse").
    void fewInflections_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("endings");       // added to a word of the list
        QTest::addColumn<QStringList>("infinitives");   // a verb's ending in the list
        QTest::addColumn<QStringList>("conjugations");  // what replaces it in a form
        QTest::addColumn<double>("atMost");
        const QStringList english{"S", "ES", "ED", "ING", "ER", "EST"};
        QTest::newRow("English, easy")
            << "words/en-easy.txt" << english << QStringList() << QStringList() << 0.10;
        // Medium holds the plurals of nouns.
        QTest::newRow("English, medium") << "words.txt" << QStringList{"ED", "ING", "EST"}
                                         << QStringList() << QStringList() << 0.05;
        QTest::newRow("English, hard")
            << "words/en-hard.txt" << english << QStringList() << QStringList() << 0.05;
        QTest::newRow("Français") << "words/fr.txt" << QStringList{"S", "X", "E", "ES"}
                                  << QStringList{"ER", "IR", "RE"}
                                  << QStringList{"E",   "ES",  "ENT", "ONS", "EZ", "AIT",
                                                 "AIS", "ERA", "EE",  "EES", "I",  "IT",
                                                 "IS",  "U",   "UE",  "A"}
                                  << 0.12;
        QTest::newRow("Deutsch") << "words/de.txt" << QStringList{"E", "EN", "ES", "S", "N"}
                                 << QStringList{"EN", "N"}
                                 << QStringList{"E", "ST", "T", "TE", "TEN", "TEST", "ET"} << 0.14;
        QTest::newRow("Español") << "words/es.txt" << QStringList{"S", "ES"}
                                 << QStringList{"AR", "ER", "IR"}
                                 << QStringList{"O",   "AS",  "A",   "AMOS", "AN",
                                                "E",   "ES",  "EN",  "EMOS", "ADO",
                                                "ADA", "IDO", "IDA", "ANDO", "IENDO",
                                                "ABA", "IA",  "IO",  "IE"}
                                 << 0.12;
    }

    void fewInflections() {
        QFETCH(QString, file);
        QFETCH(QStringList, endings);
        QFETCH(QStringList, infinitives);
        QFETCH(QStringList, conjugations);
        QFETCH(double, atMost);
        const WordList words = readList(dataFile(file));
        const std::set<std::string> list = asSet(words);
        std::map<std::string, std::string> verbs;  // stem: infinitive
        for (const std::string& word : list) {
            for (const QString& ending : infinitives) {
                if (endsWith(word, ending.toStdString())) {
                    verbs.emplace(word.substr(0, word.size() - std::size_t(ending.size())), word);
                }
            }
        }
        QStringList forms;
        for (const std::string& word : list) {
            const auto isForm = [&](const QStringList& from, auto&& stemIsWord) {
                return std::any_of(from.begin(), from.end(), [&](const QString& ending) {
                    const std::string e = ending.toStdString();
                    return endsWith(word, e) && word.size() > e.size() + 2 &&
                           stemIsWord(word.substr(0, word.size() - e.size()));
                });
            };
            if (isForm(endings, [&](const std::string& stem) { return list.contains(stem); }) ||
                isForm(conjugations, [&](const std::string& stem) {
                    const auto verb = verbs.find(stem);
                    return verb != verbs.end() && verb->second != word;
                })) {
                forms << QString::fromStdString(word);
            }
        }
        const double share = double(forms.size()) / double(words.size());
        QVERIFY2(share <= atMost, qPrintable(QString("%1 of %2: %3")
                                                 .arg(forms.size())
                                                 .arg(words.size())
                                                 .arg(forms.mid(0, 40).join(' '))));
    }

    // The filter takes a word out with its forms: no list holds a word of the filter with an
    // ending ("EJACULATED" where "EJACULATE" is on it), unless a review kept that word by name.
    void filterTakesEveryForm_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("dictionary");
        QTest::addColumn<QStringList>("endings");
        const QStringList english{"S", "ES", "ED", "D", "ING", "ER", "ERS", "EST", "ION", "OUS"};
        QTest::newRow("English, easy") << "words/en-easy.txt"
                                       << "en"
                                       << "american-english" << english;
        QTest::newRow("English, medium") << "words.txt"
                                         << "en"
                                         << "american-english" << english;
        QTest::newRow("English, hard") << "words/en-hard.txt"
                                       << "en"
                                       << "american-english" << english;
        QTest::newRow("Français") << "words/fr.txt"
                                  << "fr"
                                  << "french" << QStringList{"S", "X", "E", "ES", "ER", "EUR"};
        QTest::newRow("Deutsch") << "words/de.txt"
                                 << "de"
                                 << "ngerman"
                                 << QStringList{"E", "EN", "N", "ER", "ES", "S", "IN", "INNEN"};
        QTest::newRow("Español") << "words/es.txt"
                                 << "es"
                                 << "spanish" << QStringList{"S", "ES", "A", "O", "AS", "OS"};
    }

    void filterTakesEveryForm() {
        QFETCH(QString, file);
        QFETCH(QString, language);
        QFETCH(QString, dictionary);
        QFETCH(QStringList, endings);
        const std::set<std::string> filter = onTheFilter(language);
        const std::set<std::string> kept = keptByReview(language);
        // A stem counts where it is a word of the language: the sources also hold fragments
        // ("pric") meant to be found inside words, which are no word's stem.
        const std::set<std::string> known = dictionaryWords(dictionary);
        QVERIFY2(known.size() > 50000, qPrintable("needs Debian's dictionary " + dictionary));
        const WordList words = readList(dataFile(file));
        QStringList found;
        for (const std::string& word : asSet(words)) {
            if (kept.contains(word)) {
                continue;
            }
            for (const QString& ending : endings) {
                const std::string e = ending.toStdString();
                if (!endsWith(word, e) || word.size() <= e.size() + 2) {
                    continue;
                }
                const std::string stem = word.substr(0, word.size() - e.size());
                // "ASSESS" is no plural of "ASSES"
                if (filter.contains(stem) && known.contains(stem) &&
                    !(e == "S" && stem.back() == 'S')) {
                    found << QString::fromStdString(word + " (" + stem + ")");
                }
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(", ")));
    }

    // No list holds a name of a person or a place: none that Debian's American English
    // dictionary writes only with a capital ("Pedro", "Paris"), unless a reviewed decision keeps
    // it as a common word of its own language ("pierre", a stone; "Mann").
    void noNames_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("English, easy") << "words/en-easy.txt";
        QTest::newRow("English, medium") << "words.txt";
        QTest::newRow("English, hard") << "words/en-hard.txt";
        QTest::newRow("Français") << "words/fr.txt";
        QTest::newRow("Deutsch") << "words/de.txt";
        QTest::newRow("Español") << "words/es.txt";
    }

    void noNames() {
        QFETCH(QString, file);
        const std::set<std::string> names = namesOnly();
        QVERIFY2(names.contains("PARIS") && names.contains("PEDRO") && names.size() > 5000,
                 "needs Debian's wamerican");
        const std::set<std::string> common = keptByReview("names");
        QVERIFY(common.contains("PIERRE") && common.contains("MANN"));
        QStringList found;
        for (const std::string& word : asSet(readList(dataFile(file)))) {
            if (names.contains(word) && !common.contains(word)) {
                found << QString::fromStdString(word);
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(", ")));
    }

    // Killing, suicide, torture and drugs are out of every list a player gets without choosing:
    // none of those words, nor a form of one, is in English, easy or medium, or in the French,
    // German or Spanish list. English, hard, which a player has to choose, may hold them.
    void notInTheDefaultLists_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("named");  // words that must be on the filter
        QTest::addColumn<QStringList>("endings");
        const QStringList english{"S", "ES", "ED", "D", "ING", "ER", "ERS", "EST", "ION", "OUS"};
        const QStringList englishWords{"MURDER",  "MURDERER", "KILLER", "STRANGLE",
                                       "SUICIDE", "COCAINE",  "HEROIN", "MARIJUANA"};
        QTest::newRow("English, easy") << "words/en-easy.txt"
                                       << "en" << englishWords << english;
        QTest::newRow("English, medium") << "words.txt"
                                         << "en" << englishWords << english;
        QTest::newRow("Français") << "words/fr.txt"
                                  << "fr" << QStringList{"SUICIDE",  "TUER",      "MEURTRE",
                                                         "MASSACRE", "FUSILLADE", "TORTURE"}
                                  << QStringList{"S", "X", "E", "ES", "ER", "EUR"};
        QTest::newRow("Deutsch") << "words/de.txt"
                                 << "de" << QStringList{"MORD",     "TOTEN",  "SELBSTMORD",
                                                        "MASSAKER", "FOLTER", "ERSCHIESSEN"}
                                 << QStringList{"E", "EN", "N", "ER", "ES", "S", "IN", "INNEN"};
        QTest::newRow("Español") << "words/es.txt"
                                 << "es"
                                 << QStringList{"SUICIDIO", "ASESINATO", "MATAR", "DESTRIPADOR",
                                                "TORTURA"}
                                 << QStringList{"S", "ES", "A", "O", "AS", "OS"};
    }

    void notInTheDefaultLists() {
        QFETCH(QString, file);
        QFETCH(QString, language);
        QFETCH(QStringList, named);
        QFETCH(QStringList, endings);
        const std::set<std::string> filter = onTheFilter("default-" + language);
        for (const QString& word : named) {
            QVERIFY2(filter.contains(word.toStdString()), qPrintable(word));
        }
        QStringList found;
        for (const std::string& word : asSet(readList(dataFile(file)))) {
            if (filter.contains(word)) {
                found << QString::fromStdString(word);
            }
            for (const QString& ending : endings) {
                const std::string e = ending.toStdString();
                if (endsWith(word, e) && word.size() > e.size() + 2 &&
                    filter.contains(word.substr(0, word.size() - e.size())) &&
                    !(e == "S" && word[word.size() - 2] == 'S')) {
                    found << QString::fromStdString(word + " (" +
                                                    word.substr(0, word.size() - e.size()) + ")");
                }
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(", ")));
    }

    // A list of base forms holds no function word: no pronoun, article, preposition,
    // conjunction, auxiliary, or adverb that points or measures ("very", "hier", "während",
    // "incluso"), of the lists of them checked in beside the filters, as the lists spell them.
    void noFunctionWords_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("named");  // words that must be on the list of them
        QTest::newRow("English, easy")
            << "words/en-easy.txt"
            << "en"
            << QStringList{"very", "each", "much", "more", "both", "neither", "till", "please"};
        QTest::newRow("Français") << "words/fr.txt"
                                  << "fr" << QStringList{"comment", "contre", "moins", "hier"};
        QTest::newRow("Deutsch") << "words/de.txt"
                                 << "de" << QStringList{"während", "nieder", "sehr"};
        QTest::newRow("Español") << "words/es.txt"
                                 << "es" << QStringList{"esto",       "antes",   "bien", "incluso",
                                                        "cualquiera", "ninguno", "cual", "cuanto"};
    }

    void noFunctionWords() {
        QFETCH(QString, file);
        QFETCH(QString, language);
        QFETCH(QStringList, named);
        const QStringList function = decided("function-" + language, '+');
        QVERIFY(function.size() > 100);
        for (const QString& word : named) {
            QVERIFY2(function.contains(word), qPrintable(word));
        }
        const QStringList words = spelled(dataFile(file));
        QVERIFY(words.size() > 1000);
        QStringList found;
        for (const QString& word : words) {
            if (function.contains(word)) {
                found << word;
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(", ")));
    }

    // The Spanish list holds no participle that reads only as a verb form ("acostado",
    // "compartido", "sellado"): a word in -ado, -ada, -ido or -ida whose verb Debian's Spanish
    // dictionary knows is there only where the review keeps it as a noun or an adjective of its
    // own ("abogado", "helado", "cansado").
    void noSpanishParticiples() {
        const QStringList kept = decided("participles-es", '-');
        QVERIFY(kept.contains("abogado") && kept.contains("helado"));
        QFile file("/usr/share/dict/spanish");
        QVERIFY2(file.open(QIODevice::ReadOnly), "needs Debian's wspanish");
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        const QSet<QString> dictionary(lines.begin(), lines.end());
        const QRegularExpression participle("^(.+)(a|i)d[oa]$");
        QStringList found;
        for (const QString& word : spelled(dataFile("words/es.txt"))) {
            const QRegularExpressionMatch match = participle.match(word);
            if (!match.hasMatch() || kept.contains(word)) {
                continue;
            }
            const QString stem = match.captured(1);
            const QStringList verbs = match.captured(2) == "a"
                                          ? QStringList{stem + "ar"}
                                          : QStringList{stem + "er", stem + "ir", stem + "ír"};
            if (std::any_of(verbs.begin(), verbs.end(),
                            [&](const QString& verb) { return dictionary.contains(verb); })) {
                found << word;
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(", ")));
    }

    // English, hard holds one spelling of a word: no British spelling of a word an English list
    // holds in its American spelling (theatre, grey, licence, programme), unless the review finds
    // it a word of its own ("timbre"); and none of the second spellings the script found
    // (lichee, unbiassed, indorse) where the spelling kept is in a list.
    void oneSpellingInHard() {
        std::set<std::string> english = asSet(readList(dataFile("words/en-easy.txt")));
        english.merge(asSet(readList(dataFile("words.txt"))));
        const std::set<std::string> hard = asSet(readList(dataFile("words/en-hard.txt")));
        english.insert(hard.begin(), hard.end());
        QStringList own;
        for (const QString& word : decided("variants-en", '-')) {
            own << word.toUpper();
        }
        QVERIFY(own.contains("TIMBRE"));
        // British spellings, and the American ones they become
        const std::vector<std::pair<QRegularExpression, QString>> british{
            {QRegularExpression("OUR(S?)$"), "OR\\1"},
            {QRegularExpression("OUR(?=[A-Z])"), "OR"},
            {QRegularExpression("TRE(S?)$"), "TER\\1"},
            {QRegularExpression("IS(E|ED|ING)$"), "IZ\\1"},
            {QRegularExpression("ISATION$"), "IZATION"},
            {QRegularExpression("YSE$"), "YZE"},
            {QRegularExpression("OGUE$"), "OG"},
            {QRegularExpression("MME$"), "M"},
            {QRegularExpression("AE"), "E"},
            {QRegularExpression("OE"), "E"},
            {QRegularExpression("LL(ED|ING|ER)$"), "L\\1"},
            {QRegularExpression("ENCE$"), "ENSE"},
            {QRegularExpression("EY$"), "AY"}};
        QStringList found;
        for (const std::string& word : hard) {
            const QString w = QString::fromStdString(word);
            for (const auto& [spelling, american] : british) {
                QString other = w;
                other.replace(spelling, american);
                if (other != w && english.contains(other.toStdString()) && !own.contains(w)) {
                    found << w + " (" + other + ")";
                }
            }
        }
        QFile pairs(dataFile("wordfilter/variants-en.txt"));
        QVERIFY(pairs.open(QIODevice::ReadOnly));
        int read = 0;
        for (const QByteArray& line : pairs.readAll().split('\n')) {
            const QList<QByteArray> both = line.toUpper().split(' ');
            if (both.size() == 2) {
                ++read;
                if (hard.contains(both[0].toStdString()) &&
                    english.contains(both[1].toStdString())) {
                    found << QString(both[0] + " (" + both[1] + ")");
                }
            }
        }
        QVERIFY(read > 300);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(", ")));
    }

    // English, easy is a list a parent of a child of 7 to 10 would choose: at least 70% of it are
    // things to point at or picture, as WordNet files them (animals, food, the body, things made,
    // plants, people, weather...), and none of it is the fighting or the weapons of the list a
    // reader took out of easy ("battle", "sword", "shoot"), nor a form of one.
    void easyIsForChildren() {
        const WordNetNouns nouns = wordNetNouns();
        QVERIFY2(!nouns.empty(), "needs Debian's wordnet-base");
        QVERIFY(isPictured(nouns, "giraffe") && isPictured(nouns, "whale") &&
                !isPictured(nouns, "county") && !isPictured(nouns, "miss"));
        const std::set<std::string> easy = asSet(readList(dataFile("words/en-easy.txt")));
        QStringList pictured;
        QStringList elsewhere;
        for (const std::string& word : easy) {
            std::string lower = word;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            (isPictured(nouns, lower) ? pictured : elsewhere) << QString::fromStdString(word);
        }
        const double share = double(pictured.size()) / double(easy.size());
        QVERIFY2(share >= 0.70, qPrintable(QString("%1 of %2 are things to picture; not: %3")
                                               .arg(pictured.size())
                                               .arg(easy.size())
                                               .arg(elsewhere.mid(0, 60).join(' '))));

        QStringList takenOut;
        for (const QString& word : decided("en-easy", '+')) {
            takenOut << word.toUpper();
        }
        for (const char* word : {"BATTLE", "SWORD", "PUNCH", "SHOOT", "POISON", "ATTACK", "GUN"}) {
            QVERIFY2(takenOut.contains(word), word);
        }
        QStringList found;
        for (const std::string& word : easy) {
            const QString w = QString::fromStdString(word);
            for (const QString& out : takenOut) {
                if (w == out ||
                    (w.startsWith(out) && QStringList{"S", "ES", "ED", "ING", "ER", "ERS"}.contains(
                                              w.mid(out.size())))) {
                    found << w;
                }
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(", ")));
    }

    // The French list keeps its accents, every one of them, as French writes its words: PÈRE,
    // TÊTE, GARÇON, HÔPITAL are played, not lost to a source that kept only É.
    void frenchAccents() {
        QFile file(dataFile("words/fr.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList words = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        for (const char* word : {"père", "mère", "tête", "fenêtre", "garçon", "hôpital", "forêt"}) {
            QVERIFY2(words.contains(QString::fromUtf8(word)), word);
        }
        // À is missing: French writes it only in its little words (à, là, déjà, voilà), and the
        // list of nouns and verbs holds none of them.
        for (const QChar accent : QString("éèêâçôîûïœ")) {
            const auto with = std::count_if(words.begin(), words.end(),
                                            [&](const QString& w) { return w.contains(accent); });
            QVERIFY2(with > 0, qPrintable(QString(accent)));
        }
    }

    // German keeps its everyday nouns with their capitals, and its umlauts and ß.
    void germanNouns() {
        QFile file(dataFile("words/de.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList words = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        for (const char* word :
             {"Mann", "Kind", "Haus", "Baum", "Geld", "Welt", "Straße", "König"}) {
            QVERIFY2(words.contains(QString::fromUtf8(word)), word);
        }
    }

    // English, hard holds rarer but real words: no abbreviation without a vowel (MPH, BLDG), no
    // Roman numeral (XXXVIII); nor does any other English list.
    void noAbbreviationsOrNumerals_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("English, easy") << "words/en-easy.txt";
        QTest::newRow("English, medium") << "words.txt";
        QTest::newRow("English, hard") << "words/en-hard.txt";
    }

    void noAbbreviationsOrNumerals() {
        QFETCH(QString, file);
        const QRegularExpression roman("^M{0,4}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})$");
        const QRegularExpression vowel("[AEIOUY]");
        QStringList found;
        for (const std::string& word : asSet(readList(dataFile(file)))) {
            const QString w = QString::fromStdString(word);
            if ((w.size() > 1 && w != "MIX" && roman.match(w).hasMatch()) || !w.contains(vowel)) {
                found << w;
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(", ")));
    }

    // Each list, chosen from the menu in the middle of a game, is marked there at once and
    // played from the next game on; its games count on their own.
    void gameOnEachList_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("language");
        QTest::newRow("English, easy") << "words/en-easy.txt"
                                       << "built-in:en-easy"
                                       << "en";
        QTest::newRow("English, medium") << "words.txt"
                                         << "built-in"
                                         << "en";
        QTest::newRow("English, hard") << "words/en-hard.txt"
                                       << "built-in:en-hard"
                                       << "en";
        QTest::newRow("Français") << "words/fr.txt"
                                  << "built-in:fr"
                                  << "fr";
        QTest::newRow("Deutsch") << "words/de.txt"
                                 << "built-in:de"
                                 << "de";
        QTest::newRow("Español") << "words/es.txt"
                                 << "built-in:es"
                                 << "es";
    }

    void gameOnEachList() {
        QFETCH(QString, file);
        QFETCH(QString, id);
        QFETCH(QString, language);
        const Alphabet& alphabet = alphabetOf(language.toStdString());
        const QString name = QTest::currentDataTag();
        GameFixture fixture("ox\r\n", {0.0, 0.61803});
        copyBuiltInLists(fixture.folder());
        fixture.restart();
        QVERIFY(fixture.showGame());
        QCOMPARE(checked(fixture), QStringList{"English, medium"});
        const std::string first = fixture.game().secretWordNow();
        QCOMPARE(first, readList(fixture.wordsPath()).pick(0.0));

        fixture.command(name)->trigger();
        QCOMPARE(checked(fixture), QStringList{name});
        QCOMPARE(fixture.game().secretWordNow(), first);
        win(fixture);
        fixture.clickAgain();
        // Dealt as the game deals: a second game on the medium list draws from the words its
        // first game left.
        const WordList list = readList(fixture.folder() + "/" + file, alphabet);
        Deck deck;
        std::vector<double> draws = {0.61803};
        if (file == "words.txt") {
            draws.insert(draws.begin(), 0.0);
        }
        std::size_t dealt = 0;
        for (const double r : draws) {
            dealt = deck.deal(list, [r] { return r; });
        }
        QCOMPARE(fixture.game().secretWordNow(), std::string(list.word(dealt)));
        checkFirstBoard(fixture, alphabet);
        win(fixture);
        QCOMPARE(fixture.messages.size(), 2);
        // The first game was the medium list's, whichever list the second was on.
        QCOMPARE(fixture.game().recordNow().of(id.toStdString()).won, id == "built-in" ? 2 : 1);
        QCOMPARE(fixture.game().recordNow().total().won, 2);
    }

    // A level chosen in the game is the list of the next run too, and Statistics shows its
    // games apart from the others'.
    void chosenLevelIsRemembered() {
        GameFixture fixture("ox\r\n", {0.25});
        copyBuiltInLists(fixture.folder());
        fixture.restart();
        QVERIFY(fixture.showGame());
        win(fixture);
        fixture.command("English, easy")->trigger();
        fixture.clickAgain();
        const std::string easy = readList(fixture.folder() + "/words/en-easy.txt").pick(0.25);
        QCOMPARE(fixture.game().secretWordNow(), easy);
        play(fixture, "QZXJVK");  // one of them at least is a miss, and the game is lost or won

        fixture.restart();
        QVERIFY(fixture.showGame());
        QCOMPARE(fixture.game().secretWordNow(), easy);
        QCOMPARE(checked(fixture), QStringList{"English, easy"});
        QCOMPARE(QSettings(fixture.recordPath(), QSettings::IniFormat)
                     .value("scrivlet/wordList")
                     .toString(),
                 QString("built-in:en-easy"));
        const Tally easyGames = fixture.game().recordNow().of("built-in:en-easy");
        QCOMPARE(easyGames.won + easyGames.lost, 1);
        QCOMPARE(fixture.game().recordNow().of("built-in").won, 1);
        const QString shown = statistics(fixture);
        QVERIFY2(shown.contains("Word list: English, easy"), qPrintable(shown));
        QVERIFY2(shown.contains(QString("Games won</td><td align=\"right\">%1</td><td "
                                        "align=\"right\">%2")
                                    .arg(easyGames.won)
                                    .arg(easyGames.won + 1)),
                 qPrintable(shown));

        // Back to the list the game plays unless told otherwise: nothing left to remember.
        fixture.command("English, medium")->trigger();
        fixture.game().recordNow().waitForSaves();
        QCOMPARE(QSettings(fixture.recordPath(), QSettings::IniFormat)
                     .value("scrivlet/wordList")
                     .toString(),
                 QString());
        QCOMPARE(checked(fixture), QStringList{"English, medium"});
    }

    // A built-in list that cannot be read is told when chosen, and nothing changes.
    void builtInListThatIsGone() {
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.game().Load());
        const QString gone = fixture.folder() + "/words/fr.txt";
        fixture.command("Français")->trigger();
        QCOMPARE(fixture.messages.size(), 1);
        QCOMPARE(QString::fromStdString(fixture.messages[0]),
                 "Cannot read the word list " + gone + ": No such file or directory");
        QCOMPARE(checked(fixture), QStringList{"English, medium"});
        win(fixture);
        fixture.clickAgain();
        QCOMPARE(fixture.game().secretWordNow(), std::string("OX"));
    }
};

QTEST_MAIN(TestBuiltInLists)
#include "tst_builtinlists.moc"
