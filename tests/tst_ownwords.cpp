// The player's own word lists: named on the command line, chosen in the game and remembered, and
// the commands of the window's context menu.
#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include "board.h"
#include "platform/messagebox.h"

namespace {

// The record file as an earlier run left it, having chosen list.
void rememberList(const GameFixture& fixture, const QString& list) {
    QDir().mkpath(fixture.configHome() + "/scrivlet");
    writeFile(fixture.recordPath(), "[scrivlet]\nformat=1\nwordList=" + list.toUtf8() + "\n");
}

// The program started anew, as at the next run, after the player chose a list of one word, sphinx;
// Load() is the caller's. Returns the list's path.
QString restartWithChosenList(GameFixture& fixture) {
    const QString mine = fixture.folder() + "/mine.txt";
    writeFile(mine, "sphinx\r\n");
    rememberList(fixture, mine);
    fixture.restart();
    return mine;
}

QString remembered(const GameFixture& fixture) {
    fixture.game().recordNow().waitForSaves();
    return QSettings(fixture.recordPath(), QSettings::IniFormat)
        .value("scrivlet/wordList")
        .toString();
}

// Answers the file dialog as a player would: the file's name typed, and Enter.
ModalAnswerer::Answer choose(const QString& path) {
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog != nullptr);
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name != nullptr);
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    };
}

}  // namespace

