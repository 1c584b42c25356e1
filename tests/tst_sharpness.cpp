// Pictures at the screen's own resolution: on a screen of two or three device pixels to a pixel,
// and on a board zoomed to two or three times its size, a line of the gallows and the edge of a
// letter are as sharp as the screen's pixels, not the artwork's pixels enlarged; and only the
// artwork a board shows is decoded. Run with QT_SCALE_FACTOR=1, 2 and 3, on a screen with room
// for the board at three times its size.
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "board.h"
#include "pictures/frmimages.h"

namespace {

// The board's own size, in pixels at scale 1.
constexpr int kBoardWidth = 427;
constexpr int kBoardHeight = 169;

bool ink(QRgb p) { return p == qRgb(0, 0, 0); }
bool paper(QRgb p) { return p == qRgb(255, 255, 255); }

// A letter's red, whole: every shade of the letters' art has less than 110 of green and blue,
// and so has any mix of them; a pixel that is partly the ground has more.
bool red(QColor c) { return c.green() < 110 && c.blue() < 110 && c.red() > c.green() + 60; }

// The picture drawn into size device pixels over ground, from its artwork at times its size,
// each pixel the average of its share; with times 1, smoothed up from its own size.
QImage drawn(const platform::Picture& art, int times, QSize size, QColor ground) {
    QImage out(size, QImage::Format_RGB32);
    out.fill(ground);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(), size),
                      times == 1 ? art.image()
                                 : art.image(times).scaled(size, Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation));
    return out;
}

}  // namespace

