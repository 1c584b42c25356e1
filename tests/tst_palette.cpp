// The board in the desktop's palette: a light palette keeps the board as it has always been, a
// dark one gets a dark board with its pictures drawn for it, every letter and line standing at
// 3:1 or better on it; the board follows a palette changed while the game runs, and PLAY AGAIN
// keeps room around its caption in either.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <map>

#include "board.h"
#include "pictures/frmimages.h"

namespace {

QImage shotOf(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A palette for the whole application while it lives, as a desktop's theme sets it.
class Palette {
public:
    explicit Palette(const QPalette& palette) : before_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~Palette() { QApplication::setPalette(before_); }
    Palette(const Palette&) = delete;
    Palette& operator=(const Palette&) = delete;

private:
    QPalette before_;
};

// The colour of the board: what lies right of PLAY AGAIN, beyond every control.
QColor boardIn(const QImage& shot) { return shot.pixelColor(shot.width() - 2, shot.height() - 2); }

}  // namespace

class TestPalette : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A light palette, the style's own or one a desktop sets, leaves the first board pixel for
    // pixel as it has always been; a dark one gives a board of its own window colour, darkened
    // where it is too light for the letters drawn for a dark board, and of its hue.
    void boardFollowsThePalette_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QColor>("board");  // invalid: the first board's reference picture
        QTest::newRow("the style's light palette")
            << QApplication::style()->standardPalette() << QColor();
        QPalette tinted = QApplication::style()->standardPalette();
        tinted.setColor(QPalette::Window, QColor(226, 232, 240));
        QTest::newRow("a tinted light palette") << tinted << QColor();
        QTest::newRow("dark grey") << darkPalette() << QColor(53, 53, 53);
        QTest::newRow("nearly black") << darkPalette(QColor(34, 32, 32)) << QColor(34, 32, 32);
        QTest::newRow("a light slate, for a dark palette")
            << darkPalette(QColor(84, 90, 120)) << QColor();
    }

    void boardFollowsThePalette() {
        QFETCH(QPalette, palette);
        QFETCH(QColor, board);
        const Palette theme(palette);
        GameFixture fixture("sphinx\r\n");
        QVERIFY(fixture.showGame());
        const QImage shot = shotOf(fixture.window());
        const QColor seen = boardIn(shot);
        if (board.isValid()) {
            QCOMPARE(seen, board);
        } else if (luminance(palette.color(QPalette::Window)) >
                   luminance(palette.color(QPalette::WindowText))) {
            const QImage expected(SCRIVLET_REFERENCE_DIR "/first-board-sphinx.png");
            QCOMPARE(shot, expected.convertToFormat(QImage::Format_RGB32));
        } else {
            QVERIFY2(luminance(seen) <= 0.04, qPrintable(seen.name()));
            QVERIFY(luminance(seen) > 0.03);  // no darker than it must be
            QVERIFY(seen.blue() > seen.green() && seen.green() > seen.red());
        }
    }

    // Every letter on its button and uncovered on a tile, the tiles' lines and the gallows' lines
    // stand at 3:1 or better against the board, at the board's own size and zoomed, in a light
    // and in a dark palette.
    void contrastOnTheBoard_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("window");
        QTest::newRow("light") << false << QSize(427, 169);
        QTest::newRow("light, twice the size") << false << QSize(854, 338);
        QTest::newRow("dark") << true << QSize(427, 169);
        QTest::newRow("dark, twice the size") << true << QSize(854, 338);
        QTest::newRow("dark, three times the size") << true << QSize(1281, 507);
    }

    void contrastOnTheBoard() {
        QFETCH(bool, dark);
        QFETCH(QSize, window);
        const Palette theme(dark ? darkPalette() : QApplication::style()->standardPalette());
        GameFixture fixture("abcdefghijklm\r\n");
        QVERIFY(fixture.showGame());
        fixture.window()->resize(window);
        play(fixture, "ABCDEFZ");  // six tiles uncovered, and the head on the gallows
        QImage shot = shotOf(fixture.window());
        const QColor board = boardIn(shot);
        QCOMPARE(luminance(board) < 0.1, dark);
        std::map<QString, double> lowest;
        const auto measure = [&](const QString& what, QColor ink) {
            const double ratio = contrast(ink, board);
            lowest[what] = std::min(lowest.count(what) ? lowest[what] : 21.0, ratio);
            QVERIFY2(ratio >= 3, qPrintable(QString("%1: %2:1").arg(what).arg(ratio)));
        };
        for (int k = 0; k < 26; ++k) {
            if (fixture.letterButton(k)->isVisible()) {
                measure("letters", strokes(shot, fixture.letterButton(k)->geometry(), board));
            }
        }
        for (int i = 0; i < 6; ++i) {
            measure("uncovered letters", strokes(shot, fixture.tile(i)->geometry(), board));
        }
        // A blank tile's line along its foot, and its face: the line marks the tile.
        const QRect blank = fixture.tile(6)->geometry();
        measure("tiles' lines", shot.pixelColor(blank.center().x(), blank.bottom()));
        // The gallows' post, beside the beam, on the panel that stands on the board.
        const QRect gallows = fixture.gallows()->geometry();
        const double scale = fixture.game().window().scale();
        const QColor post =
            shot.pixelColor(gallows.left() + int(11 * scale), gallows.top() + int(100 * scale));
        measure("the gallows' lines", post);
        const QColor panel =
            shot.pixelColor(gallows.left() + int(40 * scale), gallows.top() + int(100 * scale));
        QVERIFY(contrast(post, panel) >= 3);
        for (const auto& [what, ratio] : lowest) {
            qInfo("%s: %.2f:1 at the lowest", qPrintable(what), ratio);
        }
    }

    // A palette changed while the game runs, as a desktop switching to its dark theme does: the
    // board and its pictures follow at once, and back again to the very same first board.
    void followsAPaletteChangedWhileItRuns() {
        const Palette theme(QApplication::style()->standardPalette());
        GameFixture fixture("sphinx\r\n");
        QVERIFY(fixture.showGame());
        const QImage light = shotOf(fixture.window());
        const QImage reference(SCRIVLET_REFERENCE_DIR "/first-board-sphinx.png");
        QCOMPARE(light, reference.convertToFormat(QImage::Format_RGB32));

        QApplication::setPalette(darkPalette());
        QCoreApplication::processEvents();
        const QImage dark = shotOf(fixture.window());
        QCOMPARE(boardIn(dark), QColor(53, 53, 53));
        // The letters drawn for the dark board, lighter than the board, and the gallows' panel.
        const QRect a = fixture.letterButton(0)->geometry();
        QVERIFY(luminance(strokes(dark, a, boardIn(dark))) >
                luminance(strokes(light, a, boardIn(light))));
        const QRect gallows = fixture.gallows()->geometry();
        QVERIFY(luminance(dark.pixelColor(gallows.left() + 40, gallows.top() + 100)) < 0.03);

        QApplication::setPalette(QApplication::style()->standardPalette());
        QCoreApplication::processEvents();
        QCOMPARE(shotOf(fixture.window()), reference.convertToFormat(QImage::Format_RGB32));
    }

    // PLAY AGAIN's caption has room around it on the button's face, in either palette, with the
    // desktop's font and with the larger one a desktop theme may set, at the board's own size and
    // zoomed: on either side at least half the caption's height clear beyond the button's frame,
    // and above and below it the frame clear.
    void playAgainHasRoomAroundItsCaption_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<double>("points");  // 0: the desktop's own font
        QTest::addColumn<QSize>("window");
        for (bool dark : {false, true}) {
            for (double points : {0.0, 12.0, 16.0}) {
                for (QSize window : {QSize(427, 169), QSize(854, 338)}) {
                    QTest::addRow(
                        "%s, %s, %dx%d", dark ? "dark" : "light",
                        points > 0 ? qPrintable(QString("%1 pt").arg(points)) : "desktop font",
                        window.width(), window.height())
                        << dark << points << window;
                }
            }
        }
    }

    void playAgainHasRoomAroundItsCaption() {
        QFETCH(bool, dark);
        QFETCH(double, points);
        QFETCH(QSize, window);
        const Palette theme(dark ? darkPalette() : QApplication::style()->standardPalette());
        const QFont before = QApplication::font();
        const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        if (points > 0) {
            QFont font = before;
            font.setPointSizeF(points);
            QApplication::setFont(font);
        }
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.showGame());
        fixture.window()->resize(window);
        play(fixture, "OX");
        auto* again = qobject_cast<QPushButton*>(fixture.again());
        QVERIFY(again->isVisible());
        const QImage button = shotOf(again);
        // The face: the most common colour inside the frame.
        constexpr int kFrame = 3;
        const QRect inside = button.rect().adjusted(kFrame, kFrame, -kFrame, -kFrame);
        const QColor face = mostCommon(button, inside);
        // The caption: whatever on the face stands out from it.
        QRect caption;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (difference(button.pixelColor(x, y), face) > 90) {
                    caption |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY(!caption.isEmpty());
        const int room = caption.height() / 2 + kFrame;
        const QString where = QString("caption %1,%2 %3x%4 on a button of %5x%6")
                                  .arg(caption.x())
                                  .arg(caption.y())
                                  .arg(caption.width())
                                  .arg(caption.height())
                                  .arg(button.width())
                                  .arg(button.height());
        QVERIFY2(caption.left() >= room && button.width() - 1 - caption.right() >= room,
                 qPrintable(where));
        QVERIFY2(caption.top() > kFrame && button.height() - 1 - caption.bottom() > kFrame,
                 qPrintable(where));
        // And it reads on its face.
        QVERIFY(contrast(strokes(button, caption, face, true), face) >= 4.5);
    }
};

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
