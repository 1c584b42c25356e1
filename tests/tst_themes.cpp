// Teachers' vocabularies (KDE Edu's KVTML files, as Debian's kdeedu-kvtml-data installs them):
// every one read as the game reads a list, and the themes menu, hints and record in the real
// window.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <deque>
#include <map>
#include <random>
#include <set>

#include "board.h"
#include "game/wordlistfile.h"

namespace {

const QString kInstalled = "/usr/share/apps/kvtml";

// The theme submenu's choices, as the menu lists them, once it is opened.
QMenu* themesMenu(const GameFixture& fixture) {
    for (QAction* action : fixture.window()->actions()) {
        if (action->menu() != nullptr && action->text() == "Categories") {
            Q_EMIT action->menu()->aboutToShow();  // as the player opens it: it fills then
            return action->menu();
        }
    }
    return nullptr;
}

// The titles the submenu lists, in its order; none where there is no submenu.
QStringList themeTitles(const GameFixture& fixture) {
    QStringList titles;
    if (QMenu* menu = themesMenu(fixture)) {
        for (QAction* action : menu->actions()) {
            titles << action->text();
        }
    }
    return titles;
}

QAction* theme(const GameFixture& fixture, const QString& title) {
    for (QAction* action : themesMenu(fixture)->actions()) {
        if (action->text() == title) {
            return action;
        }
    }
    return nullptr;
}

QStringList checked(const GameFixture& fixture) {
    QStringList on;
    QList<QAction*> actions = fixture.window()->actions();
    actions += themesMenu(fixture)->actions();
    for (QAction* action : actions) {
        if (action->isChecked()) {
            on << action->text();
        }
    }
    return on;
}

}  // namespace

