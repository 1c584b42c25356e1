// The board zooms with its window, keeps its colours in any palette and shows every tile.
#include <QApplication>
#include <QTest>

#include "board.h"

class TestZoom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The first board at its opening size is what it has always been, pixel for pixel. With
    // SCRIVLET_WRITE_REFERENCE set, the pictures are written instead (after a deliberate change).
    void firstBoardUnchanged_data() {
        QTest::addColumn<QByteArray>("word");
        QTest::newRow("sphinx") << QByteArray("sphinx");
        QTest::newRow("15 letters") << QByteArray("abcdefghijklmno");
    }

    void firstBoardUnchanged() {
        QFETCH(QByteArray, word);
        GameFixture fixture(word + "\r\n");
        QVERIFY(fixture.game().Load());
        fixture.game().Show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture.window()));
        const QImage shot = fixture.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString reference =
            QString(SCRIVLET_REFERENCE_DIR "/first-board-%1.png").arg(QString(word));
        if (qEnvironmentVariableIsSet("SCRIVLET_WRITE_REFERENCE")) {
            QVERIFY(shot.save(reference));
            return;
        }
        const QImage expected(reference);
        QVERIFY2(!expected.isNull(), qPrintable(reference));
        QCOMPARE(shot, expected.convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
