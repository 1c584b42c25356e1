// A word typed by one player for another, and the hint that goes with a word, in the real window
// and the real dialog.
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "board.h"

namespace {

QLineEdit* field(QWidget* dialog, const char* name) { return dialog->findChild<QLineEdit*>(name); }

// Typed a key at a time, as the player's keyboard layout sends each character.
void typeInto(QWidget* field, const QString& text) {
    for (const QChar c : text) {
        const auto key = Qt::Key(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, field, key, QString(c), Qt::NoModifier);
    }
}

QPushButton* playButton(QWidget* dialog) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == "Play") {
            return button;
        }
    }
    return nullptr;
}

// Types a word and a hint as a player would, and presses Play.
ModalAnswerer::Answer typeWord(const QString& word, const QString& hint) {
    return [word, hint](QWidget* dialog) {
        typeInto(field(dialog, "word"), word);
        typeInto(field(dialog, "hint"), hint);
        QVERIFY(playButton(dialog)->isEnabled());
        QTest::mouseClick(playButton(dialog), Qt::LeftButton);
    };
}

QLabel* notice(const GameFixture& fixture) {
    return fixture.window()->findChild<QLabel*>("lblNotice");
}

}  // namespace

class TestFriendsWord : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The word is hidden as it is typed, unless the box that shows it is ticked; a word that
    // cannot be played says why in the dialog, and Play waits for one that can.
    void theDialog_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("why");
        QTest::newRow("a word") << "Wolf"
                                << "";
        QTest::newRow("accents fold") << "  Éclair "
                                      << "";
        QTest::newRow("two words")
            << "ice cream"
            << "One word of letters only, please: no spaces, digits, hyphens or letters of another "
               "alphabet.";
        QTest::newRow("a hyphen")
            << "T-shirt"
            << "One word of letters only, please: no spaces, digits, hyphens or letters of another "
               "alphabet.";
        QTest::newRow("another alphabet")
            << "кот"
            << "One word of letters only, please: no spaces, digits, hyphens or letters of another "
               "alphabet.";
        QTest::newRow("64 letters") << QString(64, 'a') << "";
        QTest::newRow("65 letters") << QString(65, 'a') << "That is more than 64 letters.";
    }

    void theDialog() {
        QFETCH(QString, typed);
        QFETCH(QString, why);
        GameFixture fixture("ox\n");
        QVERIFY(fixture.showGame());
        const Board before = fixture.board();
        ModalAnswerer answerer({[&](QWidget* dialog) {
            QLineEdit* word = field(dialog, "word");
            QCOMPARE(word->echoMode(), QLineEdit::Password);
            QVERIFY(!playButton(dialog)->isEnabled());  // nothing typed yet
            typeInto(word, typed);
            auto* reason = dialog->findChild<QLabel*>("reason");
            QCOMPARE(reason->text(), why);
            // The whole reason shows in the room the dialog keeps for it.
            const QRect needed = reason->fontMetrics().boundingRect(
                QRect(0, 0, reason->width(), 10000), Qt::TextWordWrap, why);
            QVERIFY(needed.height() <= reason->height());
            QCOMPARE(playButton(dialog)->isEnabled(), why.isEmpty());
            dialog->findChild<QCheckBox*>("show")->click();
            QCOMPARE(word->echoMode(), QLineEdit::Normal);
            QTest::keyClick(dialog, Qt::Key_Escape);
        }});
        fixture.command("A word for a friend…")->trigger();
        QCOMPARE(answerer.answered, 1);
        QCOMPARE(fixture.board(), before);  // cancelled: the game goes on
    }

    // The friend's word plays at once, with its hint; its game counts in no record, and the next
    // game is the list's again. The half-played game it replaced ends the winning streak, as New
    // game does.
    void aFriendsGame() {
        GameFixture fixture("ox\n", {0.0});
        QVERIFY(fixture.showGame(true));
        win(fixture);
        fixture.clickAgain();
        QCOMPARE(fixture.game().recordNow().total().streak, 1);
        fixture.click('O');
        {
            ModalAnswerer answerer({typeWord("Wolf", "a wild animal")});
            fixture.command("A word for a friend…")->trigger();
            QCOMPARE(answerer.answered, 1);
        }
        QCOMPARE(fixture.game().secretWordNow(), std::string("WOLF"));
        checkFirstBoard(fixture);
        QCOMPARE(fixture.game().recordNow().total().streak, 0);
        QVERIFY(fixture.command("Show the hint")->isEnabled());
        QVERIFY(notice(fixture)->isHidden());
        fixture.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fixture.window()));
        QTest::keyClick(fixture.window(), Qt::Key_I, Qt::ControlModifier);
        QVERIFY(notice(fixture)->isVisible());
        QCOMPARE(notice(fixture)->text(), QString("Hint: a wild animal"));
        QCOMPARE(fixture.window()->accessibleDescription(), QString("Hint: a wild animal"));
        play(fixture, "ZWOLF");
        QCOMPARE(fixture.messages.back(), std::string("YOU WIN!!!!!!!"));
        const Tally total = fixture.game().recordNow().total();
        QCOMPARE(total.won, 1);
        QCOMPARE(total.lost, 0);
        fixture.clickAgain();
        QCOMPARE(fixture.game().secretWordNow(), std::string("OX"));
        QVERIFY(notice(fixture)->isHidden());
        QVERIFY(!fixture.command("Show the hint")->isEnabled());  // a plain list has no hints
    }

    // The word plays on the board of the list in play: Ñ on a Spanish board, N on another.
    void theBoardsLetters_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("word");
        QTest::newRow("English") << "English, medium"
                                 << "niño"
                                 << "NINO";
        QTest::newRow("Spanish") << "Español"
                                 << "niño"
                                 << "NIÑO";
        QTest::newRow("German") << "Deutsch"
                                << "Bär"
                                << "BAER";
    }

    void theBoardsLetters() {
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(QString, word);
        GameFixture fixture("ox\n");
        writeFile(fixture.folder() + "/words/es.txt", "sol\n");
        writeFile(fixture.folder() + "/words/de.txt", "Uhr\n");
        QVERIFY(fixture.showGame());
        fixture.command(list)->trigger();
        fixture.command("New game")->trigger();
        ModalAnswerer answerer({typeWord(typed, "")});
        fixture.command("A word for a friend…")->trigger();
        QCOMPARE(QString::fromStdString(fixture.game().secretWordNow()), word);
        QVERIFY(!fixture.command("Show the hint")->isEnabled());
        win(fixture);
        QCOMPARE(fixture.board().tiles, word);
    }

    // A friend's long word widens the window for its own game only: the short words after it
    // have the window back at the size the player gave it (or the first start's), the board at
    // the scale it had, and that size, not the wide one, is what the next start opens at.
    void aLongWordWidensOnlyItsGame_data() {
        QTest::addColumn<QSize>("chosen");  // the player's size; none, the first start's
        QTest::newRow("the first start's size") << QSize();
        // Where the word needs more than the screen's width: as wide as the screen.
        QTest::newRow("600 x 300") << QSize(600, 300);
    }

    void aLongWordWidensOnlyItsGame() {
        QFETCH(QSize, chosen);
        GameFixture fixture("ox\n", {0.0});
        QVERIFY(fixture.showGame());
        QWidget* window = fixture.window();
        if (chosen.isValid()) {
            window->resize(chosen);
            QTRY_COMPARE(window->size(), chosen);
        }
        const QRect place = window->geometry();
        const double scale = fixture.game().window().scale();
        const QString word = QString("abcdefghijklmnopqrstuvwxyz").repeated(2).left(45);
        {
            ModalAnswerer answerer({typeWord(word, "")});
            fixture.command("A word for a friend…")->trigger();
            QCOMPARE(answerer.answered, 1);
        }
        QCOMPARE(fixture.game().secretWordNow(), word.toUpper().toStdString());
        // 45 tiles and the board's margin after them: 962 pixels at the board's own size.
        const int widest = window->screen()->availableGeometry().width() -
                           (window->frameGeometry().width() - window->width());
        QCOMPARE(window->size(),
                 QSize(std::min(int(std::ceil(962 * scale)), widest), place.height()));
        win(fixture);
        for (int game = 0; game < 3; ++game) {
            fixture.clickAgain();
            QCOMPARE(fixture.game().secretWordNow(), std::string("OX"));
            QCOMPARE(window->geometry().size(), place.size());
            QCOMPARE(fixture.game().window().scale(), scale);
            win(fixture);
        }
        window->close();
        fixture.game().recordNow().waitForSaves();
        fixture.restart();
        QVERIFY(fixture.showGame());
        QCOMPARE(fixture.window()->size(), place.size());
        QCOMPARE(fixture.game().window().scale(), scale);
    }
};

QTEST_MAIN(TestFriendsWord)
#include "tst_friendsword.moc"
