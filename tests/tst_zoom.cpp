// The board zooms with its window, keeps its letters legible in any palette, shows every tile of
// a long word and dims what a finished game leaves.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>

#include "board.h"
#include "game/wordlistfile.h"
#include "pictures/frmimages.h"
#include "platform/messagebox.h"

namespace {

// The board's own size, in pixels at scale 1.
constexpr int kBoardWidth = 427;
constexpr int kBoardHeight = 169;

QImage shotOf(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void resizeTo(GameFixture& fixture, QSize size) {
    fixture.window()->resize(size);
    QCoreApplication::processEvents();
}

double scaleOf(const GameFixture& fixture) { return fixture.game().window().scale(); }

// Where the board's corner lies in the window: where the gallows, at its left edge 8 pixels down,
// puts it.
QPoint cornerOf(const GameFixture& fixture) {
    return fixture.gallows()->geometry().topLeft() -
           QPoint(0, int(std::lround(8 * scaleOf(fixture))));
}

// A place on the first board (at scale 1) as it should lie at scale, the board's corner at
// corner: each edge within half a pixel of where the scale puts it.
bool scaledFrom(QRect atOne, QRect seen, double scale, QPoint corner = {}) {
    seen.translate(-corner);
    const auto near = [scale](int one, int now) {
        return std::abs(one * scale - now) <= 0.5 + 1e-9;
    };
    return near(atOne.left(), seen.left()) && near(atOne.top(), seen.top()) &&
           near(atOne.left() + atOne.width(), seen.left() + seen.width()) &&
           near(atOne.top() + atOne.height(), seen.top() + seen.height());
}

// How a picture looks drawn into size pixels, on ground, straight from the artwork drawn for a
// board at scale: its own size up to 1, twice it up to 2, three times beyond. The artwork at its
// own size is drawn by the painter, as the screen would; a larger one is scaled with each pixel
// the average of its share.
QImage drawnFromArt(const platform::Picture& art, QSize size, QColor ground, double scale) {
    const int times = scale <= 1 ? 1 : scale <= 2 ? 2 : 3;
    QImage out(size, QImage::Format_RGB32);
    out.fill(ground);
    QPainter painter(&out);
    if (times == 1) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(), size), art.image());
    } else {
        painter.drawImage(QPoint(), art.image(times).scaled(size, Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation));
    }
    return out;
}

double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            sum += difference(a.pixelColor(x, y), b.pixelColor(x, y));
        }
    }
    return sum / (a.width() * a.height());
}

// Opens the game's next message box for real and, once it is up, runs look on it and answers it.
class RealBox {
public:
    explicit RealBox(std::function<void(QMessageBox*)> look) {
        platform::setMessageHook({});
        QObject::connect(&timer_, &QTimer::timeout, [this, look = std::move(look)] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && QTest::qWaitForWindowExposed(box)) {
                look(box);
                ++answered;
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        timer_.start(0);
    }
    int answered = 0;

private:
    QTimer timer_;
};

}  // namespace

