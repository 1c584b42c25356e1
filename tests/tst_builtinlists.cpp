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

#include "board.h"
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
                                       << "en" << 1500 << 4 << 10 << 5000;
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

    // The French list keeps its accents, every one of them, as French writes its words: PÈRE,
    // TÊTE, GARÇON, HÔPITAL are played, not lost to a source that kept only É.
    void frenchAccents() {
        QFile file(dataFile("words/fr.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList words = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        for (const char* word : {"père", "mère", "tête", "fenêtre", "garçon", "hôpital", "forêt"}) {
            QVERIFY2(words.contains(QString::fromUtf8(word)), word);
        }
        for (const QChar accent : QString("éèêàâçôîûïœ")) {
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
        const std::string word = readList(fixture.folder() + "/" + file, alphabet).pick(0.61803);
        QCOMPARE(fixture.game().secretWordNow(), word);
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
