// Guesses and the two ends of a game, through the real window.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "board.h"
#include "platform/messagebox.h"

namespace {
// The row of letters as the board reports it before any guess, one character per button from A to
// Z.
const QString kAll = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string kLose = "GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO'";
const std::string kWin = "YOU WIN!!!!!!!";

// Marks each letter of gone as '-' at its place in the alphabet; gone must hold only the capitals
// A to Z, since the index is the letter's distance from 'A'. For example, without(kAll, "T") gives
// "ABCDEFGHIJKLMNOPQRS-UVWXYZ".
QString without(QString letters, const QString& gone) {
    for (QChar c : gone) {
        letters[c.unicode() - 'A'] = '-';
    }
    return letters;
}

// The buttons after a game's end: all disabled, the clicked ones hidden.
QString ended(const QString& gone) { return without(QString(26, '#'), gone); }
}  // namespace

class TestGuessing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hitUncoversEveryTileOfTheLetter() {
        GameFixture fixture("letter\r\n");
        QVERIFY(fixture.game().Load());
        fixture.click('T');
        QCOMPARE(fixture.board().tiles, QString("__TT__"));
        // Six tiles less the two T's uncovered leaves four.
        QCOMPARE(fixture.game().lettersLeftNow(), 4);
        QCOMPARE(fixture.game().missesNow(), 0);
        QCOMPARE(fixture.board().letters, without(kAll, "T"));
        QCOMPARE(fixture.board().stage, 0);
    }

    // A word with accents is played in the letters A to Z: E uncovers every E, É and È at
    // once, and a sharp s is two tiles of S.
    void accentedWords_data() {
        // Each row gives the word as the raw bytes of a list line, the letters clicked in order,
        // and the tiles before any guess and then after each guess.
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QString>("guesses");
        QTest::addColumn<QStringList>("tiles");
        QTest::newRow("été") << QByteArray("\xC3\xA9t\xC3\xA9\n") << "E"
                             << QStringList{"___", "E_E"};
        // The sharp s takes two tiles, so six letters give seven tiles, and one click on S
        // uncovers three of them.
        QTest::newRow("straße") << QByteArray("Stra\xC3\x9F\x65\n") << "SE"
                                << QStringList{"_______", "S___SS_", "S___SSE"};
        // The first letter takes two tiles and the accent mark after the last e adds none, so the
        // word has six tiles and O uncovers only the first.
        QTest::newRow("Œuvre, written apart")
            << QByteArray("\xC5\x92uvre\xCC\x81\n") << "O" << QStringList{"______", "O_____"};
    }

    void accentedWords() {
        QFETCH(QByteArray, word);
        QFETCH(QString, guesses);
        QFETCH(QStringList, tiles);
        GameFixture fixture(word);
        QVERIFY(fixture.game().Load());
        QCOMPARE(fixture.board().tiles, tiles[0]);
        for (int i = 0; i < guesses.size(); ++i) {
            fixture.click(char(guesses[i].unicode()));
            QCOMPARE(fixture.board().tiles, tiles[i + 1]);
        }
        // Letters left is the count of covered tiles after the last guess: "S___SSE" leaves three.
        QCOMPARE(fixture.game().lettersLeftNow(), int(tiles.last().count('_')));
    }

    void missAddsAPartOfTheFigure() {
        GameFixture fixture("letter\r\n");
        QVERIFY(fixture.game().Load());
        // None of Z, Q, X, J or K is in "letter", so each click is a miss and the stage climbs
        // with the miss count.
        for (int s = 1; s <= 5; ++s) {
            fixture.click("ZQXJK"[s - 1]);
            QCOMPARE(fixture.board().stage, s);
            QCOMPARE(fixture.game().missesNow(), s);
        }
        QCOMPARE(fixture.board().tiles, QString("______"));
        QCOMPARE(fixture.board().letters, without(kAll, "ZQXJK"));
        // No message before the sixth miss.
        QVERIFY(fixture.messages.isEmpty());
    }

    // The sixth miss shows the whole figure with the word still covered; the word shows after OK.
    void loss() {
        GameFixture fixture("letter\r\n");
        QVERIFY(fixture.game().Load());
        // E is a hit; Z, Q, X, J, K and W are the six misses, and W ends the game.
        play(fixture, "EZQXJKW");
        QCOMPARE(fixture.messages, QList<std::string>{kLose});
        // The board as it stood when the loss message was shown, before it was answered.
        const Board atMessage = fixture.boardsAtMessages[0];
        QCOMPARE(atMessage.stage, 6);
        QCOMPARE(atMessage.tiles, QString("_E__E_"));
        QVERIFY(!atMessage.again);
        // The button clicked last is still there while the message shows.
        QCOMPARE(atMessage.letters, without(kAll, "EZQXJK"));

        const Board after = fixture.board();
        QCOMPARE(after.tiles, QString("LETTER"));
        QCOMPARE(after.stage, 6);
        QVERIFY(after.again);
        // After OK the last miss, W, is hidden as well, and every other button is disabled.
        QCOMPARE(after.letters, ended("EZQXJKW"));
        QCOMPARE(fixture.game().missesNow(), 6);
    }

    // The last tile shows its letter, and every button is off, before the message.
    void win() {
        GameFixture fixture("abba\r\n");
        QVERIFY(fixture.game().Load());
        // Z is a miss (stage 1) and A uncovers two tiles, leaving the two B's.
        play(fixture, "ZA");
        QVERIFY(fixture.messages.isEmpty());
        fixture.click('B');
        QCOMPARE(fixture.messages, QList<std::string>{kWin});
        const Board atMessage = fixture.boardsAtMessages[0];
        QCOMPARE(atMessage.tiles, QString("ABBA"));
        QVERIFY(!atMessage.again);
        QCOMPARE(atMessage.stage, 1);
        // While the message shows, B is still on the board, though disabled.
        QCOMPARE(atMessage.letters, ended("ZA"));

        const Board after = fixture.board();
        QVERIFY(after.again);
        QCOMPARE(after.letters, ended("ZAB"));
        QCOMPARE(fixture.game().lettersLeftNow(), 0);
    }

    // At either end every tile shows its own letter, for every letter of the alphabet.
    void everyLetterShowsAtTheEnd_data() {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QByteArray>("moves");
        QTest::addColumn<QString>("message");
        // Twenty letters leave six unused ones, and those six are the misses that lose the game.
        QTest::newRow("lost, A to T") << QByteArray("abcdefghijklmnopqrst") << QByteArray("UVWXYZ")
                                      << QString::fromStdString(kLose);
        QTest::newRow("lost, G to Z") << QByteArray("zyxwvutsrqponmlkjihg") << QByteArray("ABCDEF")
                                      << QString::fromStdString(kLose);
        // The word holds every letter, so the game ends only at the last letter clicked, with a
        // single win message.
        QTest::newRow("won, all 26")
            << QByteArray("thequickbrownfoxjumpsoverthelazydog")
            << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ") << QString::fromStdString(kWin);
    }

    void everyLetterShowsAtTheEnd() {
        QFETCH(QByteArray, word);
        QFETCH(QByteArray, moves);
        QFETCH(QString, message);
        // The row's bytes become one list line ending in CRLF.
        GameFixture fixture(word + "\r\n");
        QVERIFY(fixture.game().Load());
        play(fixture, moves.constData());
        QCOMPARE(fixture.messages.size(), 1);
        QCOMPARE(QString::fromStdString(fixture.messages[0]), message);
        QCOMPARE(fixture.board().tiles, QString(word.toUpper()));
        QVERIFY(fixture.board().again);
    }

    void letterTwiceCountsTwice() {
        GameFixture fixture("level\r\n");
        QVERIFY(fixture.game().Load());
        fixture.click('L');
        // L uncovers two of five tiles, and E uncovers two more, which leaves only V covered.
        QCOMPARE(fixture.game().lettersLeftNow(), 3);
        fixture.click('E');
        QCOMPARE(fixture.game().lettersLeftNow(), 1);
        QCOMPARE(fixture.board().tiles, QString("LE_EL"));
    }

    void oneLetterWordIsWonAtOnce() {
        GameFixture fixture("i\r\n");
        QVERIFY(fixture.game().Load());
        // Uncovering the only tile is the win.
        fixture.click('I');
        QCOMPARE(fixture.messages, QList<std::string>{kWin});
        QCOMPARE(fixture.board().tiles, QString("I"));
    }

    // Once a game has ended, no button does anything.
    void clicksAfterTheEndChangeNothing_data() {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QByteArray>("moves");
        // "AB" wins the word "ab"; "CDEFGH" is six misses and loses it.
        QTest::newRow("won") << QByteArray("ab") << QByteArray("AB");
        QTest::newRow("lost") << QByteArray("ab") << QByteArray("CDEFGH");
    }

    void clicksAfterTheEndChangeNothing() {
        QFETCH(QByteArray, word);
        QFETCH(QByteArray, moves);
        GameFixture fixture(word + "\r\n");
        QVERIFY(fixture.game().Load());
        play(fixture, moves.constData());
        const Board ended = fixture.board();
        const int misses = fixture.game().missesNow();
        // Every button is clicked, the hidden and disabled ones included, and none may change the
        // board, the misses or the message count.
        for (int k = 0; k < 26; ++k) {
            QTest::mouseClick(fixture.letterButton(k), Qt::LeftButton);
        }
        QCOMPARE(fixture.board(), ended);
        QCOMPARE(fixture.game().missesNow(), misses);
        QCOMPARE(fixture.messages.size(), 1);
    }

    // A press on one button and a release elsewhere is no click.
    void dragOffIsNoGuess() {
        GameFixture fixture("ab\r\n");
        QVERIFY(fixture.game().Load());
        fixture.game().Show();
        // Button 2 is C, which would be a miss if the press counted.
        QWidget* c = fixture.letterButton(2);
        QTest::mousePress(c, Qt::LeftButton);
        // The release is at (40, 40) from the button's corner, which the test takes as off the
        // button.
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(40, 40));
        QCOMPARE(fixture.game().missesNow(), 0);
        // No letter has left the row.
        QCOMPARE(fixture.board().letters, kAll);
    }

    // A whole game through the real message box, answered as a player would.
    void realMessageBox() {
        GameFixture fixture("go\r\n");
        // An empty hook lets the real message box show, instead of the fixture recording the
        // message.
        platform::setMessageHook({});
        QVERIFY(fixture.showGame());

        QString seenText, seenTitle;
        QStringList seenButtons;
        Board seenBoard;
        // play blocks inside the box's own event loop, so this zero-delay timer runs only once the
        // box is up and is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            seenText = box->text();
            seenTitle = box->windowTitle();
            for (QAbstractButton* button : box->buttons()) {
                seenButtons << button->text();
            }
            seenBoard = fixture.board();
            // Return answers the box through its only button, OK.
            QTest::keyClick(box, Qt::Key_Return);
        });
        play(fixture, "GO");
        QCOMPARE(seenText, QString("YOU WIN!!!!!!!"));
        QCOMPARE(seenTitle, QString("Scrivlet"));
        QCOMPARE(seenButtons, QStringList{"OK"});
        QCOMPARE(seenBoard.tiles, QString("GO"));
        // At the message the "PLAY AGAIN" button is not yet shown; it appears only after the box
        // is answered.
        QVERIFY(!seenBoard.again);
        QVERIFY(fixture.board().again);
        // The box is closed once answered.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

QTEST_MAIN(TestGuessing)
#include "tst_guessing.moc"
