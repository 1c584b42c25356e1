// The player's record: counted at the end of every game, per word list and in total, kept in the
// configuration folder across runs, set aside when damaged, shown and reset from "Statistics".
#include <linux/ioprio.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <iostream>
#include <sstream>

#include "board.h"
#include "game/record.h"
#include "platform/messagebox.h"

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Standard error, kept while it lives.
class CapturedErrors {
public:
    CapturedErrors() : saved_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~CapturedErrors() { std::cerr.rdbuf(saved_); }
    QStringList lines() const {
        return QString::fromStdString(text_.str()).split('\n', Qt::SkipEmptyParts);
    }

private:
    std::ostringstream text_;
    std::streambuf* saved_;
};

// Loses the game in play: six letters that are not in it.
void lose(GameFixture& fixture) {
    int misses = fixture.game().missesNow();
    for (char c = 'A'; c <= 'Z' && misses < 6; ++c) {
        if (fixture.game().secretWordNow().find(c) == std::string::npos &&
            !fixture.letterButton(c - 'A')->isHidden()) {
            fixture.click(c);
            ++misses;
        }
    }
}

// Plays out the games of script, W for a win and L for a loss, each after PLAY AGAIN where it
// shows; a digit before W makes that many misses first.
void playGames(GameFixture& fixture, const char* script) {
    for (const char* c = script; *c != '\0'; ++c) {
        if (fixture.board().again) {
            fixture.clickAgain();
        }
        if (*c == 'L') {
            lose(fixture);
        } else if (*c == 'W') {
            win(fixture);
        } else {
            for (int m = 0; m < *c - '0'; ++m) {
                for (char z = 'Z'; z >= 'A'; --z) {
                    if (fixture.game().secretWordNow().find(z) == std::string::npos &&
                        !fixture.letterButton(z - 'A')->isHidden()) {
                        fixture.click(z);
                        break;
                    }
                }
            }
        }
    }
}

// The threads of this process with that name.
QList<pid_t> threadsNamed(const QString& name) {
    QList<pid_t> found;
    for (const QString& task :
         QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (readFile("/proc/self/task/" + task + "/comm").trimmed() == name.toUtf8()) {
            found.append(task.toInt());
        }
    }
    return found;
}

// The disk priority the system gives the thread: where none is set, the one that follows from
// its processor priority.
long diskPriority(pid_t thread) {
    const long set = syscall(SYS_ioprio_get, IOPRIO_WHO_PROCESS, thread);
    return set >= 0 && IOPRIO_PRIO_CLASS(set) == IOPRIO_CLASS_NONE
               ? IOPRIO_PRIO_VALUE(IOPRIO_CLASS_BE,
                                   (getpriority(PRIO_PROCESS, id_t(thread)) + 20) / 5)
               : set;
}

// Statistics as the player reads it: the line over the table, and the table row by row, cell by
// cell. Closed with Close.
struct Statistics {
    QString heading;
    QList<QStringList> rows;
};

Statistics statistics(GameFixture& fixture) {
    QString shown;
    {
        ModalAnswerer answerer({[&](QWidget* modal) {
            shown = qobject_cast<QMessageBox*>(modal)->text();
            pressButton(modal, "Close");
        }});
        fixture.command("Statistics")->trigger();
        if (answerer.answered != 1 || answerer.unexpected != 0) {
            return {};
        }
    }
    QTextDocument document;
    document.setHtml(shown);
    Statistics read{document.begin().text(), {}};
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        for (int r = 0; table != nullptr && r < table->rows(); ++r) {
            QStringList row;
            for (int c = 0; c < table->columns(); ++c) {
                QTextCursor cell = table->cellAt(r, c).firstCursorPosition();
                cell.setPosition(table->cellAt(r, c).lastCursorPosition().position(),
                                 QTextCursor::KeepAnchor);
                row << cell.selectedText();
            }
            read.rows << row;
        }
    }
    return read;
}

}  // namespace

