// What a screen reader is told about the board.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QTest>
#include <QWidget>

#include "board.h"
#include "platform/messagebox.h"

namespace {
// The name and description helpers use the interface with no null check, so they are only called
// on widgets the fixture has made.
QAccessibleInterface* reader(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}
QString name(QWidget* widget) { return reader(widget)->text(QAccessible::Name); }
QString description(QWidget* widget) { return reader(widget)->text(QAccessible::Description); }
}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void letterButtons() {
        // A list with the single word LETTER makes every game the same, so each guess has a fixed
        // outcome.
        GameFixture fixture("letter\r\n");
        QVERIFY(fixture.game().Load());
        fixture.game().Show();
        // Before any guess, each of the 26 buttons is named by its letter, has no description and
        // is enabled.
        for (int k = 0; k < 26; ++k) {
            QAccessibleInterface* button = reader(fixture.letterButton(k));
            QCOMPARE(button->role(), QAccessible::Button);
            QCOMPARE(button->text(QAccessible::Name), QString(QChar('A' + k)));
            QCOMPARE(button->text(QAccessible::Description), QString());
            QVERIFY(!button->state().disabled);
        }
        // Q is not in LETTER, so this is a miss. The used button is described as "used" and
        // reported invisible rather than disabled.
        fixture.click('Q');
        QCOMPARE(description(fixture.letterButton('Q' - 'A')), QString("used"));
        QVERIFY(reader(fixture.letterButton('Q' - 'A'))->state().invisible);
    }

    // A screen reader can press a letter as a click would, and only while it could be clicked.
    void pressAction() {
        GameFixture fixture("letter\r\n");
        QVERIFY(fixture.game().Load());
        QAccessibleActionInterface* e = reader(fixture.letterButton('E' - 'A'))->actionInterface();
        QVERIFY(e != nullptr);
        QCOMPARE(e->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        // E appears twice in LETTER, so one press uncovers tiles 2 and 5.
        e->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(fixture.board().tiles, QString("_E__E_"));
        // A used button offers no action. A second press changes nothing, so 6 - 2 = 4 tiles stay
        // blank.
        QCOMPARE(e->actionNames(), QStringList());
        e->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(fixture.game().lettersLeftNow(), 4);
    }

    // Assistive technology can press a button behind a modal box. While either end's message
    // shows, and after it, no press is a guess: no seventh part of the figure, no win over a loss.
    void pressesWhileAMessageShows_data() {
        QTest::addColumn<QByteArray>("moves");
        QTest::addColumn<QByteArray>("pressed");
        QTest::addColumn<QString>("tiles");
        // In the loss row, ZQXJKW are six misses. Then V would be a seventh miss, and L, E, T and
        // R would win over the loss. In the win row, LETR completes the word, Z would be a miss
        // and E is already used.
        QTest::newRow("loss: a miss and the winning letters")
            << QByteArray("ZQXJKW") << QByteArray("VLETR") << "LETTER";
        QTest::newRow("win: a miss and a used letter")
            << QByteArray("LETR") << QByteArray("ZE") << "LETTER";
    }

    void pressesWhileAMessageShows() {
        QFETCH(QByteArray, moves);
        QFETCH(QByteArray, pressed);
        GameFixture fixture("letter\r\n");
        QVERIFY(fixture.game().Load());
        const auto press = [&] {
            for (char c : pressed) {
                QAccessibleInterface* button = reader(fixture.letterButton(c - 'A'));
                button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            }
        };
        // The hook runs while the end message shows. It presses, records the board, and checks
        // that the press counted no miss.
        platform::setMessageHook([&](const std::string& text) {
            fixture.messages.append(text);
            const int misses = fixture.game().missesNow();
            press();
            fixture.boardsAtMessages.append(fixture.board());
            QCOMPARE(fixture.game().missesNow(), misses);
        });
        play(fixture, moves.constData());
        // Exactly one end message appears. In both rows the tiles show the whole word, since a
        // loss also uncovers it.
        QCOMPARE(fixture.messages.size(), 1);
        const Board ended = fixture.board();
        QTEST(ended.tiles, "tiles");
        QVERIFY(ended.again);
        // Presses after the message has closed must not change the ended board either.
        press();
        QCOMPARE(fixture.board(), ended);
        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY(fixture.game().missesNow() <= 6);
    }

    // A box or dialog opened in the middle of a game keeps every press of a letter off the
    // board, however it arrives, until it has closed; then a press is a guess again.
    void pressesWhileABoxShowsMidGame_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("Statistics") << "Statistics";
        QTest::newRow("About") << "About Scrivlet";
        QTest::newRow("a word for a friend") << "A word for a friend…";
    }

    void pressesWhileABoxShowsMidGame() {
        QFETCH(QString, command);
        GameFixture fixture("letter\r\n");
        QVERIFY(fixture.showGame());
        fixture.click('E');
        const Board before = fixture.board();
        const auto press = [&](char c) {
            reader(fixture.letterButton(c - 'A'))
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
        };
        {
            // The answerer presses L and Z while the modal shows, then closes it with Escape. One
            // answer and nothing unexpected means exactly one modal opened.
            ModalAnswerer answerer({[&](QWidget* modal) {
                press('L');
                press('Z');
                QTest::keyClick(modal, Qt::Key_Escape);
            }});
            fixture.command(command)->trigger();
            QCOMPARE(answerer.answered, 1);
            QCOMPARE(answerer.unexpected, 0);
        }
        QCOMPARE(fixture.board(), before);
        QCOMPARE(fixture.game().missesNow(), 0);
        press('L');
        // With E already guessed, the first real L gives "LE__E_".
        QCOMPARE(fixture.board().tiles, QString("LE__E_"));
    }

    // A screen reader reads the board as a player looks at it: the gallows, the word from left
    // to right, the letters A to Z, then PLAY AGAIN once it shows; in every game.
    void readingOrderFollowsTheBoard() {
        // The fractions 0.0 and 0.9 pick axe first and quartz next, so the board has three tiles
        // and then six.
        GameFixture fixture("axe\r\nquartz\r\n", {0.0, 0.9});
        QVERIFY(fixture.game().Load());
        fixture.game().Show();
        const auto shown = [&] {
            QStringList names;
            QAccessibleInterface* window = reader(fixture.window());
            for (int i = 0; i < window->childCount(); ++i) {
                QAccessibleInterface* child = window->child(i);
                // Used buttons report invisible and are left out, so the full A to Z list from
                // expected holds only on a fresh board.
                if (!child->state().invisible) {
                    names << child->text(QAccessible::Name);
                }
            }
            return names;
        };
        const auto expected = [](int n, int misses, bool again) {
            QStringList names{QString("gallows, %1 of 6 wrong guesses").arg(misses)};
            for (int i = 1; i <= n; ++i) {
                names << QString("letter %1 of %2, blank").arg(i).arg(n);
            }
            for (char c = 'A'; c <= 'Z'; ++c) {
                names << QString(QChar(c));
            }
            if (again) {
                names << "PLAY AGAIN";
            }
            return names;
        };
        QCOMPARE(shown(), expected(3, 0, false));
        // None of B, C, D, F, G and H is in AXE, so six misses lose the game and the first tile
        // shows A.
        play(fixture, "BCDFGH");
        QCOMPARE(shown().first(), QString("gallows, 6 of 6 wrong guesses"));
        QCOMPARE(shown().last(), QString("PLAY AGAIN"));
        QCOMPARE(shown()[1], QString("letter 1 of 3, A"));
        fixture.clickAgain();
        QCOMPARE(shown(), expected(6, 0, false));
    }

    // After each guess the window's description says what happened, before any message box.
    void eachGuessIsAnnounced() {
        GameFixture fixture("letter\r\n");
        QVERIFY(fixture.game().Load());
        QCOMPARE(description(fixture.window()), QString("a new word of 6 letters"));
        fixture.click('T');
        // T is in LETTER twice, so 2 tiles are uncovered and 4 stay blank. The later L leaves 3.
        QCOMPARE(description(fixture.window()), QString("T: 2 letters uncovered, 4 left"));
        fixture.click('Z');
        QCOMPARE(description(fixture.window()), QString("Z: wrong, 1 of 6"));
        fixture.click('L');
        QCOMPARE(description(fixture.window()), QString("L: 1 letter uncovered, 3 left"));
        // With Z before them, these five misses make six. The description still names the last
        // guess after the one end message.
        play(fixture, "QXJKW");
        QCOMPARE(fixture.boardsAtMessages.size(), 1);
        QCOMPARE(description(fixture.window()), QString("W: wrong, 6 of 6"));
    }

    // A list chosen in the game is heard by the name the menu gives it, a theme by its title:
    // never by the name the record keeps it under ("built-in:fr").
    void choosingAListIsHeardByItsName_data() {
        QTest::addColumn<QString>("choice");
        QTest::newRow("a list in its own language") << "Français";
        QTest::newRow("a level of English") << "English, hard";
        QTest::newRow("the list played unless told otherwise") << "English, medium";
        QTest::newRow("a theme") << "Pets";
    }

    void choosingAListIsHeardByItsName() {
        QFETCH(QString, choice);
        GameFixture fixture("ox\r\n");
        // The list files are written under the fixture's folder before restart, so the restarted
        // program finds them. The Pets theme takes its name from the title element of the kvtml
        // file.
        writeFile(fixture.folder() + "/words/fr.txt", "chat\n");
        writeFile(fixture.folder() + "/words/en-hard.txt", "abeyance\n");
        writeFile(fixture.folder() + "/share/apps/kvtml/en/pets.kvtml",
                  "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><information><title>Pets"
                  "</title></information><identifiers><identifier id=\"0\"><locale>en</locale>"
                  "</identifier></identifiers><entries><entry id=\"0\"><translation id=\"0\">"
                  "<text>cat</text></translation></entry></entries></kvtml>\n");
        fixture.restart();
        QVERIFY(fixture.game().Load());
        QAction* chosen = choiceNamed(fixture, choice);
        QVERIFY(chosen != nullptr);
        chosen->trigger();
        // Choosing a list shows no message box; only the window's description announces it.
        QVERIFY(fixture.messages.isEmpty());
        QCOMPARE(description(fixture.window()), choice + ": played from the next game on");
    }

    void tilesSayWhatTheyShow() {
        GameFixture fixture("letter\r\n");
        QVERIFY(fixture.game().Load());
        QCOMPARE(reader(fixture.tile(0))->role(), QAccessible::Graphic);
        QCOMPARE(name(fixture.tile(0)), QString("letter 1 of 6, blank"));
        QCOMPARE(name(fixture.tile(2)), QString("letter 3 of 6, blank"));
        // T is the third and fourth letter of LETTER, so only those tiles change.
        fixture.click('T');
        QCOMPARE(name(fixture.tile(2)), QString("letter 3 of 6, T"));
        QCOMPARE(name(fixture.tile(3)), QString("letter 4 of 6, T"));
        QCOMPARE(name(fixture.tile(0)), QString("letter 1 of 6, blank"));
        // Six misses lose the game, and every tile then names the letter it shows.
        play(fixture, "ZQXJKW");
        QCOMPARE(name(fixture.tile(0)), QString("letter 1 of 6, L"));
        QCOMPARE(name(fixture.tile(5)), QString("letter 6 of 6, R"));
    }

    void gallowsCountsWrongGuesses() {
        GameFixture fixture("xy\r\ncd\r\n", {0.0, 0.9});
        QVERIFY(fixture.game().Load());
        QCOMPARE(reader(fixture.gallows())->role(), QAccessible::Graphic);
        QCOMPARE(name(fixture.gallows()), QString("gallows, 0 of 6 wrong guesses"));
        // A and N are not in XY: two misses. Then C, D, E and F make six.
        play(fixture, "AN");
        QCOMPARE(name(fixture.gallows()), QString("gallows, 2 of 6 wrong guesses"));
        play(fixture, "CDEF");
        QCOMPARE(name(fixture.gallows()), QString("gallows, 6 of 6 wrong guesses"));
        fixture.clickAgain();
        QCOMPARE(name(fixture.gallows()), QString("gallows, 0 of 6 wrong guesses"));
        // A new game's buttons are fresh, including the two that outlive every game; all three
        // were played in the last one.
        for (int k : {0, 2, 13}) {
            // Buttons 0, 2 and 13 are A, C and N, all guessed in the lost game.
            QCOMPARE(description(fixture.letterButton(k)), QString());
        }
        // The second word CD has two letters, so tile 1 is the last of 2.
        QCOMPARE(name(fixture.tile(1)), QString("letter 2 of 2, blank"));
    }
};

// QTEST_MAIN makes the application object and runs each private slot as a test. A slot ending in
// _data supplies rows to the slot of the same name.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
