// "PLAY AGAIN" and games that follow one another.
#include <unistd.h>

#include <QKeySequence>
#include <QTest>
#include <iostream>

#include "board.h"
#include "platform/program.h"

namespace {
const QString kAll = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

int childControls(const QWidget* window) {
    return int(window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size());
}

}  // namespace

class TestPlayAgain : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The board after "PLAY AGAIN" is the first board of the new word, whatever came before.
    void restoresTheFirstBoard_data() {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<QByteArray>("moves");
        // words.txt below: 0.0 -> "A", 0.25 -> "ABRACADABRA", 0.5 -> "LETTER", 0.75 -> "STRENGTHS"
        QTest::newRow("long to short, lost") << 0.25 << 0.0 << QByteArray("ZQXJKW");
        QTest::newRow("short to long, won") << 0.0 << 0.25 << QByteArray("A");
        QTest::newRow("same length") << 0.5 << 0.5 << QByteArray("LETRZ");
        QTest::newRow("lost at once") << 0.75 << 0.5 << QByteArray("ABCDFI");
        // A and N outlive every game; clicked, they must come back.
        QTest::newRow("A and N missed, lost") << 0.5 << 0.75 << QByteArray("ANZQXJ");
        QTest::newRow("N hit, won") << 0.75 << 0.5 << QByteArray("STRENGH");
        QTest::newRow("A hit, won") << 0.0 << 0.0 << QByteArray("A");
    }

    void restoresTheFirstBoard() {
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(QByteArray, moves);
        GameFixture fixture("a\r\nabracadabra\r\nletter\r\nstrengths\r\n", {first, second});
        QVERIFY(fixture.game().Load());
        fixture.game().Show();
        const int controlsAtStart = childControls(fixture.window()) - fixture.board().tileCount;
        play(fixture, moves.constData());
        QVERIFY(fixture.board().again);

        fixture.clickAgain();
        checkFirstBoard(fixture);
        const int n = int(fixture.game().secretWordNow().size());
        QCOMPARE(childControls(fixture.window()), controlsAtStart + n);
    }

    // New game (Ctrl+N or F2) starts the next word now, from the same list, with the first
    // board: a game given up half played counts neither as won nor as lost, but ends the
    // winning streak; an untouched board, or a game already over, gives nothing up.
    void newGameAtWill_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Ctrl+N") << QKeySequence("Ctrl+N");
        QTest::newRow("F2") << QKeySequence("F2");
    }

    void newGameAtWill() {
        QFETCH(QKeySequence, keys);
        GameFixture fixture("a\r\nabracadabra\r\nletter\r\nstrengths\r\naa\r\n",
                            {0.0, 0.75, 0.75, 0.25, 0.5});
        QVERIFY(fixture.showGame(true));
        play(fixture, "A");  // won: a streak of 1
        QVERIFY(fixture.board().again);
        QTest::keySequence(fixture.window(), keys);  // a game over: as PLAY AGAIN
        QCOMPARE(fixture.game().secretWordNow(), std::string("AA"));
        play(fixture, "A");  // won again: a streak of 2
        fixture.clickAgain();
        QCOMPARE(fixture.game().secretWordNow(), std::string("STRENGTHS"));
        QTest::keySequence(fixture.window(), keys);  // an untouched board gives nothing up
        QCOMPARE(fixture.game().secretWordNow(), std::string("ABRACADABRA"));
        fixture.game().recordNow().waitForSaves();
        QCOMPARE(fixture.game().recordNow().total().streak, 2);
        play(fixture, "AZ");  // half played: a hit and a miss

        QTest::keySequence(fixture.window(), keys);
        QCOMPARE(fixture.game().secretWordNow(), std::string("LETTER"));
        checkFirstBoard(fixture);
        fixture.game().recordNow().waitForSaves();
        const Tally total = fixture.game().recordNow().total();
        QCOMPARE(total.won, 2);
        QCOMPARE(total.lost, 0);
        QCOMPARE(total.streak, 0);
        QCOMPARE(total.bestStreak, 2);
        QCOMPARE(fixture.game().recordNow().of("built-in").streak, 0);
        QCOMPARE(fixture.game().recordNow().of("built-in").won, 2);
    }

    // Each game start reads the file again; a replaced file gives a word of the new list.
    // A press counts only where it is released: a player who presses and slides off has thought
    // better of it, on a letter as on PLAY AGAIN.
    void pressReleasedOffCountsForNothing() {
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.showGame());
        const auto slideOff = [](QWidget* button) {
            QTest::mousePress(button, Qt::LeftButton);
            QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-5, -5));
        };
        slideOff(fixture.letterButton('Z' - 'A'));
        QCOMPARE(fixture.game().missesNow(), 0);
        QCOMPARE(fixture.board().letters.at('Z' - 'A'), QChar('Z'));
        win(fixture);
        const Board ended = fixture.board();
        QVERIFY(ended.again);
        slideOff(fixture.again());
        QCOMPARE(fixture.board(), ended);
    }

    void newGameReadsTheListAgain() {
        GameFixture fixture("first\r\n");
        QVERIFY(fixture.game().Load());
        win(fixture);
        fixture.writeWords("second\r\n");
        fixture.clickAgain();
        QCOMPARE(fixture.game().secretWordNow(), std::string("SECOND"));
    }

    // A list gone or spoilt between games: the player is told, and the game goes on with the
    // words it had, on a first board.
    void badListKeepsTheLastWords_data() {
        QTest::addColumn<QString>("spoil");
        QTest::addColumn<QString>("said");
        QTest::newRow("deleted") << "delete"
                                 << "Cannot read the word list %1: No such file or directory";
        const QString none =
            "The word list %1 has no playable word: each line must be one word, of letters only";
        QTest::newRow("emptied") << "" << none;
        QTest::newRow("junk only") << "r2d2\r\ndon't\r\n\r\nwell-known\r\n" << none;
    }

    void badListKeepsTheLastWords() {
        QFETCH(QString, spoil);
        QFETCH(QString, said);
        GameFixture fixture("alpha\r\nbeta\r\n", {0.0, 0.75});
        QVERIFY(fixture.game().Load());
        win(fixture);
        fixture.messages.clear();
        if (spoil == "delete") {
            QVERIFY(QFile::remove(fixture.wordsPath()));
        } else {
            fixture.writeWords(spoil.toUtf8());
        }
        fixture.clickAgain();
        QCOMPARE(fixture.messages.size(), 1);
        QCOMPARE(QString::fromStdString(fixture.messages[0]), said.arg(fixture.wordsPath()));
        QCOMPARE(fixture.game().secretWordNow(), std::string("BETA"));
        checkFirstBoard(fixture);
        // And it can be played to its end.
        win(fixture);
        QVERIFY(fixture.board().again);
    }

    // A bad list met at PLAY AGAIN, told on a standard error that nobody reads any more, is told
    // in the box as ever; the write that fails ends nothing.
    void closedStderrAtPlayAgain() {
        int ends[2];
        QCOMPARE(pipe(ends), 0);
        close(ends[0]);
        const int stderrBefore = dup(STDERR_FILENO);
        dup2(ends[1], STDERR_FILENO);
        close(ends[1]);
        platform::ignoreClosedOutput();

        GameFixture fixture("alpha\r\n");
        QVERIFY(fixture.game().Load());
        win(fixture);
        fixture.messages.clear();
        fixture.writeWords("r2d2\r\n");
        fixture.clickAgain();
        std::cerr << "and once more\n" << std::flush;

        dup2(stderrBefore, STDERR_FILENO);
        close(stderrBefore);
        std::cerr.clear();
        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY(fixture.messages[0].find("has no playable word") != std::string::npos);
        QCOMPARE(fixture.game().secretWordNow(), std::string("ALPHA"));
        checkFirstBoard(fixture);
    }

    // Many games keep the window's controls steady: none is left over or made twice.
    void manyGames() {
        GameFixture fixture("a\r\nsupercalifragilistic\r\nox\r\nquartz\r\n");
        QVERIFY(fixture.game().Load());
        const int baseline = childControls(fixture.window()) - fixture.board().tileCount;
        for (int game = 0; game < 200; ++game) {
            fixture.random().queue((game * 7 % 4) / 4.0);
            if (game % 2 == 0) {
                win(fixture);
            } else {
                play(fixture, "BCDFGHJKLMNPVWY");  // six misses come first for every word above
            }
            QVERIFY(fixture.board().again);
            fixture.clickAgain();
            QCOMPARE(childControls(fixture.window()),
                     baseline + int(fixture.game().secretWordNow().size()));
        }
        QCOMPARE(fixture.messages.size(), 200);
    }
};

QTEST_MAIN(TestPlayAgain)
#include "tst_playagain.moc"