class TestSharpness : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The first board decodes only the rendition it shows, the one for its screen: the
    // letters, the blank tile and the empty gallows. (First of the suite, before any other
    // board has asked the store for more.)
    void firstBoardDecodesOnlyWhatItShows() {
        GameFixture fixture("sphinx\r\n");
        QVERIFY(fixture.showGame());
        fixture.window()->grab();
        const int shown = int(fixture.window()->devicePixelRatioF());
        QCOMPARE(fixture.game().window().scale(), 1.0);
        const auto onlyShown = [shown](const platform::Picture& picture, bool used) {
            for (int times = 1; times <= platform::Picture::kLargest; ++times) {
                if (picture.decoded(times, platform::Ground::Light) != (used && times == shown) ||
                    picture.decoded(times, platform::Ground::Dark)) {
                    return false;
                }
            }
            return true;
        };
        QVERIFY(onlyShown(frmImages::store().picBlank(), true));
        for (int k = 0; k < 26; ++k) {
            QVERIFY(onlyShown(frmImages::store().picLet(k), true));
        }
        for (int s = 0; s < frmImages::kStages; ++s) {
            QVERIFY(onlyShown(frmImages::store().picHang(s), s == 0));
        }
    }

    // Every board at two or three device pixels to each of its own that this screen can show:
    // at the board's own size, or zoomed to get there.
    void sharpAtTheScreensPixels_data() {
        QTest::addColumn<int>("density");
        QTest::addColumn<double>("zoom");
        const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        for (int density : {2, 3}) {
            if (density >= ratio) {
                QTest::addRow("%d device pixels a pixel, zoom %g", density, density / ratio)
                    << density << density / ratio;
            }
        }
    }

    void sharpAtTheScreensPixels() {
        QFETCH(int, density);
        QFETCH(double, zoom);
        GameFixture fixture("sphinx\r\n");
        QVERIFY(fixture.showGame());
        QWidget* window = fixture.window();
        const double ratio = window->devicePixelRatioF();
        fixture.click('S');
        fixture.click('Z');  // a miss: the head shows
        window->resize(int(std::ceil(kBoardWidth * zoom)), int(std::ceil(kBoardHeight * zoom)));
        QCoreApplication::processEvents();
        QVERIFY(std::abs(fixture.game().window().scale() * ratio - density) < 0.01);
        const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), window->size() * ratio);
        const int d = density;

        // The gallows, pixel for pixel from the artwork drawn at that density.
        const QPoint at = fixture.gallows()->geometry().topLeft() * ratio;
        const auto pixel = [&](int x, int y) { return shot.pixel(at.x() + x, at.y() + y); };
        // Across the post (the artwork's columns 10 and 11): white, then exactly two of the
        // artwork's pixels of black, then white, with no grey at either edge.
        const int row = 100 * d;
        int left = -1, width = 0;
        for (int x = 0; x < 20 * d; ++x) {
            const QRgb p = pixel(x, row);
            QVERIFY2(ink(p) || paper(p), qPrintable(QString("post, %1 across").arg(x)));
            if (ink(p)) {
                left = left < 0 ? x : left;
                ++width;
            }
        }
        QCOMPARE(left, 10 * d);
        QCOMPARE(width, 2 * d);
        // The head's outline: only black and white, and its curve steps by the screen's
        // pixels, so that many blocks of d by d pixels hold both; in the artwork at its own
        // size enlarged, every such block would be of one colour.
        int mixed = 0, inked = 0;
        for (int by = 17; by <= 41; ++by) {
            for (int bx = 73; bx <= 96; ++bx) {
                int black = 0;
                for (int y = by * d; y < (by + 1) * d; ++y) {
                    for (int x = bx * d; x < (bx + 1) * d; ++x) {
                        QVERIFY(ink(pixel(x, y)) || paper(pixel(x, y)));
                        black += ink(pixel(x, y)) ? 1 : 0;
                    }
                }
                inked += black > 0 ? 1 : 0;
                mixed += black > 0 && black < d * d ? 1 : 0;
            }
        }
        QVERIFY2(mixed * 4 >= inked, qPrintable(QString("%1 of %2").arg(mixed).arg(inked)));

        // Letters on their buttons, and uncovered on a tile: from the ground to the red within
        // one device pixel, all round, and drawn from the artwork drawn at that density rather
        // than from the artwork at its own size.
        const QColor ground = shot.pixelColor(shot.width() - 2, shot.height() - 2);
        const auto sharpLetter = [&](QWidget* control, const platform::Picture& art) {
            const QRect r(control->geometry().topLeft() * ratio, control->size() * ratio);
            const QImage seen = shot.copy(r);
            // A pixel of a letter's edge, neither the ground nor the red, lies between the two:
            // among its eight neighbours are both. A blurred edge has pixels between the ground
            // and the red that touch only other such pixels; so, in letters squeezed into their
            // buttons (H, M, W), have the gaps narrower than a pixel, one edge pixel in 12.
            int edge = 0, blurred = 0;
            const auto plain = [&](int x, int y, bool wantRed) {
                if (!seen.rect().contains(x, y)) {
                    return !wantRed;  // outside the control: the ground
                }
                const QColor c = seen.pixelColor(x, y);
                return wantRed ? red(c) : c == ground;
            };
            for (int y = 0; y < seen.height(); ++y) {
                for (int x = 0; x < seen.width(); ++x) {
                    if (plain(x, y, true) || plain(x, y, false)) {
                        continue;
                    }
                    ++edge;
                    bool byGround = false, byRed = false;
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            byGround = byGround || plain(x + dx, y + dy, false);
                            byRed = byRed || plain(x + dx, y + dy, true);
                        }
                    }
                    blurred += byGround && byRed ? 0 : 1;
                }
            }
            QVERIFY2(blurred * 10 <= edge, qPrintable(QString("%1: %2 of %3 edge pixels blurred")
                                                          .arg(control->objectName())
                                                          .arg(blurred)
                                                          .arg(edge)));
            const double fromItsDensity = distance(seen, drawn(art, d, seen.size(), ground));
            const double fromOwnSize = distance(seen, drawn(art, 1, seen.size(), ground));
            QVERIFY2(fromItsDensity < fromOwnSize / 2, qPrintable(QString("%1: %2 against %3")
                                                                      .arg(control->objectName())
                                                                      .arg(fromItsDensity)
                                                                      .arg(fromOwnSize)));
        };
        for (int k = 0; k < 26; ++k) {
            if (fixture.letterButton(k)->isVisible()) {
                sharpLetter(fixture.letterButton(k), frmImages::store().picLet(k));
            }
        }
        sharpLetter(fixture.tile(0), frmImages::store().picLet('S' - 'A'));
    }
};

QTEST_MAIN(TestSharpness)
#include "tst_sharpness.moc"