class TestRecord : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What a run of games adds up to.
    void tally_data() {
        QTest::addColumn<QString>("games");  // W or L, a digit before W: misses in that win
        QTest::addColumn<int>("won");
        QTest::addColumn<int>("lost");
        QTest::addColumn<int>("streak");
        QTest::addColumn<int>("best");
        QTest::addColumn<int>("fewest");  // -1: no win yet
        QTest::newRow("nothing yet") << "" << 0 << 0 << 0 << 0 << -1;
        QTest::newRow("losses only") << "LL" << 0 << 2 << 0 << 0 << -1;
        QTest::newRow("a win after misses") << "3W" << 1 << 0 << 1 << 1 << 3;
        QTest::newRow("a streak broken and not matched") << "0W0W0WL2W" << 4 << 1 << 1 << 3 << 0;
        QTest::newRow("a streak broken and beaten") << "5WL4W3W1W" << 4 << 1 << 3 << 3 << 1;
    }

    void tally() {
        QFETCH(QString, games);
        Tally t;
        int misses = 0;
        for (QChar c : games) {
            if (c.isDigit()) {
                misses = c.digitValue();
            } else {
                t.add(c == 'W', c == 'W' ? misses : 6);
                misses = 0;
            }
        }
        QTEST(t.won, "won");
        QTEST(t.lost, "lost");
        QTEST(t.streak, "streak");
        QTEST(t.bestStreak, "best");
        QTEST(t.fewestMisses.value_or(-1), "fewest");
    }

    // Every game is counted as it ends, for its list and in total, saved while its box shows
    // (so a game closed then still counts), and the record is there at the next run.
    void gamesAreCountedAndKept() {
        GameFixture fixture("ox\r\n");
        const QString named = fixture.folder() + "/named.txt";
        writeFile(named, "cat\r\n");
        QVERIFY(fixture.game().Load());
        bool saved = false;
        platform::setMessageHook([&](const std::string&) {
            QTRY_COMPARE(
                QSettings(fixture.recordPath(), QSettings::IniFormat).value("total/won").toInt(),
                1);
            saved = true;
        });
        playGames(fixture, "2W");
        QVERIFY(saved);
        playGames(fixture, "LW");
        platform::setMessageHook([](const std::string&) {});  // boxes answered at once

        fixture.restart(named.toStdString());
        QVERIFY(fixture.game().Load());
        playGames(fixture, "1W");

        fixture.restart();
        QVERIFY(fixture.game().Load());
        const Record& record = fixture.game().recordNow();
        QCOMPARE(record.total(), (Tally{3, 1, 2, 2, 0}));
        QCOMPARE(record.of("built-in"), (Tally{2, 1, 1, 1, 0}));
        QCOMPARE(record.of(named.toStdString()), (Tally{1, 0, 1, 1, 1}));

        // The file, as a person may read it.
        QSettings file(fixture.recordPath(), QSettings::IniFormat);
        QCOMPARE(file.value("scrivlet/format").toString(), QString("1"));
        QCOMPARE(file.value("total/won").toString(), QString("3"));
        QCOMPARE(file.value("total/fewestMisses").toString(), QString("0"));
        QCOMPARE(file.value("lists/size").toString(), QString("2"));
        QCOMPARE(file.value("lists/1/name").toString(), QString("built-in"));
        QCOMPARE(file.value("lists/2/name").toString(), named);
        QCOMPARE(file.value("lists/2/fewestMisses").toString(), QString("1"));
    }

    // Each save is a new file renamed over the old: nothing else is left in the folder, and the
    // file is a different one after every game.
    void savedAsANewFileEachTime() {
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.game().Load());
        win(fixture);
        fixture.game().recordNow().waitForSaves();
        struct stat first {};
        QCOMPARE(stat(QFile::encodeName(fixture.recordPath()).constData(), &first), 0);
        fixture.clickAgain();
        win(fixture);
        fixture.game().recordNow().waitForSaves();
        struct stat second {};
        QCOMPARE(stat(QFile::encodeName(fixture.recordPath()).constData(), &second), 0);
        QVERIFY(first.st_ino != second.st_ino);
        QCOMPARE(QDir(fixture.configHome() + "/scrivlet")
                     .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{"scrivlet.ini"});
    }

    // A save keeps the permissions the player gave the record: one made private stays private,
    // one made read-only stays read-only, whatever the process's umask makes of a new file.
    void savesKeepThePermissions_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("private") << 0600;
        QTest::newRow("read-only") << 0444;
        QTest::newRow("shared with the group") << 0664;
    }

    void savesKeepThePermissions() {
        QFETCH(int, mode);
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.game().Load());
        win(fixture);
        fixture.game().recordNow().waitForSaves();
        const QByteArray path = QFile::encodeName(fixture.recordPath());
        QCOMPARE(chmod(path.constData(), mode_t(mode)), 0);
        fixture.clickAgain();
        win(fixture);
        fixture.game().recordNow().waitForSaves();
        QCOMPARE(fixture.game().recordNow().total().won, 2);
        struct stat saved {};
        QCOMPARE(stat(path.constData(), &saved), 0);
        QCOMPARE(int(saved.st_mode & 07777), mode);
        fixture.restart();
        QVERIFY(fixture.game().Load());
        QCOMPARE(fixture.game().recordNow().total().won, 2);
    }

    // Two games running side by side on one configuration folder, each finishing many games as
    // fast as it can: every game of both is counted, whatever the timing of their saves.
    void twoGamesSideBySideBothCount() {
        QTemporaryDir config;
        constexpr int kGames = 150;
        QList<QProcess*> games;
        for (const char* list : {"first", "second"}) {
            auto* game = new QProcess(this);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("XDG_CONFIG_HOME", config.path());
            environment.insert("QT_QPA_PLATFORM", "offscreen");
            game->setProcessEnvironment(environment);
            game->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            game->start(QCoreApplication::applicationFilePath(),
                        {"--play", QString::number(kGames), list});
            games << game;
        }
        for (QProcess* game : games) {
            QVERIFY(game->waitForFinished(300'000));
            QCOMPARE(game->exitCode(), 0);
        }
        QSettings record(config.filePath("scrivlet/scrivlet.ini"), QSettings::IniFormat);
        QCOMPARE(record.value("total/won").toInt(), 2 * kGames);
        QCOMPARE(record.value("lists/size").toInt(), 2);
        QCOMPARE(record.value("lists/1/won").toInt(), kGames);
        QCOMPARE(record.value("lists/2/won").toInt(), kGames);
    }

    // Statistics reads the record again as it opens: the games another game counted meanwhile
    // are there.
    void statisticsShowsTheOtherGamesToo() {
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.showGame());
        playGames(fixture, "W");
        fixture.game().recordNow().waitForSaves();
        {
            QSettings other(fixture.recordPath(), QSettings::IniFormat);
            other.setValue("total/won", 5);
            other.setValue("lists/1/won", 5);
        }
        QString shown;
        {
            ModalAnswerer answerer({[&](QWidget* modal) {
                shown = qobject_cast<QMessageBox*>(modal)->text();
                pressButton(modal, "Close");
            }});
            fixture.command("Statistics")->trigger();
            QCOMPARE(answerer.answered, 1);
            QCOMPARE(answerer.unexpected, 0);
        }
        QVERIFY2(shown.contains("Games won</td><td align=\"right\">5</td><td align=\"right\">5"),
                 qPrintable(shown));
    }

    // The box of a game's end never waits for the record: held up here by another game that
    // holds the file's lock, the save goes on behind the box, and lands once the lock is free.
    void theBoxDoesNotWaitForTheRecord() {
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.game().Load());
        platform::SettingsFile other(fixture.recordPath().toStdString());
        std::optional<platform::SettingsFile::Lock> held(other.lock());
        QVERIFY(held->held());
        int atBox = -1;
        platform::setMessageHook([&](const std::string&) {
            atBox =
                QSettings(fixture.recordPath(), QSettings::IniFormat).value("total/won").toInt();
            held.reset();
        });
        win(fixture);
        QCOMPARE(atBox, 0);
        QVERIFY(!held);
        fixture.game().recordNow().waitForSaves();
        QCOMPARE(QSettings(fixture.recordPath(), QSettings::IniFormat).value("total/won").toInt(),
                 1);
    }

    // The saves run at the lowest priority, so that on a busy machine they give way to the
    // painting the player waits for at a game's end: the box, the board. The disk still serves
    // them as before.
    void savesGiveWayToThePainting() {
        const int windowsOwn = getpriority(PRIO_PROCESS, id_t(gettid()));
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.game().Load());
        win(fixture);
        fixture.game().recordNow().waitForSaves();
        const QList<pid_t> savers = threadsNamed("record saves");
        QCOMPARE(savers.size(), 1);
        QCOMPARE(getpriority(PRIO_PROCESS, id_t(savers[0])), 19);
        QCOMPARE(getpriority(PRIO_PROCESS, id_t(gettid())), windowsOwn);
        QCOMPARE(diskPriority(savers[0]), diskPriority(gettid()));
        QCOMPARE(QSettings(fixture.recordPath(), QSettings::IniFormat).value("total/won").toInt(),
                 1);
    }

    // Games that end while a save is held up are saved together once it ends: every one, in the
    // order played, as the streaks show.
    void gamesEndedDuringASaveAllLand() {
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.game().Load());
        platform::SettingsFile other(fixture.recordPath().toStdString());
        std::optional<platform::SettingsFile::Lock> held(other.lock());
        QVERIFY(held->held());
        playGames(fixture, "WWLWWW1WLW");
        QCOMPARE(fixture.game().recordNow().total(), (Tally{7, 2, 1, 4, 0}));
        held.reset();
        fixture.game().recordNow().waitForSaves();

        fixture.restart();
        QVERIFY(fixture.game().Load());
        QCOMPARE(fixture.game().recordNow().total(), (Tally{7, 2, 1, 4, 0}));
        QCOMPARE(fixture.game().recordNow().of("built-in"), (Tally{7, 2, 1, 4, 0}));
    }

    // A record file that cannot be read or is not a record is moved aside, told in one line, and
    // a new record starts; the game plays on.
    void damagedRecordIsSetAside_data() {
        QTest::addColumn<QByteArray>("contents");  // empty: a folder where the file should be
        QTest::addColumn<QString>("why");
        QTest::newRow("binary bytes") << QByteArray("\x00\x01\xff\xfe[[[\x00=\n\x7f", 12)
                                      << "it is not a record of this game";
        QTest::newRow("bytes with no value at all")
            << QByteArray("]]]\n\x01\x02\n\n") << "it is not a record of this game";
        QTest::newRow("another program's settings")
            << QByteArray("[General]\ncolour=red\n") << "it is not a record of this game";
        QTest::newRow("a count that is not a number")
            << QByteArray("[scrivlet]\nformat=1\n[total]\nwon=many\n")
            << "a count in it is not a number";
        QTest::newRow("a negative count") << QByteArray("[scrivlet]\nformat=1\n[total]\nlost=-2\n")
                                          << "a count in it is not a number";
        QTest::newRow("a list cut short")
            << QByteArray("[scrivlet]\nformat=1\n[lists]\nsize=2\n1\\name=built-in\n")
            << "word list 2 in it is incomplete";
        QTest::newRow("a folder in its place") << QByteArray() << "it is not a file";
    }

    void damagedRecordIsSetAside() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, why);
        GameFixture fixture("ox\r\n");
        if (contents.isEmpty()) {
            QVERIFY(QDir().mkpath(fixture.recordPath()));
        } else {
            writeFile(fixture.recordPath(), contents);
        }
        CapturedErrors errors;
        fixture.restart();
        QVERIFY(fixture.game().Load());
        QCOMPARE(errors.lines().size(), 1);
        QCOMPARE(errors.lines()[0], "scrivlet: the record file " + fixture.recordPath() +
                                        " is damaged (" + why + "); it is kept as " +
                                        fixture.recordPath() + ".damaged and a new record starts");
        if (!contents.isEmpty()) {
            QCOMPARE(readFile(fixture.recordPath() + ".damaged"), contents);
        }
        win(fixture);
        QCOMPARE(fixture.game().recordNow().total(), (Tally{1, 0, 1, 1, 0}));
        fixture.game().recordNow().waitForSaves();
        QCOMPARE(QSettings(fixture.recordPath(), QSettings::IniFormat).value("total/won").toInt(),
                 1);
        QCOMPARE(errors.lines().size(), 1);
    }

    // A record damaged again never takes the place of one set aside before: the next free name,
    // up to 99 of them; past that the player is told, and the damaged file is written over.
    void damagedRecordKeepsTheOnesBefore_data() {
        QTest::addColumn<int>("taken");
        QTest::addColumn<QString>("told");
        QTest::newRow("one set aside before") << 1 << "; it is kept as %1.damaged-2 and";
        QTest::newRow("98 before") << 98 << "; it is kept as %1.damaged-99 and";
        QTest::newRow("99 before")
            << 99 << " and cannot be moved aside (every name for it is taken);";
    }

    void damagedRecordKeepsTheOnesBefore() {
        QFETCH(int, taken);
        QFETCH(QString, told);
        GameFixture fixture("ox\r\n");
        writeFile(fixture.recordPath(), "[General]\ncolour=red\n");
        for (int n = 1; n <= taken; ++n) {
            writeFile(
                fixture.recordPath() + (n == 1 ? ".damaged" : ".damaged-" + QString::number(n)),
                "before " + QByteArray::number(n));
        }
        CapturedErrors errors;
        fixture.restart();
        QVERIFY(fixture.game().Load());
        QCOMPARE(errors.lines().size(), 1);
        QVERIFY2(errors.lines()[0].contains(told.arg(fixture.recordPath())),
                 qPrintable(errors.lines()[0]));
        for (int n = 1; n <= taken; ++n) {
            QCOMPARE(readFile(fixture.recordPath() +
                              (n == 1 ? ".damaged" : ".damaged-" + QString::number(n))),
                     "before " + QByteArray::number(n));
        }
        win(fixture);
        fixture.game().recordNow().waitForSaves();
        QCOMPARE(QSettings(fixture.recordPath(), QSettings::IniFormat).value("total/won").toInt(),
                 1);
    }

    // Where the record cannot be saved at all, the player is told once on standard error and
    // the game goes on counting for as long as it runs.
    void unsavedRecordKeepsCounting() {
        GameFixture fixture("ox\r\n");
        writeFile(fixture.configHome(), "a file, not a folder");
        CapturedErrors errors;
        fixture.restart();
        QVERIFY(fixture.game().Load());
        playGames(fixture, "WLW");
        QCOMPARE(fixture.game().recordNow().total(), (Tally{2, 1, 1, 1, 0}));
        fixture.game().recordNow().waitForSaves();
        QCOMPARE(errors.lines().size(), 1);
        QVERIFY2(errors.lines()[0].startsWith("scrivlet: cannot save the record to " +
                                              fixture.recordPath() + ": "),
                 qPrintable(errors.lines()[0]));
    }

    // Statistics puts each figure in its own row and column: the list of the game on the board
    // beside all lists, games won beside games lost, the streak now beside the best one. Every
    // figure here differs from the others of its row and of its column, so that none can pass
    // for another.
    void statisticsShowsEachFigureInItsPlace() {
        GameFixture fixture("ox\r\n");
        writeFile(fixture.folder() + "/words/en-hard.txt", "cat\r\n");
        fixture.restart();
        QVERIFY(fixture.showGame());
        playGames(fixture, "LL3W4W5W2WL5W");  // English, medium
        fixture.command("English, hard")->trigger();
        playGames(fixture, "0W0W0W0W0WL0W0W");  // English, hard
        fixture.command("English, medium")->trigger();
        fixture.clickAgain();
        // A list chosen now is the next game's: Statistics is of the game on the board.
        fixture.command("English, hard")->trigger();
        const Statistics shown = statistics(fixture);
        QCOMPARE(shown.heading, QString("Word list: English, medium"));
        QCOMPARE(shown.rows, (QList<QStringList>{{"", "This word list", "All word lists"},
                                                 {"Games won", "5", "12"},
                                                 {"Games lost", "3", "4"},
                                                 {"Winning streak", "1", "2"},
                                                 {"Best winning streak", "4", "6"},
                                                 {"Fewest misses in a win", "2", "0"}}));
    }

    // Reset forgets every game and nothing more: the list the player chose is still the one
    // played, at this run and at the next.
    void resetForgetsTheGamesNotTheList() {
        GameFixture fixture("ox\r\n");
        writeFile(fixture.folder() + "/words/en-hard.txt", "cat\r\n");
        fixture.restart();
        QVERIFY(fixture.showGame());
        fixture.command("English, hard")->trigger();
        playGames(fixture, "WW");  // the first on English, medium, the second on English, hard
        {
            ModalAnswerer answerer({[](QWidget* modal) { pressButton(modal, "Reset…"); },
                                    [](QWidget* modal) { pressButton(modal, "Reset"); },
                                    [](QWidget* modal) { pressButton(modal, "Close"); }});
            fixture.command("Statistics")->trigger();
            QCOMPARE(answerer.answered, 3);
            QCOMPARE(answerer.unexpected, 0);
        }
        QCOMPARE(fixture.game().recordNow().total(), Tally{});
        fixture.clickAgain();
        QCOMPARE(fixture.game().secretWordNow(), std::string("CAT"));

        fixture.restart();
        QVERIFY(fixture.showGame());
        QCOMPARE(fixture.game().recordNow().total(), Tally{});
        QCOMPARE(fixture.game().secretWordNow(), std::string("CAT"));
        QCOMPARE(checkedChoices(fixture), QStringList{"English, hard"});
    }

    // Where the record cannot be saved (the configuration folder's place is taken by a file,
    // which stops a save whoever runs the game), Statistics still shows every game of this run,
    // each time it opens.
    void unsavedRecordStillShowsInStatistics() {
        GameFixture fixture("ox\r\n");
        writeFile(fixture.configHome(), "a file, not a folder");
        CapturedErrors errors;
        fixture.restart();
        QVERIFY(fixture.showGame());
        playGames(fixture, "2WL");
        fixture.game().recordNow().waitForSaves();
        QCOMPARE(statistics(fixture).rows.mid(1, 2),
                 (QList<QStringList>{{"Games won", "1", "1"}, {"Games lost", "1", "1"}}));
        playGames(fixture, "W");
        fixture.game().recordNow().waitForSaves();
        QCOMPARE(statistics(fixture).rows,
                 (QList<QStringList>{{"", "This word list", "All word lists"},
                                     {"Games won", "2", "2"},
                                     {"Games lost", "1", "1"},
                                     {"Winning streak", "1", "1"},
                                     {"Best winning streak", "1", "1"},
                                     {"Fewest misses in a win", "0", "0"}}));
        QCOMPARE(errors.lines().size(), 1);
    }

    // A save that fails half-way, as on a full disk, leaves the old record in its place, whole,
    // and nothing beside it; the player is told, once. Here the game runs in a process of its own
    // that may write no file larger than a limit, smaller than the record it adds a game to: a
    // record of a few lists, which goes to the disk in one write as the file is closed, and one
    // of many, which goes in pieces as it is written.
    void fullDiskKeepsTheOldRecord_data() {
        QTest::addColumn<int>("lists");
        QTest::addColumn<int>("largestFile");  // bytes
        QTest::newRow("a record written as the file closes") << 40 << 1024;
        QTest::newRow("a record written in pieces") << 400 << 16 * 1024;
    }

    void fullDiskKeepsTheOldRecord() {
        QFETCH(int, lists);
        QFETCH(int, largestFile);
        QTemporaryDir config;
        const QString path = config.filePath("scrivlet/scrivlet.ini");
        {
            QSettings old(path, QSettings::IniFormat);
            old.setValue("scrivlet/format", "1");
            for (const QString& group : {QString("total"), QString("lists/1")}) {
                old.setValue(group + "/won", "400");
                old.setValue(group + "/lost", "12");
                old.setValue(group + "/streak", "3");
                old.setValue(group + "/bestStreak", "40");
            }
            old.setValue("lists/size", QString::number(lists));
            old.setValue("lists/1/name", "built-in");
            for (int i = 2; i <= lists; ++i) {
                const QString group = QString("lists/%1/").arg(i);
                old.setValue(group + "name", QString("/home/me/lists/spelling-%1.txt").arg(i));
                old.setValue(group + "won", "1");
                old.setValue(group + "lost", "0");
                old.setValue(group + "streak", "1");
                old.setValue(group + "bestStreak", "1");
            }
        }
        const QByteArray before = readFile(path);
        QVERIFY(before.size() > 2 * largestFile);

        QProcess game;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", config.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        game.setProcessEnvironment(environment);
        // A write past the limit fails with EFBIG, as a write to a full disk fails with ENOSPC,
        // instead of ending the process.
        game.setChildProcessModifier([largestFile] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{rlim_t(largestFile), rlim_t(largestFile)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        game.start(QCoreApplication::applicationFilePath(), {"--play", "1", "third"});
        QVERIFY(game.waitForFinished(60'000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
        const QStringList said =
            QString::fromLocal8Bit(game.readAllStandardError()).split('\n').filter("scrivlet: ");
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].startsWith("scrivlet: cannot save the record to " + path + ": "),
                 qPrintable(said[0]));
        QCOMPARE(readFile(path), before);
        QCOMPARE(QDir(config.filePath("scrivlet"))
                     .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{"scrivlet.ini"});
    }

    // Enter and Escape in Statistics close it: the player who only looked asks for nothing more.
    void statisticsClosesByKey_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    void statisticsClosesByKey() {
        QFETCH(int, key);
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.showGame());
        playGames(fixture, "W");
        QString shown;
        ModalAnswerer answerer({[&](QWidget* modal) {
            shown = qobject_cast<QMessageBox*>(modal)->text();
            QTest::keyClick(modal, Qt::Key(key));
        }});
        fixture.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fixture.window()));
        QTest::keyClick(fixture.window(), Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(answerer.answered, 1);
        QCOMPARE(answerer.unexpected, 0);
        QVERIFY2(shown.contains("Games won"), qPrintable(shown));
        QCOMPARE(fixture.game().recordNow().total(), (Tally{1, 0, 1, 1, 0}));
    }

    // "Statistics" (Ctrl+H) shows the record of the list in play and of all; its reset asks
    // first, and Cancel keeps everything.
    void statisticsShowsAndResets() {
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.showGame());
        playGames(fixture, "2WL");
        // Shortcuts reach the active window, which it is again once a box has gone.
        const auto ctrlH = [&] {
            fixture.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(fixture.window()));
            QTest::keyClick(fixture.window(), Qt::Key_H, Qt::ControlModifier);
        };
        QString shown, asked;
        const auto look = [&](QWidget* modal) {
            shown = qobject_cast<QMessageBox*>(modal)->text();
            pressButton(modal, "Reset…");
        };
        const auto close = [&](QWidget* modal) {
            shown = qobject_cast<QMessageBox*>(modal)->text();
            pressButton(modal, "Close");
        };
        // Reset…, then Enter or Escape, which are Cancel: Statistics again, as it was.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            ModalAnswerer answerer({look,
                                    [&](QWidget* modal) {
                                        asked = qobject_cast<QMessageBox*>(modal)->text();
                                        QTest::keyClick(modal, key);
                                    },
                                    close});
            ctrlH();
            QCOMPARE(answerer.answered, 3);
            QCOMPARE(answerer.unexpected, 0);
        }
        QVERIFY2(shown.contains("Word list: English, medium"), qPrintable(shown));
        for (const char* row : {"Games won</td><td align=\"right\">1</td><td align=\"right\">1",
                                "Games lost</td><td align=\"right\">1</td><td align=\"right\">1",
                                "Fewest misses in a win</td><td align=\"right\">2"}) {
            QVERIFY2(shown.contains(row), qPrintable(shown));
        }
        QVERIFY(asked.startsWith("Forget every game played"));
        QCOMPARE(fixture.game().recordNow().total(), (Tally{1, 1, 0, 1, 2}));
        // Reset…, then Reset: Statistics again, every count at nothing.
        {
            ModalAnswerer answerer(
                {look, [](QWidget* modal) { pressButton(modal, "Reset"); }, close});
            ctrlH();
            QCOMPARE(answerer.answered, 3);
            QCOMPARE(answerer.unexpected, 0);
        }
        for (const char* row : {"Games won</td><td align=\"right\">0</td><td align=\"right\">0",
                                "Games lost</td><td align=\"right\">0</td><td align=\"right\">0",
                                "Fewest misses in a win</td><td align=\"right\">–"}) {
            QVERIFY2(shown.contains(row), qPrintable(shown));
        }
        QCOMPARE(fixture.game().recordNow().total(), Tally{});
        fixture.game().recordNow().waitForSaves();
        QCOMPARE(QSettings(fixture.recordPath(), QSettings::IniFormat).value("total/lost").toInt(),
                 0);
        QCOMPARE(QSettings(fixture.recordPath(), QSettings::IniFormat).value("lists/size").toInt(),
                 0);
    }
};

// Started with "--play N LIST", a game in a process of its own wins N games on a list of its
// own, in the configuration folder of its environment, and ends once its record is saved.
int playGamesAlone(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int games = QString(argv[2]).toInt();
    const QString config =
        qEnvironmentVariable("XDG_CONFIG_HOME");  // before the fixture sets its own
    GameFixture fixture(QByteArray(argv[3]) + "\n");
    fixture.useConfigHome(config);
    const QString named = fixture.folder() + "/" + argv[3];
    writeFile(named, QByteArray(argv[3]) + "\n");
    fixture.restart(named.toStdString());
    if (!fixture.game().Load()) {
        return 2;
    }
    for (int i = 0; i < games; ++i) {
        win(fixture);
        fixture.clickAgain();
    }
    return 0;  // the record finishes its saves as the game goes
}

int main(int argc, char* argv[]) {
    if (argc == 4 && QByteArray(argv[1]) == "--play") {
        return playGamesAlone(argc, argv);
    }
    QApplication app(argc, argv);
    TestRecord test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_record.moc"
