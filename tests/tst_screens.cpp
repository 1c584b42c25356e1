// The game on a desktop of two screens side by side.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "board.h"
#include "platform/messagebox.h"

class TestScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A box opens on the screen the game's window is on, not on the first one.
    void boxOpensOnTheWindowsScreen() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QScreen* right = screens.at(1);
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.showGame());
        fixture.window()->move(right->availableGeometry().topLeft() + QPoint(60, 80));
        QTRY_COMPARE(fixture.window()->screen(), right);
        QRect box;
        platform::setMessageHook({});
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (shown != nullptr && QTest::qWaitForWindowExposed(shown)) {
                QCoreApplication::processEvents();  // where it is once placed
                box = shown->frameGeometry();
                QTest::keyClick(shown, Qt::Key_Return);
            }
        });
        answer.start(0);
        play(fixture, "OX");
        QVERIFY(!box.isEmpty());
        QVERIFY2(right->availableGeometry().contains(box),
                 qPrintable(QString("the box is at %1,%2").arg(box.x()).arg(box.y())));
    }

    // The window reopens at the size and place the player left it, on the screen it was on, the
    // board zoomed to that size; the record keeps it.
    void windowComesBackAsLeft() {
        QScreen* right = QGuiApplication::screens().at(1);
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.showGame());
        QWidget* window = fixture.window();
        const QRect left(right->availableGeometry().topLeft() + QPoint(40, 60), QSize(640, 254));
        window->setGeometry(left);
        QTRY_COMPARE(window->geometry(), left);
        const double scale = fixture.game().window().scale();
        QVERIFY(scale > 1.4);
        window->close();
        fixture.game().recordNow().waitForSaves();
        QVERIFY(QSettings(fixture.recordPath(), QSettings::IniFormat).contains("scrivlet/window"));

        fixture.restart();
        QVERIFY(fixture.showGame());
        QCOMPARE(fixture.window()->geometry(), left);
        QCOMPARE(fixture.window()->screen(), right);
        QCOMPARE(fixture.game().window().scale(), scale);

        // Smaller than the board's own size too: it is not widened back to that.
        const QRect small(left.topLeft(), QSize(320, 127));
        fixture.window()->setGeometry(small);
        QTRY_COMPARE(fixture.window()->geometry(), small);
        fixture.window()->close();
        fixture.game().recordNow().waitForSaves();
        fixture.restart();
        QVERIFY(fixture.showGame());
        QCOMPARE(fixture.window()->geometry(), small);
        QVERIFY(fixture.game().window().scale() < 0.8);
    }

    // The size the player gives the window is the one it opens at, start after start, with a
    // board of 33 letters (Cyrillic), wider than the board's own size, as with one of 26; the
    // board keeps its scale. The list is named on the command line at every start.
    void sizeStaysThePlayersAtEveryStart_data() {
        QTest::addColumn<QString>("list");  // a file, or the words of one
        QTest::newRow("English") << "ox";
        QTest::newRow("Russian") << "Ёжик";
        QTest::newRow("Ukrainian, Debian's wukrainian") << "/usr/share/dict/ukrainian";
    }

    void sizeStaysThePlayersAtEveryStart() {
        QFETCH(QString, list);
        QTemporaryDir dir;
        QString path = list;
        if (!list.startsWith('/')) {
            path = dir.filePath("list.txt");
            writeFile(path, list.toUtf8() + "\n");
        }
        QVERIFY2(QFile::exists(path), "needs Debian's wukrainian (scripts/deps test)");
        GameFixture fixture("ox\r\n", {0.0}, path.toStdString());
        QVERIFY(fixture.showGame());
        const QRect chosen(
            QGuiApplication::screens().at(0)->availableGeometry().topLeft() + QPoint(40, 60),
            QSize(900, 400));
        fixture.window()->setGeometry(chosen);
        QTRY_COMPARE(fixture.window()->geometry(), chosen);
        const double scale = fixture.game().window().scale();
        for (int start = 2; start <= 5; ++start) {
            fixture.window()->close();
            fixture.game().recordNow().waitForSaves();
            QCOMPARE(QSettings(fixture.recordPath(), QSettings::IniFormat)
                         .value("scrivlet/window")
                         .toString(),
                     QString("%1 %2 900 400").arg(chosen.x()).arg(chosen.y()));
            fixture.restart(path.toStdString());
            QVERIFY(fixture.showGame());
            QVERIFY2(fixture.window()->geometry() == chosen,
                     qPrintable(QString("start %1: %2 x %3")
                                    .arg(start)
                                    .arg(fixture.window()->width())
                                    .arg(fixture.window()->height())));
            QCOMPARE(fixture.game().window().scale(), scale);
        }
    }

    // A box naming a file deep in folders, a path with no space to break it longer than the
    // screen is wide, stays on the window's screen with every line of its text inside it: the
    // path breaks after its slashes. At the board's own size, and zoomed, where the box's text
    // grows with the board.
    void boxOfALongPathStaysWhole_data() {
        QTest::addColumn<QSize>("window");
        QTest::newRow("the board's own size") << QSize();
        QTest::newRow("zoomed twice") << QSize(854, 338);
    }

    void boxOfALongPathStaysWhole() {
        QFETCH(QSize, window);
        QScreen* right = QGuiApplication::screens().at(1);
        QTemporaryDir dir;
        const QString path = dir.path() + "/" +
                             QString("afolderwithalongnameforitswords/").repeated(8) + "words.txt";
        writeFile(path, "ox\r\n");
        GameFixture fixture("ox\r\n", {0.0}, path.toStdString());
        QVERIFY(fixture.showGame());
        fixture.window()->move(right->availableGeometry().topLeft() + QPoint(20, 40));
        QTRY_COMPARE(fixture.window()->screen(), right);
        if (window.isValid()) {
            fixture.window()->resize(window);
            QTRY_COMPARE(fixture.window()->size(), window);
        }
        win(fixture);
        QFile::remove(path);
        QString text;
        QRect box;
        int overrun = -1;
        bool inside = false;
        platform::setMessageHook({});
        {
            ModalAnswerer answerer({[&](QWidget* modal) {
                auto* shown = qobject_cast<QMessageBox*>(modal);
                QVERIFY(shown != nullptr);
                QCoreApplication::processEvents();  // where it is once placed
                auto* label = shown->findChild<QLabel*>("qt_msgbox_label");
                text = label->text();
                box = shown->frameGeometry();
                overrun = textOverrun(label);
                inside = shown->contentsRect().contains(label->geometry());
                QTest::keyClick(shown, Qt::Key_Return);
            }});
            fixture.clickAgain();
            QCOMPARE(answerer.answered, 1);
        }
        QVERIFY2(text.startsWith("Cannot read the word list"), qPrintable(text));
        QVERIFY(QFontMetrics(QApplication::font()).horizontalAdvance(path) >
                right->availableGeometry().width());
        QVERIFY2(right->availableGeometry().contains(box),
                 qPrintable(QString("the box is %1 x %2 at %3,%4")
                                .arg(box.width())
                                .arg(box.height())
                                .arg(box.x())
                                .arg(box.y())));
        QVERIFY(inside);
        QVERIFY2(overrun == 0,
                 qPrintable(QString("a line runs %1 pixels past the box's text").arg(overrun)));
    }

    // A maximized window comes back maximized, and to the size it had before when unmaximized.
    void maximizedComesBackMaximized() {
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.showGame());
        const QRect normal = fixture.window()->geometry();
        fixture.window()->showMaximized();
        QTRY_VERIFY(fixture.window()->isMaximized());
        fixture.window()->close();
        fixture.game().recordNow().waitForSaves();

        fixture.restart();
        QVERIFY(fixture.showGame());
        QTRY_VERIFY(fixture.window()->isMaximized());
        fixture.window()->showNormal();
        QTRY_COMPARE(fixture.window()->geometry(), normal);
    }

    // A size and place that no screen present now holds whole (a screen gone) is not restored:
    // the window opens where a first start puts it.
    void placeOffTheScreensIsNotRestored() {
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.showGame());
        const QRect first = fixture.window()->geometry();
        fixture.window()->close();
        fixture.game().recordNow().waitForSaves();
        for (const char* place : {"5000 4000 640 254", "100 100 5000 254", "100 100 10 10",
                                  "left top 640 254", "100 100 640 254 tiny"}) {
            QSettings(fixture.recordPath(), QSettings::IniFormat)
                .setValue("scrivlet/window", place);
            fixture.restart();
            QVERIFY(fixture.showGame());
            QVERIFY2(fixture.window()->geometry() == first, place);
            QCOMPARE(fixture.game().window().scale(), 1.0);
            fixture.window()->close();
            fixture.game().recordNow().waitForSaves();
        }
    }

    // A window widened for a long word stays inside the free area of the screen it is on.
    void widenedWindowStaysOnItsScreen() {
        QScreen* right = QGuiApplication::screens().at(1);
        const QRect free = right->availableGeometry();
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.showGame());
        QWidget* window = fixture.window();
        window->move(free.right() - window->frameGeometry().width() - 20, free.top() + 80);
        QTRY_COMPARE(window->screen(), right);
        const int before = window->width();
        fixture.writeWords("abcdefghijklmnopqrstuvwxyz\r\n");
        play(fixture, "OX");
        fixture.clickAgain();
        QVERIFY(window->width() > before);
        QVERIFY2(free.contains(window->frameGeometry()),
                 qPrintable(QString("%1x%2 at %3,%4")
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())));
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
