// The game on a desktop whose panel takes the bottom of the screen: a real X server, where the
// window manager (openbox) keeps that part of the screen free of windows and tells the free area
// that is left. Run at the scale factor QT_SCALE_FACTOR gives.
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QWindow>

#include "board.h"

namespace {

// The window's frame once the window manager has framed it and left it where it is: the same for
// a third of a second. Asked of the window, not the widget, which keeps the first frame it heard
// of: on a busy machine, one not drawn yet.
QRect settledFrame(QWidget* window) {
    QRect frame, before;
    int same = 0;
    for (int i = 0; i < 200 && same < 6; ++i) {
        QTest::qWait(50);
        before = frame;
        frame = window->windowHandle()->frameGeometry();
        const bool framed = frame != window->geometry() && frame.contains(window->geometry());
        same = framed && frame == before ? same + 1 : 0;
    }
    return same >= 6 ? frame : QRect();
}

QString text(QRect r) {
    return QString("%1 x %2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

}  // namespace

class TestFreeArea : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        qInfo("screen %s, free %s", qPrintable(text(screen)), qPrintable(text(free)));
        QVERIFY2(free.height() < screen.height(), "needs a panel: run by tests/CMakeLists.txt");
    }

    // The window opens where it would on a screen with no panel, or higher where that would put
    // part of it behind the panel: moved up just enough for its frame to lie on the free area,
    // no further, and narrowed only where the screen is too narrow for it. A place left at the
    // last run with the window's area just above the panel, its frame's lower edge on it,
    // moves the same way.
    void windowStaysAboveThePanel_data() {
        QTest::addColumn<QString>("place");  // the place the record holds; none, a first start
        QTest::newRow("a first start") << QString();
        QTest::newRow("a place left just above the panel") << QString("low");
    }

    void windowStaysAboveThePanel() {
        QFETCH(QString, place);
        GameFixture fixture("ox\r\n");
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(fixture.showGame());
        if (!place.isEmpty()) {
            fixture.window()->close();
            fixture.game().recordNow().waitForSaves();
            const int top = free.bottom() + 1 - 169;
            QSettings(fixture.recordPath(), QSettings::IniFormat)
                .setValue("scrivlet/window", QString("60 %1 427 169").arg(top));
            fixture.restart();
            QVERIFY(fixture.showGame());
        }
        QWidget* window = fixture.window();
        const QRect frame = settledFrame(window);
        QVERIFY2(!frame.isEmpty(), "the window was never framed");
        QVERIFY2(free.contains(frame),
                 qPrintable(QString("the frame, %1, lies partly outside the free area, %2")
                                .arg(text(frame), text(free))));
        // Where it would have lain below the free area, its frame now ends at its bottom.
        const int wouldEnd = (place.isEmpty() ? 140 : free.bottom() + 1 - 169) + 169 +
                             (frame.bottom() - window->geometry().bottom());
        QVERIFY2(wouldEnd > free.bottom(), "the panel must be tall enough to be in the way");
        QCOMPARE(frame.bottom(), free.bottom());
        QCOMPARE(window->height(), 169);
        // Narrowed only where the screen holds no wider a frame.
        QCOMPARE(frame.width(), std::min(free.width(), 427 + frame.width() - window->width()));
        QVERIFY(window->rect().contains(fixture.again()->geometry()));
        QVERIFY(window->rect().contains(fixture.letterButton(25)->geometry()));
    }
};

QTEST_MAIN(TestFreeArea)
#include "tst_freearea.moc"
