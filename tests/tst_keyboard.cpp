// Playing from the keyboard, through the real window.
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "board.h"
#include "platform/messagebox.h"

class TestKeyboard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void letterKeysGuess_data() {
        QTest::addColumn<char>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("tiles");
        QTest::addColumn<int>("misses");
        QTest::newRow("lower case hit") << 'e' << Qt::KeyboardModifiers() << "_E__E_" << 0;
        QTest::newRow("upper case hit")
            << 'E' << Qt::KeyboardModifiers(Qt::ShiftModifier) << "_E__E_" << 0;
        QTest::newRow("miss") << 'z' << Qt::KeyboardModifiers() << "______" << 1;
        QTest::newRow("with Ctrl: nothing")
            << 'e' << Qt::KeyboardModifiers(Qt::ControlModifier) << "______" << 0;
        QTest::newRow("with Alt: nothing")
            << 'z' << Qt::KeyboardModifiers(Qt::AltModifier) << "______" << 0;
        QTest::newRow("a digit: nothing") << '7' << Qt::KeyboardModifiers() << "______" << 0;
    }

    void letterKeysGuess() {
        QFETCH(char, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        GameFixture fixture("letter\r\n");
        QVERIFY(fixture.game().Load());
        QTest::keyClick(fixture.window(), key, modifiers);
        QTEST(fixture.board().tiles, "tiles");
        QTEST(fixture.game().missesNow(), "misses");
    }

    // A key counts only while its button could be clicked: once per game, and not after the end.
    void usedAndFinishedLettersIgnoreKeys() {
        GameFixture fixture("ab\r\n");
        QVERIFY(fixture.game().Load());
        QTest::keyClicks(fixture.window(), "zz");
        QCOMPARE(fixture.game().missesNow(), 1);
        QTest::keyClicks(fixture.window(), "ab");
        QCOMPARE(fixture.messages, QList<std::string>{"YOU WIN!!!!!!!"});
        const Board ended = fixture.board();
        QTest::keyClicks(fixture.window(), "abcdefghijklmnopqrstuvwxyz");
        QCOMPARE(fixture.board(), ended);
        QCOMPARE(fixture.game().missesNow(), 1);
    }

    void enterAndSpacePlayAgainOnlyWhenShown_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        // As a real keypad sends it.
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    }

    void enterAndSpacePlayAgainOnlyWhenShown() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        GameFixture fixture("one\r\ntwo\r\n", {0.0, 0.5});
        QVERIFY(fixture.showGame(true));
        QTest::keyClick(fixture.window(), Qt::Key(key), modifiers);
        QCOMPARE(fixture.game().secretWordNow(), std::string("ONE"));  // still the first game

        QTest::keyClicks(fixture.window(), "one");
        QVERIFY(fixture.board().again);
        // Wherever the focus is, one press starts exactly one new game.
        QWidget* focused =
            QApplication::focusWidget() ? QApplication::focusWidget() : fixture.window();
        QTest::keyClick(focused, Qt::Key(key), modifiers);
        QCOMPARE(fixture.game().secretWordNow(), std::string("TWO"));
        QVERIFY(!fixture.board().again);
        QCOMPARE(fixture.board().tiles, QString("___"));
    }

    // Space on a focused "PLAY AGAIN" is the button's own press; it must not count twice.
    void spaceOnFocusedPlayAgainCountsOnce() {
        GameFixture fixture("one\r\ntwo\r\nsix\r\n", {0.0, 0.4, 0.9});
        QVERIFY(fixture.showGame(true));
        QTest::keyClicks(fixture.window(), "one");
        fixture.again()->setFocus();
        QTest::keyClick(fixture.again(), Qt::Key_Space);
        QCOMPARE(fixture.game().secretWordNow(), std::string("TWO"));
    }

    // Tab and the arrows move a mark over the letters still in play; Space and Enter press the
    // letter under it, and the mark goes on to the next letter when one leaves the board.
    void focusMarkMovesOverTheLetters() {
        GameFixture fixture("letter\r\n");
        QVERIFY(fixture.showGame(true));
        const auto focused = [] {
            const QWidget* w = QApplication::focusWidget();
            return w ? w->objectName() : QString();
        };
        // At first no letter is under a mark, so Space is not a guess.
        QTest::keyClick(fixture.window(), Qt::Key_Space);
        QCOMPARE(fixture.board().letters, QString("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));

        const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QString("imgLetter(0)"));  // A
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QString("imgLetter(1)"));  // B
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        QCOMPARE(focused(), QString("imgLetter(3)"));  // D
        key(Qt::Key_Down);
        QCOMPARE(focused(), QString("imgLetter(16)"));  // Q, under D
        key(Qt::Key_Left);
        QCOMPARE(focused(), QString("imgLetter(15)"));  // P
        key(Qt::Key_Up);
        QCOMPARE(focused(), QString("imgLetter(2)"));  // C
        key(Qt::Key_Backtab);
        QCOMPARE(focused(), QString("imgLetter(1)"));  // B

        key(Qt::Key_Right);
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        QCOMPARE(focused(), QString("imgLetter(4)"));  // E
        key(Qt::Key_Space);
        QCOMPARE(fixture.board().tiles, QString("_E__E_"));
        QCOMPARE(focused(), QString("imgLetter(5)"));  // on to F
        key(Qt::Key_Left);
        QCOMPARE(focused(), QString("imgLetter(3)"));  // D: E has left the board
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(fixture.game().missesNow(), 1);
        // Letter keys go on working wherever the mark is.
        key(Qt::Key_T);
        QCOMPARE(fixture.board().tiles, QString("_ETTE_"));
    }

    // The mark shows only to a keyboard player: the focused letter has it after Tab, and a click
    // takes it away.
    void focusMarkShowsOnlyAfterKeys() {
        GameFixture fixture("letter\r\n");
        QVERIFY(fixture.showGame(true));
        const QColor mark = fixture.window()->palette().color(QPalette::Highlight);
        // What is on the screen, as painted: a letter that was not painted again shows no mark.
        const auto marked = [&](int k) {
            QCoreApplication::processEvents();
            const QImage shot =
                fixture.window()->screen()->grabWindow(fixture.window()->winId()).toImage();
            const QRect r = fixture.letterButton(k)->geometry();
            return shot.pixelColor(r.left() + 1, r.center().y()) == mark;
        };
        QVERIFY(!marked(0));
        // A click anywhere takes it away: on the gallows, on the bare board, on a letter.
        const std::vector<std::function<void()>> clicks{
            [&] { QTest::mouseClick(fixture.gallows(), Qt::LeftButton); },
            [&] {
                const QPoint bare(fixture.window()->width() - 2, 2);
                QVERIFY(fixture.window()->childAt(bare) == nullptr);
                QTest::mouseClick(fixture.window(), Qt::LeftButton, {}, bare);
            },
            [&] { fixture.click('Z'); }};
        for (const auto& click : clicks) {
            QTest::keyClick(fixture.window(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), fixture.letterButton(0));
            QVERIFY(marked(0));
            QVERIFY(!marked(1));
            click();
            QVERIFY(!marked(0));
            QCOMPARE(QApplication::focusWidget(), fixture.letterButton(0));
            if (&click != &clicks.back()) {
                QTest::keyClick(fixture.window(), Qt::Key_Backtab);  // back where it started
            }
        }
        // The letter under a mark the player no longer sees is not pressed by Space or Enter.
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(fixture.board().letters.at(0), QChar('A'));
        }
    }

    // Ctrl+Q and Ctrl+W close the game, as on every desktop.
    void closeKeys_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W);
    }

    void closeKeys() {
        QFETCH(int, key);
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.showGame(true));
        QTest::keyClick(fixture.window(), Qt::Key(key), Qt::ControlModifier);
        QVERIFY(!fixture.window()->isVisible());
        QCOMPARE(fixture.game().missesNow(), 0);  // and no guess was made
    }

    void messageBoxesAnswerEnterAndEscape_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    void messageBoxesAnswerEnterAndEscape() {
        QFETCH(int, key);
        GameFixture fixture("x\r\n");
        platform::setMessageHook({});
        QVERIFY(fixture.showGame(true));
        bool answered = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(qobject_cast<QMessageBox*>(box) != nullptr);
            QTest::keyClick(box, Qt::Key(key));
            answered = true;
        });
        QTest::keyClick(fixture.window(), 'x');
        QVERIFY(answered);
        QVERIFY(fixture.board().again);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
