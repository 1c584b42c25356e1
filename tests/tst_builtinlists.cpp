// The word lists that come with the game: what is in them, and choosing one in the game.
#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <set>

#include "board.h"
#include "game/wordlistfile.h"

namespace {

QString dataFile(const QString& name) { return QString(SCRIVLET_DATA_DIR) + "/" + name; }

WordList readList(const QString& path) {
    WordListFile file = readWordListFile(path.toStdString());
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
        QTest::newRow("English, easy") << "words/en-easy.txt"
                                       << "en" << 5000 << 4 << 10;
        QTest::newRow("English, medium") << "words.txt"
                                         << "en" << 20000 << 4 << 12;
        QTest::newRow("English, hard") << "words/en-hard.txt"
                                       << "en" << 50000 << 3 << 15;
        QTest::newRow("Français") << "words/fr.txt"
                                  << "fr" << 3000 << 4 << 12;
        QTest::newRow("Deutsch") << "words/de.txt"
                                 << "de" << 3000 << 4 << 12;
        QTest::newRow("Español") << "words/es.txt"
                                 << "es" << 3000 << 4 << 12;
    }

    void contents() {
        QFETCH(QString, file);
        QFETCH(QString, language);
        QFETCH(int, atLeast);
        QFETCH(int, shortest);
        QFETCH(int, longest);
        const WordList words = readList(dataFile(file));
        QCOMPARE(words.skipped(), std::size_t(0));
        QVERIFY2(words.size() >= std::size_t(atLeast), qPrintable(QString::number(words.size())));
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

    // Each list, chosen from the menu in the middle of a game, is marked there at once and
    // played from the next game on; its games count on their own.
    void gameOnEachList_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("id");
        QTest::newRow("English, easy") << "words/en-easy.txt"
                                       << "built-in:en-easy";
        QTest::newRow("English, medium") << "words.txt"
                                         << "built-in";
        QTest::newRow("English, hard") << "words/en-hard.txt"
                                       << "built-in:en-hard";
        QTest::newRow("Français") << "words/fr.txt"
                                  << "built-in:fr";
        QTest::newRow("Deutsch") << "words/de.txt"
                                 << "built-in:de";
        QTest::newRow("Español") << "words/es.txt"
                                 << "built-in:es";
    }

    void gameOnEachList() {
        QFETCH(QString, file);
        QFETCH(QString, id);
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
        const std::string word = readList(fixture.folder() + "/" + file).pick(0.61803);
        QCOMPARE(fixture.game().secretWordNow(), word);
        checkFirstBoard(fixture);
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
