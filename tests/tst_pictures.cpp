// The artwork compiled into the program.
#include <QFile>
#include <QImage>
#include <QTest>
#include <algorithm>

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

    // The stored files keep the formats of the original artwork.
    void formats() {
        const auto header = [](const QString& name) {
            QFile file(":/pictures/" + name + ".gif");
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

    void storeHandsOutTheSamePictureEachTime() {
        QVERIFY(frmImages::store().picLet(4).sameAs(frmImages::store().picLet(4)));
        QVERIFY(!frmImages::store().picLet(4).sameAs(frmImages::store().picLet(5)));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
