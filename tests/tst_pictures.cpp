// The artwork compiled into the program.
#include <QFile>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "game/alphabet.h"
#include "pictures/frmimages.h"

namespace {

QImage image(const platform::Picture& picture) { return picture.image(); }

bool black(const QImage& img, int x, int y) { return img.pixel(x, y) == qRgb(0, 0, 0); }

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void blankTileIsGreyWithADarkUnderline() {
        const QImage tile = image(frmImages::store().picBlank());
        QCOMPARE(tile.size(), QSize(16, 25));
        for (int y = 0; y < 25; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QRgb expected = y == 24 ? qRgb(48, 48, 48) : qRgb(181, 181, 181);
                QCOMPARE(tile.pixel(x, y), expected);
            }
        }
    }

    // The stored files keep the formats of the original artwork, in every rendition.
    void formats() {
        for (const QString folder : {"", "dark/"}) {
            for (const QString times : {"", "@2x", "@3x"}) {
                const auto header = [&](const QString& name) {
                    QFile file(":/pictures/" + folder + name + times + ".gif");
                    return file.open(QIODevice::ReadOnly) ? file.read(6) : QByteArray();
                };
                QCOMPARE(header("blank"), QByteArray("GIF89a"));
                for (char c = 'a'; c <= 'z'; ++c) {
                    QCOMPARE(header(QString("letter_") + c), QByteArray("GIF89a"));
                }
                for (int s = 0; s < frmImages::kStages; ++s) {
                    QCOMPARE(header(QString("hang%1").arg(s)), QByteArray("GIF87a"));
                }
            }
        }
    }

    void lettersAreRedOnTransparent() {
        int narrowest = 99;
        for (int k = 0; k < 26; ++k) {
            const QImage letter = image(frmImages::store().picLet(k));
            QVERIFY2(letter.width() >= 18 && letter.width() <= 42,
                     qPrintable(QString(QChar('A' + k))));
            QVERIFY(letter.height() >= 49 && letter.height() <= 56);
            narrowest = std::min(narrowest, letter.width());
            QCOMPARE(qAlpha(letter.pixel(0, 0)), 0);
            int inked = 0;
            for (int y = 0; y < letter.height(); ++y) {
                for (int x = 0; x < letter.width(); ++x) {
                    const QColor c = letter.pixelColor(x, y);
                    if (c.alpha() != 0) {
                        ++inked;
                        QVERIFY2(c.red() > 2 * c.green() && c.red() > 2 * c.blue(), "not a red");
                    }
                }
            }
            // Enough ink to read, enough background to see the shape.
            QVERIFY(inked > letter.width() * letter.height() / 6);
            QVERIFY(inked < letter.width() * letter.height() * 3 / 4);
        }
        QCOMPARE(image(frmImages::store().picLet('I' - 'A')).width(), narrowest);
    }

    // Every letter of every board has its picture, in every rendition: red on transparent, about
    // the shape of a button, and no two of a board alike (Cyrillic А is drawn apart from Latin A,
    // from its own font glyph).
    void everyAlphabetsLetters() {
        for (const Alphabet* alphabet : alphabets()) {
            std::vector<QImage> board;
            for (const char32_t c : alphabet->letters) {
                const platform::Picture& picture = frmImages::store().picLetter(c);
                const QString name = QString::fromStdString(utf8(c));
                QVERIFY2(!picture.isNull(), qPrintable(name));
                const QImage letter = picture.image();
                QVERIFY2(letter.width() >= 18 && letter.width() <= 42 && letter.height() >= 49 &&
                             letter.height() <= 64,
                         qPrintable(name));
                for (int times = 1; times <= platform::Picture::kLargest; ++times) {
                    for (const auto ground : {platform::Ground::Light, platform::Ground::Dark}) {
                        QCOMPARE(picture.image(times, ground).size(), letter.size() * times);
                    }
                }
                int inked = 0, red = 0;
                for (int y = 0; y < letter.height(); ++y) {
                    for (int x = 0; x < letter.width(); ++x) {
                        const QColor p = letter.pixelColor(x, y);
                        inked += p.alpha() != 0;
                        red += p.alpha() != 0 && p.red() > 2 * p.green() && p.red() > 2 * p.blue();
                    }
                }
                QVERIFY2(inked == red && inked > letter.width() * letter.height() / 8,
                         qPrintable(name));
                QVERIFY2(std::find(board.begin(), board.end(), letter) == board.end(),
                         qPrintable(name));
                board.push_back(letter);
            }
        }
        QVERIFY(!frmImages::store().picLetter(U'Ж').sameAs(frmImages::store().picLetter(U'Z')));
        QVERIFY(frmImages::store().picLetter(U'Q').sameAs(frmImages::store().picLet('Q' - 'A')));
    }

    // Each letter picture differs from every other one.
    void lettersAreDistinct() {
        for (int a = 0; a < 26; ++a) {
            for (int b = a + 1; b < 26; ++b) {
                QVERIFY(image(frmImages::store().picLet(a)) != image(frmImages::store().picLet(b)));
            }
        }
    }

    void gallowsStages() {
        for (int s = 0; s < frmImages::kStages; ++s) {
            const QImage stage = image(frmImages::store().picHang(s));
            QCOMPARE(stage.size(), QSize(150, 150));
            // Black lines on white, nothing else.
            for (int y = 0; y < 150; ++y) {
                for (int x = 0; x < 150; ++x) {
                    const QRgb p = stage.pixel(x, y);
                    QVERIFY(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255));
                }
            }
            QVERIFY(!black(stage, 0, 0));
            QVERIFY(black(stage, 10, 1) && black(stage, 11, 148));   // post
            QVERIFY(black(stage, 50, 1) && black(stage, 86, 2));     // beam
            QVERIFY(black(stage, 85, 16) && black(stage, 86, 10));   // rope
            QVERIFY(black(stage, 0, 144) && black(stage, 25, 148));  // base
            QVERIFY(!black(stage, 12, 100) && !black(stage, 26, 146));
            // Nothing is drawn where the gallows box cuts the picture off.
            for (int y = 0; y < 150; ++y) {
                for (int x = 121; x < 150; ++x) {
                    QVERIFY(!black(stage, x, y));
                }
            }
            QCOMPARE(black(stage, 73, 29), s >= 1);                          // the head's left side
            QCOMPARE(black(stage, 84, 70), s >= 2);                          // body
            QCOMPARE(black(stage, 61, 46) || black(stage, 61, 47), s >= 3);  // left hand
            QCOMPARE(black(stage, 110, 45) || black(stage, 110, 46), s >= 4);    // right hand
            QCOMPARE(black(stage, 58, 115) || black(stage, 58, 116), s >= 5);    // left foot
            QCOMPARE(black(stage, 111, 115) || black(stage, 111, 116), s >= 6);  // right foot
            // The round eyes turn into slanted bars at the end.
            QCOMPARE(black(stage, 78, 26), s >= 1 && s < 6);
            QCOMPARE(black(stage, 82, 27), s == 6);
        }
    }

    // Every picture is drawn again at two and three times its size, and for the dark board: the
    // same shapes at that resolution, not the pixels of the picture at its own size enlarged, in
    // the colours of its ground.
    void renditions_data() {
        QTest::addColumn<int>("times");
        QTest::addColumn<bool>("dark");
        for (bool dark : {false, true}) {
            for (int times = dark ? 1 : 2; times <= platform::Picture::kLargest; ++times) {
                QTest::addRow("%s, %d times", dark ? "dark" : "light", times) << times << dark;
            }
        }
    }

    void renditions() {
        QFETCH(int, times);
        QFETCH(bool, dark);
        const platform::Ground ground = dark ? platform::Ground::Dark : platform::Ground::Light;
        // The board's colour, the lightest it gets in a dark palette.
        const QRgb board = dark ? qRgb(56, 56, 56) : qRgb(239, 239, 239);
        // What is drawn on a picture: anything not transparent and not its ground colour.
        const auto drawnOn = [](const QImage& img, QRgb paper, int x, int y) {
            const QRgb p = img.pixel(x, y);
            return qAlpha(p) != 0 && p != paper;
        };
        // own is the ground colour of the picture at its own size for the light board, paper the
        // ground colour of the rendition; 0 for the letters, which are drawn on nothing.
        const auto check = [&](const platform::Picture& picture, QRgb own, QRgb paper, bool curved,
                               const char* what) {
            const QImage ownSize = picture.image();
            const QImage big = picture.image(times, ground);
            QCOMPARE(big.size(), ownSize.size() * times);
            int drawn = 0, elsewhere = 0;
            for (int y = 0; y < big.height(); ++y) {
                for (int x = 0; x < big.width(); ++x) {
                    const bool here = drawnOn(big, paper, x, y);
                    drawn += here ? 1 : 0;
                    elsewhere += here != drawnOn(ownSize, own, x / times, y / times) ? 1 : 0;
                }
            }
            // The same shapes: they differ from the picture at its own size enlarged only along
            // their edges, which are drawn at this resolution.
            QVERIFY2(elsewhere * 5 < drawn,
                     qPrintable(QString("%1: %2 of %3").arg(what).arg(elsewhere).arg(drawn)));
            // Where a picture has a curve or a slant, it is drawn again, not enlarged.
            QVERIFY(!curved || times == 1 || elsewhere > 0);
        };
        check(frmImages::store().picBlank(), qRgb(181, 181, 181),
              dark ? qRgb(84, 84, 84) : qRgb(181, 181, 181), false, "tile");
        for (int k = 0; k < 26; ++k) {
            check(frmImages::store().picLet(k), 0, 0, true, "letter");
        }
        for (int s = 0; s < frmImages::kStages; ++s) {
            check(frmImages::store().picHang(s), qRgb(255, 255, 255),
                  dark ? qRgb(30, 30, 30) : qRgb(255, 255, 255), s > 0, "gallows");
        }

        // What is drawn stands at 3:1 or better: every shade of a letter drawn for the dark board
        // on the lightest board a dark palette gets, and the lines of the tile and the gallows on
        // their own ground and on the board.
        const auto contrast = [](QRgb a, QRgb b) {
            const auto luminance = [](QRgb c) {
                const auto channel = [](int v) {
                    const double x = v / 255.0;
                    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
                };
                return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) +
                       0.0722 * channel(qBlue(c));
            };
            const double la = luminance(a), lb = luminance(b);
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        const auto stands = [&](const QImage& img, QRgb on) {
            double lowest = 21;
            for (int y = 0; y < img.height(); ++y) {
                for (int x = 0; x < img.width(); ++x) {
                    const QRgb p = img.pixel(x, y);
                    if (qAlpha(p) == 255 && p != on) {
                        lowest = std::min(lowest, contrast(p, on));
                    }
                }
            }
            return lowest;
        };
        for (int k = 0; k < 26; ++k) {
            const QImage letter = frmImages::store().picLet(k).image(times, ground);
            if (dark) {
                QVERIFY2(stands(letter, board) >= 3, qPrintable(QString(QChar('A' + k))));
            }
            for (int y = 0; y < letter.height(); ++y) {
                for (int x = 0; x < letter.width(); ++x) {
                    const QColor c = letter.pixelColor(x, y);
                    QVERIFY(c.alpha() == 0 || c.alpha() == 255);
                    // Red: lighter on the dark board, but a red.
                    QVERIFY(c.alpha() == 0 ||
                            ((c.hsvHue() <= 15 || c.hsvHue() >= 345) && c.hsvSaturation() > 100));
                }
            }
        }
        const QImage tile = frmImages::store().picBlank().image(times, ground);
        const QRgb underline = tile.pixel(0, tile.height() - 1);
        QVERIFY(contrast(underline, tile.pixel(0, 0)) >= 3 && contrast(underline, board) >= 3);
        // The tile's line is as thick as a pixel of its own size.
        for (int y = 0; y < tile.height(); ++y) {
            QCOMPARE(tile.pixel(0, y) == underline, y >= 24 * times);
        }
        for (int s = 0; s < frmImages::kStages; ++s) {
            const QImage stage = frmImages::store().picHang(s).image(times, ground);
            const QRgb line = stage.pixel(10 * times, 100 * times);  // the post
            QVERIFY(contrast(line, stage.pixel(0, 0)) >= 3 && contrast(line, board) >= 3);
        }
    }

    // The gallows at two and three times its size, and on the dark board, stands where it stands
    // at its own size: its straight lines on the very pixels of the artwork at its own size.
    void gallowsAtEverySize_data() { renditions_data(); }

    void gallowsAtEverySize() {
        QFETCH(int, times);
        QFETCH(bool, dark);
        const int t = times;
        for (int s = 0; s < frmImages::kStages; ++s) {
            const QImage stage = frmImages::store().picHang(s).image(
                times, dark ? platform::Ground::Dark : platform::Ground::Light);
            const QRgb line = stage.pixel(10 * t, t), paper = stage.pixel(0, 0);
            QVERIFY(line != paper);
            for (int y = 0; y < stage.height(); ++y) {
                for (int x = 0; x < stage.width(); ++x) {
                    QVERIFY(stage.pixel(x, y) == line || stage.pixel(x, y) == paper);
                }
            }
            // Every pixel of these, at the artwork's own size, is all of its block here.
            const auto solid = [&](int x0, int y0, int x1, int y1) {
                for (int y = y0 * t; y < (y1 + 1) * t; ++y) {
                    for (int x = x0 * t; x < (x1 + 1) * t; ++x) {
                        if (stage.pixel(x, y) != line) {
                            return false;
                        }
                    }
                }
                return true;
            };
            // The pixel in the middle of a pixel's block.
            const auto at = [&](int x, int y) {
                return stage.pixel(x * t + t / 2, y * t + t / 2) == line;
            };
            QVERIFY(solid(10, 1, 11, 148));   // post
            QVERIFY(solid(10, 1, 86, 2));     // beam
            QVERIFY(solid(85, 1, 86, 16));    // rope
            QVERIFY(solid(0, 144, 25, 148));  // base
            QVERIFY(!at(12, 100) && !at(26, 146) && !at(9, 100));
            for (int y = 0; y < 150; ++y) {
                for (int x = 121; x < 150; ++x) {
                    QVERIFY(!at(x, y));
                }
            }
            QCOMPARE(at(73, 29), s >= 1);                    // the head's left side
            QCOMPARE(solid(84, 42, 85, 97), s >= 2);         // body
            QCOMPARE(at(61, 46) || at(61, 47), s >= 3);      // left hand
            QCOMPARE(at(110, 45) || at(110, 46), s >= 4);    // right hand
            QCOMPARE(at(58, 115) || at(58, 116), s >= 5);    // left foot
            QCOMPARE(at(111, 115) || at(111, 116), s >= 6);  // right foot
            QCOMPARE(at(78, 26), s >= 1 && s < 6);
            QCOMPARE(at(82, 27), s == 6);
        }
    }

    void storeHandsOutTheSamePictureEachTime() {
        QVERIFY(frmImages::store().picLet(4).sameAs(frmImages::store().picLet(4)));
        QVERIFY(!frmImages::store().picLet(4).sameAs(frmImages::store().picLet(5)));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
