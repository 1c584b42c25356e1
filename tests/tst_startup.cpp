// The program's own start-up, as main() runs it: the application object and what it sets up,
// the exit status, and the window it opens.
#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>

#include "board.h"
#include "platform/messagebox.h"
#include "program.h"

namespace {

bool brokenPipesIgnored() {
    struct sigaction now {};
    sigaction(SIGPIPE, nullptr, &now);
    return now.sa_handler == SIG_IGN;
}

}  // namespace

class TestStartUp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() {
        platform::setMessageHook({});
        whenStarted = {};
        std::signal(SIGPIPE, SIG_DFL);
    }

    // With no word to play the player is told, by a program already set up, and it ends with 1.
    void unusableListEndsWithStatusOne_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("words");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << false << QByteArray() << "No such file or directory";
        QTest::newRow("empty") << true << QByteArray() << "has no playable word";
        QTest::newRow("junk only") << true << QByteArray("r2d2\r\n-\r\n") << "has no playable word";
        // A teacher's vocabulary cut short, as a download that stopped: never read in part.
        QTest::newRow("a vocabulary cut short")
            << true
            << QByteArray(
                   "<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\"><entries>\n"
                   "<entry id=\"0\"><translation id=\"0\"><text>cat</text></translation>"
                   "</entry>\n<entry id=\"1\"><translation id=\"0\"><te")
            << "line 4, column 37: the file ends before its XML does";
        QTest::newRow("a vocabulary of no word")
            << true << QByteArray("<kvtml version=\"2.0\"><entries/></kvtml>")
            << "has no playable word";
    }

    void unusableListEndsWithStatusOne() {
        QFETCH(bool, exists);
        QFETCH(QByteArray, words);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        if (exists) {
            writeFile(dir.filePath("words.txt"), words);
        }
        QStringList told;
        QString applicationName;
        bool pipesIgnored = false;
        platform::setMessageHook([&](const std::string& text) {
            told << QString::fromStdString(text);
            applicationName = QCoreApplication::applicationName();
            pipesIgnored = brokenPipesIgnored();
        });
        // Only a program that went on to its event loop gets here, and is ended at once.
        whenStarted = [] { QCoreApplication::exit(0); };
        QCOMPARE(runProgram(dir.path()), 1);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(dir.filePath("words.txt")) && told[0].contains(reason),
                 qPrintable(told[0]));
        QCOMPARE(applicationName, QString("Scrivlet"));
        QVERIFY(pipesIgnored);
        QVERIFY(QCoreApplication::instance() == nullptr);
    }

    // The same for a vocabulary named on the command line.
    void namedVocabularyCutShortEndsWithStatusOne() {
        QTemporaryDir dir;
        writeFile(dir.filePath("words.txt"), "ox\n");
        writeFile(dir.filePath("animals.kvtml"),
                  "<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\">\n<entr");
        QStringList told;
        platform::setMessageHook(
            [&](const std::string& text) { told << QString::fromStdString(text); });
        whenStarted = [] { QCoreApplication::exit(0); };
        QCOMPARE(runProgram(dir.path(), {dir.filePath("animals.kvtml")}), 1);
        QCOMPARE(told, QStringList{"Cannot read the word list " + dir.filePath("animals.kvtml") +
                                   ": line 3, column 5: the file ends before its XML does"});
    }

    // A playable list opens the game's window in its place, with the game's icon in every size
    // a panel or a task switcher asks for; closing it ends the program with 0.
    void playableListOpensTheWindow() {
        QTemporaryDir dir;
        writeFile(dir.filePath("words.txt"), "quiz\r\n");
        QString title;
        QRect place;
        QList<QSize> iconSizes;
        whenStarted = [&] {
            QTimer::singleShot(0, [&] {
                for (QWidget* window : QApplication::topLevelWidgets()) {
                    if (window->isVisible()) {
                        title = window->windowTitle();
                        place = window->geometry();
                        // The icon comes a moment after the window's first paint.
                        if (QTest::qWaitForWindowExposed(window) &&
                            QTest::qWaitFor([&] { return !window->windowIcon().isNull(); })) {
                            iconSizes = window->windowIcon().availableSizes();
                        }
                    }
                }
                QApplication::closeAllWindows();
            });
        };
        QCOMPARE(runProgram(dir.path()), 0);
        QCOMPARE(title, QString("Scrivlet"));
        QCOMPARE(place, QRect(155, 140, 427, 169));
        QCOMPARE(iconSizes, QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    }

    // A word list named on the command line, in each way it can be named, is the one played.
    void namedListIsPlayed_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("FILE") << QStringList{"@"};
        QTest::newRow("--words FILE") << QStringList{"--words", "@"};
        QTest::newRow("--words=FILE") << QStringList{"--words=@"};
        QTest::newRow("-- FILE") << QStringList{"--", "@"};
    }

    void namedListIsPlayed() {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        writeFile(dir.filePath("words.txt"), "quiz\r\n");
        writeFile(dir.filePath("-named.txt"), "sphinx\r\n");
        arguments.replaceInStrings("@", dir.filePath("-named.txt"));
        int tiles = 0;
        whenStarted = [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible()) {
                    for (QWidget* child : window->findChildren<QWidget*>()) {
                        tiles += child->objectName().startsWith("imgSpace(") && child->isVisible();
                    }
                }
            }
            QApplication::closeAllWindows();
        };
        QCOMPARE(runProgram(dir.path(), arguments), 0);
        QCOMPARE(tiles, 6);
    }

    // The box of a list with no word at start-up, with no window behind it, shows in the middle
    // of the screen, not over the place of a window that never showed.
    void startUpBoxInTheMiddle() {
        QTemporaryDir dir;
        writeFile(dir.filePath("words.txt"), "r2d2\r\n");
        QPoint middle, box;
        whenStarted = [&] {
            auto* poll = new QTimer(qApp);
            QObject::connect(poll, &QTimer::timeout, [&, poll] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal != nullptr && modal->isVisible()) {
                    middle = modal->screen()->availableGeometry().center();
                    box = modal->frameGeometry().center();
                    poll->stop();
                    QTest::keyClick(modal, Qt::Key_Escape);
                }
            });
            poll->start(10);
        };
        QCOMPARE(runProgram(dir.path()), 1);
        QVERIFY2((box - middle).manhattanLength() <= 4, qPrintable(QString("%1,%2 against %3,%4")
                                                                       .arg(box.x())
                                                                       .arg(box.y())
                                                                       .arg(middle.x())
                                                                       .arg(middle.y())));
    }

    // Without a display it says so and ends with 1 before the toolkit starts, which would abort.
    void noDisplayEndsWithStatusOne() {
        QTemporaryDir dir;
        writeFile(dir.filePath("words.txt"), "quiz\r\n");
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        qunsetenv("QT_QPA_PLATFORM");
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        bool started = false;
        whenStarted = [&] { started = true; };
        const int status = runProgram(dir.path());
        qputenv("QT_QPA_PLATFORM", platform);
        QCOMPARE(status, 1);
        QVERIFY(!started);
        QVERIFY(QCoreApplication::instance() == nullptr);
    }
};

QTEST_APPLESS_MAIN(TestStartUp)
#include "tst_startup.moc"
