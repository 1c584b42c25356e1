// The artwork compiled into the program.
#include <QFile>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <optional>

#include <QImageReader>

#include "pictures/frmimages.h"
#include "pictures/gif.h"

namespace {

QImage image(const platform::Picture& picture) { return picture.image(); }

bool black(const QImage& img, int x, int y) { return img.pixel(x, y) == qRgb(0, 0, 0); }

QStringList artwork() {
    QStringList names{"blank"};
    for (int s = 0; s < frmImages::kStages; ++s) {
        names << QString("hang%1").arg(s);
    }
    for (char c = 'a'; c <= 'z'; ++c) {
        names << QString("letter_") + c;
    }
    return names;
}

std::string bytesOf(const QString& name) {
    QFile file(":/pictures/" + name + ".gif");
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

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

    // The game decodes its pictures itself; Qt's own GIF reader must see the same pixels.
    void decoderAgreesWithQtsReader() {
        for (const QString& name : artwork()) {
            const std::optional<GifImage> ours = decodeGif(bytesOf(name));
            QVERIFY2(ours, qPrintable(name));
            QImageReader reader(":/pictures/" + name + ".gif", "gif");
            const QImage qt = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY2(!qt.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(QSize(ours->width, ours->height), qt.size());
            for (int y = 0; y < qt.height(); ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(qt.constScanLine(y));
                QVERIFY2(std::equal(row, row + qt.width(), ours->pixels.get() + y * ours->width),
                         qPrintable(QString("%1, row %2").arg(name).arg(y)));
            }
        }
    }

    // A file cut short is refused, and no damaged byte makes the decoder misbehave
    // (the sanitizer build would catch a stray read or write).
    void damagedFilesAreRefusedSafely() {
        for (const QString& name : {QString("blank"), QString("letter_w"), QString("hang6")}) {
            const std::string file = bytesOf(name);
            QVERIFY(decodeGif(file));
            // Only the trailer may go: the picture is whole before it.
            QCOMPARE(file.back(), ';');
            for (std::size_t n = 0; n + 1 < file.size(); ++n) {
                QVERIFY2(!decodeGif(file.substr(0, n)),
                         qPrintable(QString("%1 cut at %2").arg(name).arg(n)));
            }
            for (std::size_t at = 0; at < file.size(); ++at) {
                for (unsigned char flip : {0x01, 0x10, 0x80, 0xFF}) {
                    std::string damaged = file;
                    damaged[at] = char(damaged[at] ^ flip);
                    if (const auto gif = decodeGif(damaged)) {
                        QVERIFY(gif->width > 0 && gif->height > 0 && gif->pixels);
                    }
                }
            }
        }
    }

    void whatTheDecoderRefuses_data() {
        QTest::addColumn<QByteArray>("file");
        const QByteArray blank = QByteArray::fromStdString(bytesOf("blank"));
        // blank.gif: header 6, screen 7, two colours 6, then the image descriptor at 19 (or after
        // a graphic control extension), whose packed byte is 9 bytes in.
        const qsizetype image = blank.indexOf(',');
        QVERIFY(image > 0);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a GIF") << QByteArray("\x89PNG\r\n\x1a\n") + blank.mid(8);
        QTest::newRow("GIF88a") << QByteArray("GIF88a") + blank.mid(6);
        QByteArray offset = blank;
        offset[image + 1] = 1;
        QTest::newRow("image not at the corner") << offset;
        QByteArray noColours = blank;
        noColours[10] = char(noColours[10] & 0x7F);
        noColours.remove(13, 6);
        QTest::newRow("no colour table") << noColours;
        QByteArray huge = blank;
        huge[6] = huge[7] = huge[8] = huge[9] = char(0xFF);
        huge[image + 5] = huge[image + 6] = huge[image + 7] = huge[image + 8] = char(0xFF);
        QTest::newRow("65535 x 65535") << huge;
        QByteArray codeSize = blank;
        codeSize[image + 10] = 12;
        QTest::newRow("code size 12") << codeSize;
        QTest::newRow("trailer before any image") << blank.left(image) + ";";
    }

    void whatTheDecoderRefuses() {
        QFETCH(QByteArray, file);
        QVERIFY(!decodeGif(file.toStdString()));
    }

    void storeHandsOutTheSamePictureEachTime() {
        QVERIFY(frmImages::store().picLet(4).sameAs(frmImages::store().picLet(4)));
        QVERIFY(!frmImages::store().picLet(4).sameAs(frmImages::store().picLet(5)));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