class TestOwnWords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The list named on the command line, else the one chosen at an earlier run, else
    // words.txt beside the program.
    void whoseWords_data() {
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("chosenEarlier");
        QTest::addColumn<QString>("word");
        QTest::newRow("neither: words.txt") << false << false << "OX";
        QTest::newRow("chosen at an earlier run") << false << true << "SPHINX";
        QTest::newRow("named") << true << false << "CAT";
        QTest::newRow("named and chosen earlier: named") << true << true << "CAT";
    }

    void whoseWords() {
        QFETCH(bool, named);
        QFETCH(bool, chosenEarlier);
        GameFixture fixture("ox\r\n");
        writeFile(fixture.folder() + "/named.txt", "cat\r\n");
        writeFile(fixture.folder() + "/chosen.txt", "sphinx\r\n");
        if (chosenEarlier) {
            rememberList(fixture, fixture.folder() + "/chosen.txt");
        }
        fixture.restart(named ? std::optional(std::filesystem::path(
                                    (fixture.folder() + "/named.txt").toStdString()))
                              : std::nullopt);
        QVERIFY(fixture.game().Load());
        QTEST(QString::fromStdString(fixture.game().secretWordNow()), "word");
        QVERIFY(fixture.messages.isEmpty());
        // The list named for one run is not remembered for the next.
        QCOMPARE(remembered(fixture), chosenEarlier ? fixture.folder() + "/chosen.txt" : "");
    }

    // A list of the player's own plays as it is: the family filter of the built-in lists takes
    // nothing out of it, whether named on the command line or opened in the game.
    void ownListPlaysUnfiltered() {
        QFile filter(QString(SCRIVLET_DATA_DIR) + "/wordfilter/en.txt");
        QVERIFY(filter.open(QIODevice::ReadOnly));
        const QByteArray filtered = filter.readLine().trimmed();
        QVERIFY(!filtered.isEmpty());
        GameFixture fixture("ox\r\n");
        const QString mine = fixture.folder() + "/mine.txt";
        writeFile(mine, filtered.toLower() + "\n");
        fixture.restart(mine.toStdString());
        QVERIFY(fixture.game().Load());
        QCOMPARE(QByteArray::fromStdString(fixture.game().secretWordNow()), filtered.toUpper());
        QVERIFY(fixture.messages.isEmpty());

        fixture.restart();
        QVERIFY(fixture.showGame());
        {
            ModalAnswerer answerer({choose(mine)});
            fixture.command("Open word list…")->trigger();
            QCOMPARE(answerer.answered, 1);
        }
        win(fixture);
        fixture.clickAgain();
        QCOMPARE(QByteArray::fromStdString(fixture.game().secretWordNow()), filtered.toUpper());
    }

    // A list chosen at an earlier run that is gone is told, once, and the built-in list is
    // played in its place, at this run and the next. A named list that is gone ends the program, as
    // words.txt does.
    void listsThatAreGone() {
        GameFixture fixture("ox\r\n");
        const QString gone = fixture.folder() + "/gone.txt";
        rememberList(fixture, gone);
        fixture.restart();
        QVERIFY(fixture.game().Load());
        QCOMPARE(fixture.game().secretWordNow(), std::string("OX"));
        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY(QString::fromStdString(fixture.messages[0])
                    .startsWith("Cannot read the word list " + gone + ": "));
        // Not the words of the start-up error that ends the game: this one says what happens.
        QVERIFY(QString::fromStdString(fixture.messages[0])
                    .endsWith("\n\nFrom now on the game plays its own list, English, medium; "
                              "choose " +
                              gone + " again once it can be read."));
        // Told once: the next run plays the language's list, and says nothing.
        QCOMPARE(remembered(fixture), QString());
        fixture.messages.clear();
        fixture.restart();
        QVERIFY(fixture.game().Load());
        QCOMPARE(fixture.game().secretWordNow(), std::string("OX"));
        QVERIFY(fixture.messages.isEmpty());

        fixture.messages.clear();
        fixture.restart(gone.toStdString());
        QVERIFY(!fixture.game().Load());
        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY(QString::fromStdString(fixture.messages[0]).contains(gone));
    }

    // Where a remembered list cannot be read at start-up, the menu marks the list played in its
    // place, not the one that could not be read, and that list is the one remembered.
    void listGoneMarksTheListPlayed_data() {
        QTest::addColumn<QString>("choice");  // as the record names it, or a file in the folder
        QTest::newRow("a list of the player's own") << "gone.txt";
        QTest::newRow("a built-in level") << "built-in:en-hard";
    }

    void listGoneMarksTheListPlayed() {
        QFETCH(QString, choice);
        GameFixture fixture("ox\r\n");
        const QString chosen =
            choice.startsWith("built-in") ? choice : fixture.folder() + "/" + choice;
        rememberList(fixture, chosen);
        fixture.restart();
        QVERIFY(fixture.showGame());
        QCOMPARE(fixture.messages.size(), 1);
        QCOMPARE(fixture.game().secretWordNow(), std::string("OX"));
        QCOMPARE(checkedChoices(fixture), QStringList{"English, medium"});
        win(fixture);
        fixture.clickAgain();
        QCOMPARE(checkedChoices(fixture), QStringList{"English, medium"});
        QCOMPARE(remembered(fixture), QString());
        fixture.messages.clear();
        fixture.restart();
        QVERIFY(fixture.showGame());
        QVERIFY(fixture.messages.isEmpty());
        QCOMPARE(checkedChoices(fixture), QStringList{"English, medium"});
    }

    // Ctrl+O: the list chosen is read at once; a good one is used from the next game on and at
    // the next run, a bad one is told and changes nothing. The game in play goes on either way.
    void openWordList_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("nextWord");
        QTest::addColumn<QString>("skipped");  // what the box says of the lines skipped
        QTest::newRow("a good list") << QByteArray("sphinx\r\n") << ""
                                     << "SPHINX"
                                     << "";
        QTest::newRow("no playable word") << QByteArray("r2d2\r\n") << "has no playable word"
                                          << "OX"
                                          << "";
        QTest::newRow("a line skipped") << QByteArray("sphinx\r\n  ice cream \r\n") << ""
                                        << "SPHINX"
                                        << "1 line skipped: line 2, ice cream";
        QTest::newRow("lines skipped, a blank one first")
            << QByteArray("sphinx\n\nT-shirt\nice cream\n") << ""
            << "SPHINX"
            << "3 lines skipped, the first is line 2, a blank one";
        QTest::newRow("a long line cut") << QByteArray("sphinx\n") + QByteArray(70, 'x') + " y\n"
                                         << ""
                                         << "SPHINX"
                                         << "1 line skipped: line 2, " + QString(60, 'x') + "…";
        // A vocabulary's words are its entries: the box counts words, and names an entry.
        QTest::newRow("a vocabulary with words skipped")
            << QByteArray(
                   "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><identifiers>"
                   "<identifier id=\"0\"><locale>en</locale></identifier></identifiers>"
                   "<entries><entry id=\"0\"><translation id=\"0\"><text>sphinx</text>"
                   "</translation></entry><entry id=\"1\"><translation id=\"0\"><text>"
                   "ice cream</text></translation></entry><entry id=\"2\"><translation "
                   "id=\"0\"><text>T-shirt</text></translation></entry></entries>"
                   "</kvtml>\n")
            << ""
            << "SPHINX"
            << "2 words skipped, the first is entry 2: ice cream";
    }

    void openWordList() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, told);
        QFETCH(QString, nextWord);
        QFETCH(QString, skipped);
        GameFixture fixture("ox\r\n");
        const QString mine = fixture.folder() + "/mine.txt";
        writeFile(mine, contents);
        QVERIFY(fixture.showGame());
        fixture.click('O');
        fixture.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fixture.window()));
        const Board before = fixture.board();
        {
            ModalAnswerer answerer({choose(mine)});
            QTest::keyClick(fixture.window(), Qt::Key_O, Qt::ControlModifier);
            QCOMPARE(answerer.answered, 1);
            QCOMPARE(answerer.unexpected, 0);
        }
        QCOMPARE(fixture.board(), before);
        QCOMPARE(fixture.game().secretWordNow(), std::string("OX"));
        if (told.isEmpty()) {
            // Nothing on the board shows it, so the player is told the list took.
            // And what it skipped, so that a teacher can mend the list.
            const QString took = "The words of " + mine + " are played from the next game on.";
            QCOMPARE(fixture.messages,
                     QList<std::string>{
                         (skipped.isEmpty() ? took : took + "\n\n" + skipped).toStdString()});
            QCOMPARE(fixture.window()->accessibleDescription(),
                     mine + ": played from the next game on");
        } else {
            QCOMPARE(fixture.messages.size(), 1);
            QVERIFY(QString::fromStdString(fixture.messages[0]).contains(mine));
            QVERIFY(QString::fromStdString(fixture.messages[0]).contains(told));
        }
        fixture.click('X');
        fixture.clickAgain();
        QCOMPARE(QString::fromStdString(fixture.game().secretWordNow()), nextWord);
        // Only a list that took is remembered: the next run says nothing of one that did not.
        QCOMPARE(remembered(fixture), told.isEmpty() ? mine : QString());
        fixture.messages.clear();
        fixture.restart();
        QVERIFY(fixture.game().Load());
        QCOMPARE(QString::fromStdString(fixture.game().secretWordNow()), nextWord);
        QVERIFY(fixture.messages.isEmpty());
    }

    // A list chosen while a game is undecided changes nothing on the board, so the window says
    // what comes next and how to have it now, in a place that covers no tile, letter or button;
    // the next game clears it. Chosen once the game is over, it says only what comes next.
    void choosingAListSaysSoInTheWindow() {
        GameFixture fixture("ox\r\n");
        copyBuiltInLists(fixture.folder());
        writeFile(fixture.wordsPath(), "ox\r\n");
        fixture.restart();
        QVERIFY(fixture.showGame());
        auto* notice = fixture.window()->findChild<QLabel*>("lblNotice");
        QVERIFY(notice != nullptr);
        QVERIFY(notice->isHidden());
        fixture.click('O');
        fixture.command("Deutsch")->trigger();
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(),
                 QString("The next game plays Deutsch; New game (Ctrl+N) starts one now."));
        for (QWidget* control : fixture.window()->findChildren<QWidget*>()) {
            if (control != notice && control->parentWidget() == fixture.window() &&
                control->isVisible()) {
                QVERIFY2(!control->geometry().intersects(notice->geometry()),
                         qPrintable(control->objectName()));
            }
        }
        // The whole text shows in its place.
        const QRect needed = notice->fontMetrics().boundingRect(QRect(0, 0, notice->width(), 10000),
                                                                Qt::TextWordWrap, notice->text());
        QVERIFY(needed.height() <= notice->height());
        QCOMPARE(fixture.board().tiles, QString("O_"));

        fixture.command("New game")->trigger();
        QVERIFY(notice->isHidden());
        win(fixture);
        fixture.command("Français")->trigger();
        QCOMPARE(notice->text(), QString("The next game plays Français."));
        fixture.clickAgain();
        QVERIFY(notice->isHidden());
    }

    // A list of a long name (a path of about 300 characters) is told in the window at the
    // board's text size, broken after its slashes, the rest ending in "…"; the tooltip and a
    // screen reader have the whole notice.
    void aLongListNameIsToldWhole() {
        GameFixture fixture("ox\r\n");
        QString folder = fixture.folder();
        for (int i = 0; i < 13; ++i) {
            folder += "/the-teachers-lists-" + QString::number(i);
        }
        const QString mine = folder + "/mine.txt";
        writeFile(mine, "sphinx\r\n");
        QVERIFY(mine.size() >= 290);
        QVERIFY(fixture.showGame());
        {
            ModalAnswerer answerer({choose(mine)});
            fixture.command("Open word list…")->trigger();
            QCOMPARE(answerer.answered, 1);
        }
        auto* notice = fixture.window()->findChild<QLabel*>("lblNotice");
        const QString told = "The next game plays " + mine + "; New game (Ctrl+N) starts one now.";
        QCOMPARE(notice->text(), told);
        QCOMPARE(notice->font().pointSizeF(), fixture.window()->font().pointSizeF());
        QCOMPARE(notice->toolTip(), told);
        QCOMPARE(QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name), told);
    }

    // The file dialog opens where a player keeps lists: their home, or beside the list they
    // chose last; never in the program's own folder.
    void fileDialogStartsWithThePlayersFiles() {
        GameFixture fixture("ox\r\n");
        const QString mine = fixture.folder() + "/lists/mine.txt";
        writeFile(mine, "sphinx\r\n");
        QVERIFY(fixture.showGame(true));
        QStringList folders;
        const auto look = [&](const QString& choice) {
            return [&folders, choice](QWidget* modal) {
                folders << qobject_cast<QFileDialog*>(modal)->directory().absolutePath();
                choose(choice)(modal);
            };
        };
        {
            ModalAnswerer answerer({look(mine), [](QWidget* box) { pressButton(box, "OK"); },
                                    look(mine), [](QWidget* box) { pressButton(box, "OK"); }});
            platform::setMessageHook({});  // the real box of the choice, answered above
            for (int i = 0; i < 2; ++i) {
                fixture.window()->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(fixture.window()));
                QTest::keyClick(fixture.window(), Qt::Key_O, Qt::ControlModifier);
            }
            QCOMPARE(answerer.answered, 4);
            QCOMPARE(answerer.unexpected, 0);
        }
        QCOMPARE(folders, QStringList({QDir::homePath(), fixture.folder() + "/lists"}));
    }

    // The file dialog opens only a file that is there: a mistyped name cannot be opened (no
    // error box for a file the player never had), and Cancel leaves everything as it was.
    void fileDialogOpensOnlyAFileThatIsThere() {
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.showGame());
        bool openable = true;
        {
            ModalAnswerer answerer({[&](QWidget* modal) {
                auto* name = modal->findChild<QLineEdit*>("fileNameEdit");
                auto* buttons = modal->findChild<QDialogButtonBox*>("buttonBox");
                QVERIFY(name != nullptr && buttons != nullptr);
                name->setText(fixture.folder() + "/mien.txt");
                openable = buttons->button(QDialogButtonBox::Open)->isEnabled();
                QTest::keyClick(modal, Qt::Key_Escape);
            }});
            fixture.command("Open word list…")->trigger();
            QCOMPARE(answerer.answered, 1);
            QCOMPARE(answerer.unexpected, 0);
        }
        QVERIFY(!openable);
        QVERIFY(fixture.messages.isEmpty());
        QCOMPARE(remembered(fixture), QString());
    }

    // A chosen list spoilt between games is told at the next, which goes on with its words.
    void chosenListSpoiltLater() {
        GameFixture fixture("ox\r\n");
        const QString mine = restartWithChosenList(fixture);
        QVERIFY(fixture.game().Load());
        QFile::remove(mine);
        win(fixture);
        fixture.clickAgain();
        QCOMPARE(fixture.messages.size(), 2);
        QVERIFY(QString::fromStdString(fixture.messages[1])
                    .startsWith("Cannot read the word list " + mine + ": No such file"));
        QCOMPARE(fixture.game().secretWordNow(), std::string("SPHINX"));
        checkFirstBoard(fixture);
    }

    // "English, medium" goes back to words.txt, from the next game and next run.
    void backToTheBuiltInList() {
        GameFixture fixture("ox\r\n");
        restartWithChosenList(fixture);
        QVERIFY(fixture.game().Load());
        QCOMPARE(fixture.game().secretWordNow(), std::string("SPHINX"));
        fixture.command("English, medium")->trigger();
        QCOMPARE(fixture.game().secretWordNow(), std::string("SPHINX"));
        win(fixture);
        fixture.clickAgain();
        QCOMPARE(fixture.game().secretWordNow(), std::string("OX"));
        QCOMPARE(remembered(fixture), QString());
        fixture.restart();
        QVERIFY(fixture.game().Load());
        QCOMPARE(fixture.game().secretWordNow(), std::string("OX"));
    }

    // The right button or the Menu key opens the window's menu of commands.
    void contextMenu_data() {
        QTest::addColumn<int>("reason");
        QTest::newRow("right button") << int(QContextMenuEvent::Mouse);
        QTest::newRow("Menu key") << int(QContextMenuEvent::Keyboard);
    }

    void contextMenu() {
        QFETCH(int, reason);
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.showGame());
        QStringList seen;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu != nullptr) {
                for (QAction* action : menu->actions()) {
                    seen << (action->isSeparator()
                                 ? "-"
                                 : action->text() + "|" + action->shortcut().toString());
                }
                menu->close();
            }
        });
        // Over a letter button, as a player would click.
        QWidget* over = fixture.letterButton(4);
        QContextMenuEvent event(QContextMenuEvent::Reason(reason), QPoint(5, 5),
                                over->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(over, &event);
        QCOMPARE(seen,
                 QStringList({"New game|Ctrl+N", "Open word list…|Ctrl+O", "-", "English, easy|",
                              "English, medium|", "English, hard|", "Français|", "Deutsch|",
                              "Español|", "-", "Show the hint|Ctrl+I", "A word for a friend…|", "-",
                              "Statistics|Ctrl+H", "About Scrivlet|", "Quit|Ctrl+Q"}));
    }

    // Shift+F10 opens the same menu from the keyboard, as on keyboards with no Menu key.
    void shiftF10OpensTheMenu() {
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.showGame(true));
        int opened = 0;
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                opened = int(menu->actions().size());
                menu->close();
            }
        });
        QTest::keyClick(fixture.window(), Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(opened, 16);
        // With the keyboard on a letter, the menu opens at that letter, as the Menu key's does.
        fixture.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fixture.window()));
        QWidget* letter = fixture.letterButton(4);
        letter->setFocus();
        QCOMPARE(QApplication::focusWidget(), letter);
        QPoint at;
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                at = menu->pos();
                menu->close();
            }
        });
        QTest::keyClick(letter, Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(at, letter->mapToGlobal(letter->rect().center()));
    }

    // While a game's message box shows, no command acts, by its keys or otherwise.
    void commandsRestWhileABoxShows() {
        GameFixture fixture("ox\r\n");
        writeFile(fixture.folder() + "/named.txt", "cat\r\n");
        fixture.restart((fixture.folder() + "/named.txt").toStdString());
        QVERIFY(fixture.showGame(true));
        ModalAnswerer answerer;  // closes, and counts, any box the commands open
        int tried = 0;
        platform::setMessageHook([&](const std::string&) {
            for (const auto& keys :
                 {QKeySequence("Ctrl+N"), QKeySequence("F2"), QKeySequence("Ctrl+O"),
                  QKeySequence("Ctrl+I"), QKeySequence("Ctrl+H"), QKeySequence("Ctrl+Q")}) {
                QTest::keySequence(fixture.window(), keys);
            }
            for (QAction* action : fixture.window()->actions()) {
                if (!action->isSeparator()) {
                    action->trigger();
                    ++tried;
                }
            }
        });
        play(fixture, "CAT");
        platform::setMessageHook({});
        QCOMPARE(tried, 13);
        QCOMPARE(answerer.unexpected, 0);
        QVERIFY(fixture.window()->isVisible());
        QVERIFY(fixture.board().again);
        // No list's command acted: the next game is still the named list's.
        fixture.clickAgain();
        QCOMPARE(fixture.game().secretWordNow(), std::string("CAT"));
    }

    void quitCloses() {
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.showGame(true));
        QTest::keyClick(fixture.window(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!fixture.window()->isVisible());
    }

    // The desktop's about box: name, version, what the game is, its licence, the word list's
    // origin and notice.
    void aboutScrivlet() {
        GameFixture fixture("ox\r\n");
        QVERIFY(fixture.showGame());
        QString title, text;
        {
            ModalAnswerer answerer({[&](QWidget* modal) {
                title = modal->windowTitle();
                auto* browser = modal->findChild<QTextBrowser*>();
                text = browser->toPlainText();
                // The text fills the box above its button, which Enter presses.
                auto* ok = modal->findChild<QPushButton*>();
                QVERIFY(browser->isVisible() && ok->isVisible());
                QVERIFY2(browser->width() * 10 >= modal->width() * 9 &&
                             browser->geometry().bottom() < ok->mapTo(modal, QPoint()).y() &&
                             browser->height() * 2 >= modal->height(),
                         qPrintable(QString("%1x%2 in %3x%4")
                                        .arg(browser->width())
                                        .arg(browser->height())
                                        .arg(modal->width())
                                        .arg(modal->height())));
                // No taller than its text needs, and all of it in view, on a screen that has
                // the room: no empty band under the text, no scroll bar.
                const int needed = int(browser->document()->size().height());
                const int line = browser->fontMetrics().height();
                QVERIFY2(browser->viewport()->height() <= needed + 2 * line &&
                             browser->verticalScrollBar()->maximum() == 0,
                         qPrintable(QString("the text needs %1, its room is %2")
                                        .arg(needed)
                                        .arg(browser->viewport()->height())));
                QTest::keyClick(modal, Qt::Key_Return);
            }});
            fixture.command("About Scrivlet")->trigger();
            QCOMPARE(answerer.answered, 1);
            QCOMPARE(answerer.unexpected, 0);  // Enter closed it
        }
        QCOMPARE(title, QString("About Scrivlet"));
        for (const char* part : {"Scrivlet " SCRIVLET_VERSION, "letter-guessing game",
                                 "MIT licence", "Words in play: English, medium",
                                 "Where the words come from:\nEnglish, easy, medium and hard: "
                                 "WordNet (Princeton University) and SCOWL (Kevin Atkinson)\n"
                                 "Français: the Lefff lexicon (Benoît Sagot)\n"
                                 "Deutsch: german-pos-dict (LanguageTool)\n"
                                 "Español: the RLA-ES spelling dictionary",
                                 "OpenSubtitles", "suits a family", "wordlists.COPYRIGHT"}) {
            QVERIFY2(text.contains(part), part);
        }
    }
};

QTEST_MAIN(TestOwnWords)
#include "tst_ownwords.moc"