class TestZoom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The first board at its opening size is what it has always been, pixel for pixel, and
    // PLAY AGAIN brings back the very same board. With SCRIVLET_WRITE_REFERENCE set, the
    // pictures are written instead (after a deliberate change of the board's looks).
    void firstBoardUnchanged_data() {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<bool>("afterAGame");
        QTest::newRow("sphinx") << QByteArray("sphinx") << false;
        QTest::newRow("15 letters") << QByteArray("abcdefghijklmno") << false;
        QTest::newRow("sphinx after a game and PLAY AGAIN") << QByteArray("sphinx") << true;
    }

    void firstBoardUnchanged() {
        QFETCH(QByteArray, word);
        QFETCH(bool, afterAGame);
        GameFixture fixture(word + "\r\n");
        QVERIFY(fixture.showGame());
        if (afterAGame) {
            play(fixture, "SPHZ");
            win(fixture);
            fixture.clickAgain();
        }
        const QImage shot = shotOf(fixture.window());
        const QString reference =
            QString(SCRIVLET_REFERENCE_DIR "/first-board-%1.png").arg(QString(word));
        if (qEnvironmentVariableIsSet("SCRIVLET_WRITE_REFERENCE") && !afterAGame) {
            QVERIFY(shot.save(reference));
            return;
        }
        const QImage expected(reference);
        QVERIFY2(!expected.isNull(), qPrintable(reference));
        QCOMPARE(shot, expected.convertToFormat(QImage::Format_RGB32));
    }

    // One factor for both axes, the largest at which the board fits, from half size up; every
    // control keeps its place on the board, and letters are drawn from their full artwork, the
    // one drawn for the board's scale. The board lies in the middle of the room it leaves, across
    // or down: as much of it on either side, to a pixel. An empty size is the window maximized
    // on the screen.
    void zoomsWithTheWindow_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<double>("scale");
        QTest::newRow("own size") << QSize(427, 169) << 1.0;
        QTest::newRow("twice") << QSize(854, 338) << 2.0;
        QTest::newRow("three times") << QSize(1281, 507) << 3.0;
        QTest::newRow("one and a half") << QSize(641, 254) << 641.0 / 427;
        QTest::newRow("wide: the height decides") << QSize(1200, 200) << 200.0 / 169;
        QTest::newRow("tall: the width decides") << QSize(500, 600) << 500.0 / 427;
        // The smallest window holds the board at half size, rounded up to whole pixels.
        QTest::newRow("smaller than half: half") << QSize(100, 40) << 214.0 / 427;
        QTest::newRow("maximized") << QSize() << 0.0;
    }

    void zoomsWithTheWindow() {
        QFETCH(QSize, window);
        QFETCH(double, scale);
        GameFixture fixture("sphinx\r\n");
        QVERIFY(fixture.showGame());
        fixture.click('S');
        if (window.isValid()) {
            resizeTo(fixture, window);
        } else {
            fixture.window()->showMaximized();
            QTRY_VERIFY(fixture.window()->isMaximized());
            QCoreApplication::processEvents();
            const QSize room = fixture.window()->size();
            // Taller than the board at the width's scale: room to spare below it.
            QVERIFY(room.height() * kBoardWidth > 2 * kBoardHeight * room.width());
            scale =
                std::min(room.width() / double(kBoardWidth), room.height() / double(kBoardHeight));
        }
        QVERIFY(std::abs(scaleOf(fixture) - scale) < 1e-9);
        const QSize now = fixture.window()->size();
        QVERIFY(now.width() >= std::floor(kBoardWidth * scale) &&
                now.height() >= std::floor(kBoardHeight * scale));
        // The room the board leaves is shared out evenly on either side, to a pixel: none at
        // all where the board fills the window, as the first board does.
        const QPoint corner = cornerOf(fixture);
        const QSize boardSize(int(std::lround(kBoardWidth * scale)),
                              int(std::lround(kBoardHeight * scale)));
        const int right = now.width() - corner.x() - boardSize.width();
        const int below = now.height() - corner.y() - boardSize.height();
        QVERIFY2(corner.x() >= 0 && corner.y() >= 0 && std::abs(corner.x() - right) <= 1 &&
                     std::abs(corner.y() - below) <= 1,
                 qPrintable(QString("room left %1, right %2, above %3, below %4")
                                .arg(corner.x())
                                .arg(right)
                                .arg(corner.y())
                                .arg(below)));
        if (window == QSize(kBoardWidth, kBoardHeight)) {
            QCOMPARE(corner, QPoint(0, 0));
        }

        const auto check = [&](QWidget* control, QRect atOne) {
            QVERIFY2(scaledFrom(atOne, control->geometry(), scale, corner),
                     qPrintable(control->objectName()));
        };
        check(fixture.gallows(), QRect(0, 8, 121, 154));
        check(fixture.again(), QRect(320, 88, 97, 33));
        for (int i = 0; i < 6; ++i) {
            check(fixture.tile(i), tilePlace(i));
        }
        for (int k = 0; k < 26; ++k) {
            check(fixture.letterButton(k), buttonPlace(k));
        }

        const QImage shot = shotOf(fixture.window());
        const QColor board = shot.pixelColor(shot.width() - 2, shot.height() - 2);
        const auto drawnWhole = [&](QWidget* control, const platform::Picture& art) {
            const QImage seen = shot.copy(control->geometry());
            const double off =
                meanDifference(seen, drawnFromArt(art, seen.size(), board, scaleOf(fixture)));
            QVERIFY2(off < 1, qPrintable(QString("%1: %2").arg(control->objectName()).arg(off)));
        };
        drawnWhole(fixture.letterButton('Z' - 'A'), frmImages::store().picLet('Z' - 'A'));
        drawnWhole(fixture.tile(0), frmImages::store().picLet('S' - 'A'));
        drawnWhole(fixture.tile(1), frmImages::store().picBlank());
        // The gallows at the board's scale: the post (art x 10-11) black, beside it white.
        if (scale >= 1) {
            const int y = int((8 + 60) * scale) + corner.y();
            QCOMPARE(shot.pixelColor(int(11 * scale) + corner.x(), y), QColor(Qt::black));
            QCOMPARE(shot.pixelColor(int(30 * scale) + corner.x(), y), QColor(Qt::white));
            // Its right-hand part, beyond the box, stays cut off.
            QCOMPARE(
                shot.pixelColor(int(122 * scale) + 1 + corner.x(), int(80 * scale) + corner.y()),
                board);
        }
    }

    // A click lands on what the player sees there; keys and screen readers follow too.
    void clicksKeysAndReadersFollowTheScale() {
        GameFixture fixture("sphinx\r\n");
        QVERIFY(fixture.showGame());
        resizeTo(fixture, QSize(854, 338));
        QWidget* window = fixture.window();
        const auto clickAt = [&](QPoint where) {
            QWidget* under = window->childAt(where);
            QVERIFY(under != nullptr);
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(window, where));
        };
        // Where S is at twice the size; where it was at the board's own size is now the gallows.
        clickAt(buttonPlace('S' - 'A').center() * 2);
        QCOMPARE(fixture.board().tiles, QString("S_____"));
        QCOMPARE(window->childAt(buttonPlace('S' - 'A').center()), fixture.gallows());

        QAccessibleInterface* reader =
            QAccessible::queryAccessibleInterface(fixture.letterButton(25));
        QCOMPARE(reader->rect(), QRect(window->mapToGlobal(buttonPlace(25).topLeft() * 2),
                                       buttonPlace(25).size() * 2));

        resizeTo(fixture, QSize(641, 254));
        fixture.letterButton(1)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(fixture.letterButton(1), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), fixture.letterButton(2));
        QTest::keyClick(fixture.letterButton(2), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), fixture.letterButton(15));
    }

    // PLAY AGAIN's caption and the message boxes' texts grow with the board; on a board under
    // its own size the boxes keep the desktop's font, which is the smallest that reads well.
    // A desktop font may be set in points or in pixels.
    void textsScaleWithTheBoard_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<double>("least");  // of the board's size, for PLAY AGAIN to fit
        QTest::newRow("own size") << QSize(427, 169) << 1.0 << 0 << 0.6;
        QTest::newRow("twice") << QSize(854, 338) << 2.0 << 0 << 0.6;
        QTest::newRow("three times") << QSize(1281, 507) << 3.0 << 0 << 0.6;
        QTest::newRow("half") << QSize(214, 85) << 0.5 << 0 << 0.6;
        QTest::newRow("twice, in pixels") << QSize(854, 338) << 2.0 << 13 << 0.6;
        QTest::newRow("half, in pixels") << QSize(214, 85) << 0.5 << 13 << 0.6;
        QTest::newRow("own size, large, in pixels") << QSize(427, 169) << 1.0 << 30 << 0.2;
    }

    void textsScaleWithTheBoard() {
        QFETCH(QSize, window);
        QFETCH(double, scale);
        QFETCH(int, pixels);
        QFETCH(double, least);
        const bool inPixels = pixels > 0;
        const QFont before = QApplication::font();
        const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        if (inPixels) {
            QFont font = before;
            font.setPixelSize(pixels);
            QApplication::setFont(font);
        }
        const auto size = [](const QFont& font) {
            return font.pointSizeF() > 0 ? font.pointSizeF() : double(font.pixelSize());
        };
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.showGame());
        resizeTo(fixture, window);
        const QFont desktop = QApplication::font();
        QFont inBox;
        QString text;
        {
            RealBox box([&](QMessageBox* shown) {
                text = shown->text();
                inBox = shown->findChild<QLabel*>("qt_msgbox_label")->font();
            });
            play(fixture, "OX");
            QCOMPARE(box.answered, 1);
        }
        QCOMPARE(text, QString("YOU WIN!!!!!!!"));
        QCOMPARE(size(inBox), size(desktop) * std::max(1.0, scale));

        auto* again = qobject_cast<QPushButton*>(fixture.again());
        QVERIFY(again->isVisible());
        const double points = size(again->font());
        // As large as the board makes it (in whole pixels, where the font is in pixels), or a
        // smaller where only that fits.
        const double rounding = inPixels ? 0.5 : 1e-9;
        QVERIFY2(
            points <= size(desktop) * scale + rounding && points >= size(desktop) * scale * least,
            qPrintable(QString::number(points)));
        const QFontMetrics metrics(again->font());
        QVERIFY(metrics.horizontalAdvance(again->text()) < again->width());
    }

    // A hint too long for its place beside the board (KDE Edu's longest Spanish one, 259
    // characters: a wheelbarrow) keeps the board's text size at every zoom: it wraps over the
    // lines its place holds, the last ending in "…", and shows whole as the label's tooltip; a
    // screen reader hears it whole. A short one shows whole, with no tooltip.
    void hintsKeepTheBoardsTextSize_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("longest");  // else the shortest hint of the file
        QTest::newRow("own size") << QSize(427, 169) << true;
        QTest::newRow("twice") << QSize(854, 338) << true;
        QTest::newRow("three times") << QSize(1281, 507) << true;
        QTest::newRow("half") << QSize(214, 85) << true;
        QTest::newRow("a short one, own size") << QSize(427, 169) << false;
    }

    void hintsKeepTheBoardsTextSize() {
        QFETCH(QSize, window);
        QFETCH(bool, longest);
        const QString hard = "/usr/share/apps/kvtml/es/hard.kvtml";
        const WordListFile file = readWordListFile(hard.toStdString());
        QVERIFY2(!file.words.empty(), "needs Debian's kdeedu-kvtml-data");
        std::size_t pick = 0;
        for (std::size_t i = 0; i < file.words.size(); ++i) {
            const std::size_t length = file.words.hint(i).size(),
                              best = file.words.hint(pick).size();
            if (length > 0 && (best == 0 || (longest ? length > best : length < best))) {
                pick = i;
            }
        }
        GameFixture fixture("ox\r\n", {(double(pick) + 0.5) / double(file.words.size())},
                            hard.toStdString());
        QVERIFY(fixture.showGame());
        resizeTo(fixture, window);
        const double scale = scaleOf(fixture);
        fixture.command("Show the hint")->trigger();
        auto* notice = fixture.window()->findChild<QLabel*>("lblNotice");
        const QString hint = "Hint: " + QString::fromStdString(std::string(file.words.hint(pick)));
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), hint);
        QCOMPARE(QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name), hint);
        const QFont desktop = QApplication::font();
        QCOMPARE(notice->font().pointSizeF(), desktop.pointSizeF() * scale);

        // The lines its place holds, every one of them written on.
        const QFontMetrics metrics(notice->font());
        const int lines = (notice->height() + metrics.leading()) / metrics.lineSpacing();
        const bool fits =
            metrics.boundingRect(QRect(0, 0, notice->width(), 1 << 20), Qt::TextWordWrap, hint)
                .height() <= notice->height();
        QCOMPARE(fits, !longest);
        QCOMPARE(notice->toolTip(), fits ? QString() : hint);
        const QImage shot = notice->grab().toImage();
        const QColor ground = shot.pixelColor(shot.width() - 1, shot.height() - 1);
        int lowestInk = -1;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (difference(shot.pixelColor(x, y), ground) > 60) {
                    lowestInk = y;
                }
            }
        }
        const double ratio = shot.devicePixelRatio();
        const int needed =
            fits ? metrics
                       .boundingRect(QRect(0, 0, notice->width(), 1 << 20), Qt::TextWordWrap, hint)
                       .height()
                 : lines * metrics.lineSpacing();
        QVERIFY2(lowestInk / ratio > needed - metrics.lineSpacing() && lowestInk / ratio < needed,
                 qPrintable(QString("ink to %1 of %2").arg(lowestInk).arg(needed)));
    }

    // A word wider than the window widens it, within the screen; where the screen is too narrow
    // the board zooms out until every tile shows. Every control keeps its place on the board.
    void longWordsShowEveryTile_data() {
        QTest::addColumn<int>("letters");
        QTest::newRow("16 letters") << 16;
        QTest::newRow("40 letters") << 40;
        QTest::newRow("64 letters") << 64;
    }

    void longWordsShowEveryTile() {
        QFETCH(int, letters);
        QByteArray word;
        for (int i = 0; i < letters; ++i) {
            word += char('a' + i % 26);
        }
        GameFixture fixture(word + "\r\nox\r\n", {0.0, 0.9});
        QVERIFY(fixture.showGame());
        QWidget* window = fixture.window();
        const QRect free = window->screen()->availableGeometry();
        // The board wants its last tile and the margin the board keeps at its right.
        const double wanted = tilePlace(letters - 1).right() + 1 + 10;
        const auto everyTileShows = [&] {
            for (int i = 0; i < letters; ++i) {
                QVERIFY2(window->rect().contains(fixture.tile(i)->geometry()),
                         qPrintable(QString("tile %1").arg(i + 1)));
            }
        };
        everyTileShows();
        QVERIFY2(free.contains(window->frameGeometry()), qPrintable(QString("%1,%2 %3x%4")
                                                                        .arg(window->x())
                                                                        .arg(window->y())
                                                                        .arg(window->width())
                                                                        .arg(window->height())));
        QCOMPARE(window->height(), kBoardHeight);
        if (wanted <= free.width()) {
            QCOMPARE(scaleOf(fixture), 1.0);
            QCOMPARE(window->width(), int(wanted));
        } else {
            // As wide as the screen holds it with its frame.
            const int frame = window->frameGeometry().width() - window->width();
            QCOMPARE(window->width(), free.width() - frame);
            QCOMPARE(scaleOf(fixture), window->width() / wanted);
        }
        const double scale = scaleOf(fixture);
        // Zoomed out, the board leaves room below it, and lies in the middle of it.
        const QPoint corner = cornerOf(fixture);
        QCOMPARE(corner.x(), 0);
        QVERIFY(std::abs(window->height() - 2 * corner.y() -
                         int(std::lround(kBoardHeight * scale))) <= 1);
        QVERIFY(scaledFrom(buttonPlace(25), fixture.letterButton(25)->geometry(), scale, corner));
        QVERIFY(scaledFrom(tilePlace(letters - 1), fixture.tile(letters - 1)->geometry(), scale,
                           corner));

        // Made narrower by the player, the board zooms out with it.
        resizeTo(fixture, QSize(330, 169));
        QVERIFY(scaleOf(fixture) < scale);
        everyTileShows();

        // A short word leaves the window as it is.
        win(fixture);
        const QSize before = window->size();
        fixture.clickAgain();
        QCOMPARE(fixture.game().secretWordNow(), std::string("OX"));
        QCOMPARE(window->size(), before);
    }

    // A long word widens the window, to the width it needs at the scale the player's size gives
    // the board, for as long as a long word is played: PLAY AGAIN with the same word asks nothing
    // more of it, a short word brings back the player's own size, and the long word after it
    // the same width as before; the widening never feeds the next game's scale. Window sizes the
    // player set, taller than the board so that the width decides the scale.
    void longWordWidensOnce_data() {
        QTest::addColumn<int>("letters");
        QTest::addColumn<QSize>("window");
        QTest::newRow("20 letters, 520 x 400") << 20 << QSize(520, 400);
        QTest::newRow("30 letters, 600 x 250") << 30 << QSize(600, 250);
        // Wider than twice the board: more than the window's least width at half scale.
        QTest::newRow("48 letters, the board's own size") << 48 << QSize(kBoardWidth, kBoardHeight);
    }

    void longWordWidensOnce() {
        QFETCH(int, letters);
        QFETCH(QSize, window);
        QByteArray word;
        for (int i = 0; i < letters; ++i) {
            word += char('a' + i % 26);
        }
        // A short word while the player sizes the window, then the long word, again, a short
        // one, and the long one again.
        GameFixture fixture(word + "\nox\n", {0.9, 0.0, 0.0, 0.9, 0.0});
        QVERIFY(fixture.showGame());
        resizeTo(fixture, window);
        const double chosen = scaleOf(fixture);
        win(fixture);
        fixture.clickAgain();
        const QSize widened = fixture.window()->size();
        const double wanted = tilePlace(letters - 1).right() + 1 + 10;
        const int needed = int(std::ceil(wanted * chosen));
        // Never past the screen's free area, frame and all.
        QWidget* w = fixture.window();
        const int widest =
            w->screen()->availableGeometry().width() - (w->frameGeometry().width() - w->width());
        QCOMPARE(widened, QSize(std::min(needed, widest), window.height()));
        // The long word again, the short one, the long one.
        for (int game = 0; game < 3; ++game) {
            win(fixture);
            fixture.clickAgain();
            const bool isLong = fixture.game().secretWordNow().size() == std::size_t(letters);
            QCOMPARE(isLong, game != 1);
            QCOMPARE(fixture.window()->size(), isLong ? widened : window);
            const double longScale = std::min(widened.width() / wanted, window.height() / 169.0);
            QVERIFY(std::abs(scaleOf(fixture) - (isLong ? longScale : chosen)) < 1e-9);
        }
    }

    // A long word at PLAY AGAIN widens a window that lies near the screen's right edge: it moves
    // left as far as it must to stay whole on the screen, frame and all.
    void widenedAtPlayAgainStaysOnTheScreen() {
        GameFixture fixture("ox\nabcdefghijklmnopqrstuvwxyzabcd\n", {0.0, 0.9});
        QVERIFY(fixture.showGame());
        QWidget* window = fixture.window();
        const QRect free = window->screen()->availableGeometry();
        window->move(free.right() - window->frameGeometry().width() - 2, window->y());
        QCoreApplication::processEvents();
        win(fixture);
        fixture.clickAgain();
        QCOMPARE(fixture.game().secretWordNow().size(), std::size_t(30));
        QVERIFY(window->width() > kBoardWidth);
        QVERIFY2(free.contains(window->frameGeometry()),
                 qPrintable(QString("%1,%2 %3x%4")
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())));
    }

    // In a light and a dark palette every letter, on a button or uncovered on a tile, stands at
    // 3:1 or better against what is around it. The game's own texts follow the palette and stay
    // legible.
    void contrastInEveryPalette_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void contrastInEveryPalette() {
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        if (dark) {
            QApplication::setPalette(darkPalette());
        }
        GameFixture fixture("abcdefghijklm\r\n");
        QVERIFY(fixture.showGame());
        QWidget* window = fixture.window();
        double lowest = 21;
        const auto measure = [&](const QImage& shot, QWidget* control) {
            const QRect r = control->geometry();
            const QColor ground = around(shot, r);
            const double ratio = contrast(strokes(shot, r, ground), ground);
            lowest = std::min(lowest, ratio);
            QVERIFY2(ratio >= 3,
                     qPrintable(QString("%1: %2:1").arg(control->objectName()).arg(ratio)));
        };
        QImage shot = shotOf(window);
        for (int k = 0; k < 26; ++k) {
            measure(shot, fixture.letterButton(k));
        }
        play(fixture, "ABCDEF");
        shot = shotOf(window);
        for (int i = 0; i < 6; ++i) {
            measure(shot, fixture.tile(i));
        }
        qInfo("letters: %.2f:1 at the lowest", lowest);

        // PLAY AGAIN's caption on its face, and the text of a real message box on the box.
        double boxText = 0;
        {
            RealBox box([&](QMessageBox* shown) {
                QLabel* label = shown->findChild<QLabel*>("qt_msgbox_label");
                const QImage boxShot = shotOf(shown);
                const QRect r(label->mapTo(shown, QPoint()), label->size());
                const QColor ground = around(boxShot, r);
                boxText = contrast(strokes(boxShot, r, ground, true), ground);
            });
            play(fixture, "GHIJKLM");
        }
        QWidget* again = fixture.again();
        const QImage button = shotOf(again);
        const QRect inside = button.rect().adjusted(4, 4, -4, -4);
        const QColor face = mostCommon(button, inside);
        const double caption = contrast(strokes(button, inside, face, true), face);
        QApplication::setPalette(before);
        qInfo("PLAY AGAIN caption: %.2f:1, message box text: %.2f:1", caption, boxText);
        QVERIFY(caption >= 4.5);
        QVERIFY(boxText >= 4.5);
    }

    // When a game ends, the letters left on the board are drawn dimmed, on the light board and
    // on the dark one; PLAY AGAIN brings them back as they were (firstBoardUnchanged checks the
    // pixels of that).
    void finishedGameDimsTheLettersLeft_data() {
        QTest::addColumn<QByteArray>("guesses");
        QTest::addColumn<bool>("dark");
        QTest::newRow("won") << QByteArray("SPHINX") << false;
        QTest::newRow("lost") << QByteArray("ABCDEF") << false;
        QTest::newRow("won, dark palette") << QByteArray("SPHINX") << true;
        QTest::newRow("lost, dark palette") << QByteArray("ABCDEF") << true;
    }

    void finishedGameDimsTheLettersLeft() {
        QFETCH(QByteArray, guesses);
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        if (dark) {
            QApplication::setPalette(darkPalette());
        }
        GameFixture fixture("sphinx\r\n");
        QVERIFY(fixture.showGame());
        const QImage first = shotOf(fixture.window());
        play(fixture, guesses.constData());
        QCOMPARE(fixture.board().again, true);
        const QImage over = shotOf(fixture.window());
        for (int k = 0; k < 26; ++k) {
            QWidget* button = fixture.letterButton(k);
            if (button->isHidden()) {
                continue;
            }
            const QRect r = button->geometry();
            const QColor ground = around(first, r);
            const double normal = contrast(strokes(first, r, ground), ground);
            const double dimmed = contrast(strokes(over, r, ground), ground);
            QVERIFY2(
                dimmed < 2 && dimmed < normal / 1.8,
                qPrintable(
                    QString("%1: %2:1, at play %3:1").arg(QChar('A' + k)).arg(dimmed).arg(normal)));
        }
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