class TestThemes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every installed vocabulary plays, in its own language's letters, where the game has that
    // language's alphabet or it is written in the Latin script; the others are told as having no
    // playable word. Counted by language, for whoever reads the test's output.
    void everyInstalledVocabularyPlaysOrIsTold() {
        QVERIFY2(QDir(kInstalled).exists(), "needs Debian's kdeedu-kvtml-data (scripts/deps test)");
        // Written in scripts the game has no board for: Gurmukhi; Cyrillic with letters of their
        // own (Serbian's Ђ, Tajik's Ғ), whose other words play on the Russian board.
        const QStringList otherScripts = {"pa", "sr", "sr@ijekavian", "tg"};
        std::map<QString, std::pair<int, int>> byLanguage;  // plays, told
        int files = 0, hinted = 0;
        QDirIterator it(kInstalled, {"*.kvtml"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString language = QFileInfo(path).dir().dirName();
            const WordListFile file = readWordListFile(path.toStdString());
            const bool plays = file.error.empty() && !file.words.empty();
            ++files;
            (plays ? byLanguage[language].first : byLanguage[language].second) += 1;
            QVERIFY2(plays || otherScripts.contains(language),
                     qPrintable(path + ": " + QString::fromStdString(file.error)));
            QVERIFY(file.vocabulary);
            for (std::size_t i = 0; i < file.words.size(); ++i) {
                hinted += !file.words.hint(i).empty();
            }
        }
        QString counts;
        for (const auto& [language, tally] : byLanguage) {
            counts +=
                QString(" %1 %2/%3").arg(language).arg(tally.first).arg(tally.first + tally.second);
        }
        qInfo("plays, of the files, by language:%s", qPrintable(counts));
        QVERIFY2(files >= 360, qPrintable(QString::number(files)));
        QVERIFY2(hinted > 1000, qPrintable(QString::number(hinted)));
    }

    // A small theme, KDE Edu's German animals ("Tiere", 47 words): every word of it comes once,
    // game after game, before any comes again; the list is read anew at each game, as ever.
    void aSmallThemeRepeatsNoWordUntilEveryOneHasCome() {
        const QString tiere = kInstalled + "/de/animals.kvtml";
        const WordListFile file = readWordListFile(tiere.toStdString());
        QVERIFY2(!file.words.empty(), "needs Debian's kdeedu-kvtml-data (scripts/deps test)");
        std::set<std::string> words;
        for (std::size_t i = 0; i < file.words.size(); ++i) {
            words.emplace(file.words.word(i));
        }
        QVERIFY2(words.size() >= 40, qPrintable(QString::number(words.size())));
        std::mt19937 generator(47);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        std::deque<double> draws;
        for (std::size_t i = 0; i < 3 * file.words.size(); ++i) {
            draws.push_back(uniform(generator));
        }
        GameFixture fixture("ox\r\n", draws, tiere.toStdString());
        QVERIFY(fixture.showGame());
        std::vector<std::string> played;
        for (std::size_t game = 0; game < 2 * words.size(); ++game) {
            if (game > 0) {
                fixture.command("New game")->trigger();
            }
            played.push_back(fixture.game().secretWordNow());
        }
        const auto round = [&](std::size_t first) {
            return std::set<std::string>(played.begin() + std::ptrdiff_t(first),
                                         played.begin() + std::ptrdiff_t(first + words.size()));
        };
        QCOMPARE(round(0), words);
        QCOMPARE(round(words.size()), words);
        // And the second round in an order of its own.
        QVERIFY(!std::equal(played.begin(), played.begin() + std::ptrdiff_t(words.size()),
                            played.begin() + std::ptrdiff_t(words.size())));
    }

    // A theme chosen from the menu: marked there, played from the next game on (the window says
    // so), its words' hints shown on request, its games counted on their own under its title,
    // and chosen again at the next run.
    void aThemeFromTheMenu() {
        GameFixture fixture("ox\n");
        QTemporaryDir share;
        for (const QString name : {"animals.kvtml", "fruits.kvtml"}) {
            QDir().mkpath(share.filePath("apps/kvtml/en"));
            QVERIFY(
                QFile::copy(kInstalled + "/en/" + name, share.filePath("apps/kvtml/en/" + name)));
        }
        fixture.useDataDirs(share.path());
        fixture.restart();
        QVERIFY(fixture.showGame(true));
        QVERIFY(themesMenu(fixture) != nullptr);
        QCOMPARE(themeTitles(fixture), QStringList({"Animals", "Fruits"}));

        // The draw that picks a word with a hint.
        const QString animals = share.filePath("apps/kvtml/en/animals.kvtml");
        const WordListFile file = readWordListFile(animals.toStdString());
        std::size_t hinted = 0;
        while (file.words.hint(hinted).empty()) {
            ++hinted;
        }
        fixture.random().queue((double(hinted) + 0.5) / double(file.words.size()));

        theme(fixture, "Animals")->trigger();
        QCOMPARE(checked(fixture), QStringList{"Animals"});
        QCOMPARE(fixture.window()->findChild<QLabel*>("lblNotice")->text(),
                 QString("The next game plays Animals; New game (Ctrl+N) starts one now."));
        QCOMPARE(fixture.game().secretWordNow(), std::string("OX"));
        QVERIFY(!fixture.command("Show the hint")->isEnabled());
        fixture.command("New game")->trigger();
        QCOMPARE(fixture.game().secretWordNow(), std::string(file.words.word(hinted)));
        QVERIFY(fixture.command("Show the hint")->isEnabled());
        QTest::keyClick(fixture.window(), Qt::Key_I, Qt::ControlModifier);
        const QString hint =
            "Hint: " + QString::fromStdString(std::string(file.words.hint(hinted)));
        QCOMPARE(fixture.window()->findChild<QLabel*>("lblNotice")->text(), hint);
        QCOMPARE(fixture.window()->accessibleDescription(), hint);

        win(fixture);
        QCOMPARE(fixture.game().recordNow().of(animals.toStdString()).won, 1);
        QString heading;
        ModalAnswerer answerer({[&](QWidget* box) {
            heading = qobject_cast<QMessageBox*>(box)->text();
            pressButton(box, "Close");
        }});
        fixture.command("Statistics")->trigger();
        QVERIFY2(heading.contains("Word list: Animals"), qPrintable(heading));

        fixture.restart();
        QVERIFY(fixture.showGame());
        QCOMPARE(checked(fixture), QStringList{"Animals"});
        QVERIFY(lettersOf(fixture.game().secretWordNow()).size() > 0);
    }

    // A vocabulary the player downloaded into their own data folder (XDG_DATA_HOME), with none
    // installed for the system, is in the menu and plays.
    void aVocabularyInThePlayersOwnFolder() {
        GameFixture fixture("ox\n");
        QTemporaryDir home, system;
        QDir().mkpath(home.filePath("apps/kvtml/en"));
        QVERIFY(QFile::copy(kInstalled + "/en/animals.kvtml",
                            home.filePath("apps/kvtml/en/animals.kvtml")));
        fixture.useDataHome(home.path());
        fixture.useDataDirs(system.path());
        fixture.restart();
        QVERIFY(fixture.showGame(true));
        QVERIFY(themesMenu(fixture) != nullptr);
        QCOMPARE(themeTitles(fixture), QStringList{"Animals"});
        theme(fixture, "Animals")->trigger();
        fixture.command("New game")->trigger();
        const WordListFile file =
            readWordListFile(home.filePath("apps/kvtml/en/animals.kvtml").toStdString());
        QCOMPARE(fixture.game().secretWordNow(), std::string(file.words.word(0)));
    }

    // A vocabulary is told from a list of words by its markup, in UTF-16 too, and a list of words
    // that starts with a "<" of its own is still a list.
    void vocabularyOrList_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("vocabulary");
        QTest::addColumn<QString>("words");
        const QString xml =
            "<?xml version=\"1.0\" encoding=\"UTF-16\"?><kvtml version=\"2.0\">"
            "<entries><entry id=\"0\"><translation id=\"0\"><text>chat</text>"
            "</translation></entry></entries></kvtml>";
        QByteArray utf16("\xFF\xFE");
        utf16 += QByteArray(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2);
        QTest::newRow("UTF-16 with its mark") << utf16 << true << "CHAT";
        QTest::newRow("UTF-8 after blank lines")
            << QByteArray("\n\n  <kvtml><e><o>chien</o></e></kvtml>") << true << "CHIEN";
        QTest::newRow("a list with a stray line") << QByteArray("<b>\ncat\n") << false << "CAT";
        QTest::newRow("a list") << QByteArray("cat\n<dog>\n") << false << "CAT";
    }

    void vocabularyOrList() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        writeFile(dir.filePath("list"), bytes);
        const WordListFile file = readWordListFile(dir.filePath("list").toStdString());
        QCOMPARE(QString::fromStdString(file.error), QString());
        QTEST(file.vocabulary, "vocabulary");
        QStringList words;
        for (std::size_t i = 0; i < file.words.size(); ++i) {
            words << QString::fromStdString(std::string(file.words.word(i)));
        }
        QTEST(words.join(','), "words");
    }

    // With no vocabulary installed there is no submenu at all.
    void noThemesNoSubmenu() {
        GameFixture fixture("ox\n");
        QVERIFY(fixture.showGame());
        QVERIFY(themesMenu(fixture) == nullptr);
    }
};

QTEST_MAIN(TestThemes)
#include "tst_themes.moc"
