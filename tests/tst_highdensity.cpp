// On a screen of twice the density, tiles and letters are drawn from the artwork drawn at twice
// its size. Run with QT_SCALE_FACTOR=2.
#include <QPainter>
#include <QScreen>
#include <QTest>

#include "board.h"
#include "pictures/frmimages.h"

namespace {

// Where a picture can be drawn from into a control of the board.
enum class Source {
    TwiceTheSize,  // the artwork drawn at twice its size, each pixel the average of its share
    OwnSize,       // the artwork at its own size, smoothed up to the screen's pixels
    LogicalCopy,   // a copy at the control's size in the board's pixels, smoothed up from there
};

// The artwork drawn into size device pixels over background, from source.
QImage drawn(const platform::Picture& art, QSize size, QColor background, Source source) {
    QImage out(size, QImage::Format_RGB32);
    out.fill(background);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage image =
        source == Source::TwiceTheSize
            ? art.image(2).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        : source == Source::OwnSize
            ? art.image()
            : art.image().scaled(size / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(QRect(QPoint(), size), image);
    return out;
}

}  // namespace

class TestHighDensity : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lettersAndTilesAreDrawnFromTheArtworkAtTwiceItsSize() {
        GameFixture fixture("sphinx\r\n");
        QVERIFY(fixture.showGame());
        QCOMPARE(fixture.window()->devicePixelRatio(), 2.0);
        fixture.click('S');
        const QImage shot = fixture.window()->grab().toImage();
        QCOMPARE(shot.size(), fixture.window()->size() * 2);
        const QColor background = shot.pixelColor(2 * 300, 2 * 120);

        const auto check = [&](QWidget* control, const platform::Picture& art, const char* what) {
            const QRect r = control->geometry();
            const QImage seen = shot.copy(QRect(r.topLeft() * 2, r.size() * 2));
            const auto from = [&](Source source) {
                return distance(seen, drawn(art, seen.size(), background, source));
            };
            const double twice = from(Source::TwiceTheSize);
            const double other = std::min(from(Source::OwnSize), from(Source::LogicalCopy));
            QVERIFY2(twice < other / 2,
                     qPrintable(QString("%1: %2 against %3").arg(what).arg(twice).arg(other)));
        };
        for (int k = 0; k < 26; ++k) {
            if (fixture.letterButton(k)->isVisible()) {
                check(fixture.letterButton(k), frmImages::store().picLet(k), "letter button");
            }
        }
        check(fixture.tile(0), frmImages::store().picLet('S' - 'A'), "uncovered tile");
        check(fixture.tile(1), frmImages::store().picBlank(), "blank tile");
    }

    // At twice the density the offscreen screen is 400 points wide, too narrow for the window:
    // it takes what the screen holds, frame and all, and the board zooms out to fit it.
    void windowKeepsToTheScreen() {
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.showGame());
        QWidget* window = fixture.window();
        const QRect free = window->screen()->availableGeometry();
        QVERIFY(free.width() < 427 && free.height() >= 169);
        const QRect frame = window->frameGeometry();
        const QRect place = window->geometry();
        QVERIFY(free.contains(frame));
        QCOMPARE(frame.width(), free.width());
        QCOMPARE(place.height(), 169);
        QCOMPARE(place.top(), 140);
        QCOMPARE(fixture.game().window().scale(), place.width() / 427.0);
        QVERIFY(window->rect().contains(fixture.again()->geometry()));
        QVERIFY(window->rect().contains(fixture.letterButton(12)->geometry()));
    }
};

QTEST_MAIN(TestHighDensity)
#include "tst_highdensity.moc"
