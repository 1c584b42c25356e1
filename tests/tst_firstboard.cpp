// The window as it first shows, through the real controls.
#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <iostream>
#include <sstream>

#include "board.h"
#include "pictures/frmimages.h"

class TestFirstBoard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowPlace() {
        GameFixture fixture("cat\r\n");
        QVERIFY(fixture.game().Load());
        QWidget* window = fixture.window();
        QCOMPARE(window->windowTitle(), QString("Scrivlet"));
        QCOMPARE(window->geometry(), QRect(155, 140, 427, 169));
        QCOMPARE(fixture.gallows()->geometry(), QRect(0, 8, 121, 154));
        QCOMPARE(fixture.again()->geometry(), QRect(320, 88, 97, 33));
        QCOMPARE(fixture.again()->property("text").toString(), QString("PLAY AGAIN"));
    }

    // The caption of PLAY AGAIN is whole at any desktop font size, set before the game starts
    // or changed while the button shows: the font shrinks to fit the button, and is the
    // desktop's own where that fits.
    void playAgainCaptionFits_data() {
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("whileShown");
        QTest::newRow("desktop default") << 0.0 << false;
        QTest::newRow("16 pt") << 16.0 << false;
        QTest::newRow("28 pt") << 28.0 << false;
        QTest::newRow("28 pt, changed while it shows") << 28.0 << true;
    }

    void playAgainCaptionFits() {
        QFETCH(double, points);
        QFETCH(bool, whileShown);
        const QFont before = QApplication::font();
        const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        QFont large = before;
        large.setPointSizeF(points);
        if (points > 0 && !whileShown) {
            QApplication::setFont(large);
        }
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.game().Load());
        fixture.game().Show();
        play(fixture, "OX");
        auto* again = qobject_cast<QPushButton*>(fixture.again());
        QVERIFY(again->isVisible());
        const auto needed = [again] {
            QStyleOptionButton option;
            option.initFrom(again);
            option.text = again->text();
            const QFontMetrics metrics(again->font());
            const QSize caption(metrics.horizontalAdvance(again->text()), metrics.height());
            return again->style()
                ->sizeFromContents(QStyle::CT_PushButton, &option, caption, again)
                .width();
        };
        if (whileShown) {
            QApplication::setFont(large);
            QCoreApplication::processEvents();
        }
        QVERIFY2(needed() <= again->width(), qPrintable(QString("needs %1").arg(needed())));
        if (points == 0) {
            QCOMPARE(again->font().pointSizeF(), before.pointSizeF());
        } else {
            QVERIFY(again->font().pointSizeF() < points);
        }
        if (whileShown) {  // and back: the desktop's own font again
            QApplication::setFont(before);
            QCoreApplication::processEvents();
            QCOMPARE(again->font().pointSizeF(), before.pointSizeF());
        }
    }

    void board_data() {
        QTest::addColumn<QByteArray>("word");
        QTest::newRow("three letters") << QByteArray("cat");
        QTest::newRow("one letter") << QByteArray("a");
        QTest::newRow("fifteen letters") << QByteArray("abcdefghijklmno");
    }

    void board() {
        QFETCH(QByteArray, word);
        GameFixture fixture(word + "\r\n");
        QVERIFY(fixture.showGame());

        QCOMPARE(fixture.game().secretWordNow(), word.toUpper().toStdString());
        checkFirstBoard(fixture);
        // Every tile fits; the window keeps its size.
        QCOMPARE(fixture.window()->size(), QSize(427, 169));
    }

    // What the player sees is drawn from the store's pictures: stretched in tiles and buttons,
    // unscaled in the gallows box.
    void drawing() {
        GameFixture fixture("ok\r\n");
        QVERIFY(fixture.showGame());
        const QImage shot = fixture.window()->grab().toImage();

        QCOMPARE(shot.pixel(144 + 5, 136 + 10), qRgb(181, 181, 181));
        QCOMPARE(shot.pixel(144 + 5, 136 + 24), qRgb(48, 48, 48));
        QCOMPARE(shot.pixel(10, 8 + 50), qRgb(0, 0, 0));  // the post
        QCOMPARE(shot.pixel(30, 8 + 50), qRgb(255, 255, 255));
        // Some red in every letter button.
        for (int k = 0; k < 26; ++k) {
            const QRect r = fixture.letterButton(k)->geometry();
            bool red = false;
            for (int y = r.top(); y <= r.bottom() && !red; ++y) {
                for (int x = r.left(); x <= r.right() && !red; ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    red = c.red() > 120 && c.green() < 80 && c.blue() < 80;
                }
            }
            QVERIFY2(red, qPrintable(QString(QChar('A' + k))));
        }
    }

    void wordIsPickedFromPlayableLines() {
        GameFixture fixture("one\r\n2\r\nthree\r\nfour\r\n", {0.5});
        QVERIFY(fixture.game().Load());
        QCOMPARE(fixture.game().secretWordNow(), std::string("THREE"));
    }

    // Skipped lines cost the player nothing but get one line on standard error for whoever
    // keeps the list.
    // One line on standard error, in the words of the box of a list opened: a vocabulary's lines
    // are its entries (KDE Edu's Serbian animals, whose words with a space or a letter of
    // Serbian's own are skipped).
    void skippedLinesAreReported_data() {
        QTest::addColumn<QString>("named");  // the list named on the command line; none: words.txt
        QTest::addColumn<QString>("told");   // %1 for the list
        QTest::newRow("lines") << QString()
                               << "scrivlet: skipped 3 lines of %1 that are not one word of 1 to "
                                  "64 letters; the first is line 2\n";
        QTest::newRow("a vocabulary's entries")
            << "/usr/share/apps/kvtml/sr/animals.kvtml"
            << "scrivlet: skipped 11 entries of %1 that are not one word of 1 to 64 letters; the "
               "first is entry 6\n";
    }

    void skippedLinesAreReported() {
        QFETCH(QString, named);
        QFETCH(QString, told);
        QVERIFY2(named.isEmpty() || QFile::exists(named), "needs Debian's kdeedu-kvtml-data");
        std::ostringstream err;
        std::streambuf* saved = std::cerr.rdbuf(err.rdbuf());
        GameFixture fixture("apple\r\n\r\nx-ray\r\npear\r\n42\r\n", {0.0},
                            named.isEmpty()
                                ? std::nullopt
                                : std::optional<std::filesystem::path>(named.toStdString()));
        const bool loaded = fixture.game().Load();
        std::cerr.rdbuf(saved);
        QVERIFY(loaded);
        QVERIFY(fixture.messages.isEmpty());
        QCOMPARE(QString::fromStdString(err.str()),
                 told.arg(named.isEmpty() ? fixture.wordsPath() : named));
    }

    void unreadableListEndsStartUp_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray()
                                 << "Cannot read the word list %1: No such file or directory";
        QTest::newRow("no playable line") << QByteArray("  \r\n42\r\nrock'n'roll\r\n")
                                          << "The word list %1 has no playable word: each line "
                                             "must be one word, of letters only";
    }

    void unreadableListEndsStartUp() {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        GameFixture fixture(file);
        if (file.isEmpty()) {
            QVERIFY(QFile::remove(fixture.wordsPath()));
        }
        QVERIFY(!fixture.game().Load());
        QCOMPARE(fixture.messages.size(), 1);
        QCOMPARE(QString::fromStdString(fixture.messages[0]), message.arg(fixture.wordsPath()));
        QVERIFY(!fixture.window()->isVisible());
    }
};

QTEST_MAIN(TestFirstBoard)
#include "tst_firstboard.moc"
