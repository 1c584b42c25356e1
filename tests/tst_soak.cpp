// Thousands of games in a row through the real window: nothing may pile up.
// SCRIVLET_SOAK_GAMES sets how many (10,000 unless told otherwise).
#include <QTest>
#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // the sanitizer's own
#endif
#include <memory>
#include <random>

#include "board.h"
#include "platform/messagebox.h"

namespace {

// What a board is made of: every control's name, place and visibility.
QStringList controls(const QWidget* window) {
    QStringList list;
    for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) {
            continue;  // the message box, kept for the next game's end
        }
        const QRect r = child->geometry();
        list << QString("%1 %2,%3 %4x%5 %6")
                    .arg(child->objectName())
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height())
                    .arg(child->isHidden() ? "hidden" : "shown");
    }
    list.sort();
    return list;
}

const QByteArray kWords =
    "a\r\nox\r\nquiz\r\nrhythm\r\nsphinx\r\nxylophone\r\nincomprehensibilities\r\n"
    "pneumonoultramicroscopicsilicovolcanoconiosis\r\nmississippi\r\nbookkeeper\r\n";

const std::string kWin = "YOU WIN!!!!!!!";
const std::string kLose = "GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO'";

// What the game holds: resident memory, or under AddressSanitizer the bytes the program has
// allocated and not freed, since there resident memory also holds the sanitizer's own records
// of every allocation (its shadow and its stack traces), which grow with the run whatever the
// program does.
long heldBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return long(__sanitizer_get_current_allocated_bytes());
#else
    return residentBytes();
#endif
}

// By then the code and caches that a game's end uses have been paged in once.
constexpr int kSettledAfter = 200;
constexpr long kLeeway = 512 * 1024;

}  // namespace

class TestSoak : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The game's messages are answered through the test's seam, or by the real box a player
    // sees, answered with Enter: the box is made and shown at the end of every game.
    void manyGamesLeaveNothingBehind_data() {
        QTest::addColumn<bool>("realBox");
        QTest::newRow("seam") << false;
        QTest::newRow("real message box") << true;
    }

    void manyGamesLeaveNothingBehind() {
        QFETCH(bool, realBox);
        const int games = qEnvironmentVariableIsSet("SCRIVLET_SOAK_GAMES")
                              ? qEnvironmentVariableIntValue("SCRIVLET_SOAK_GAMES")
                              : 10'000;
        QVERIFY(games >= 1000);
        GameFixture fixture(kWords);
        std::unique_ptr<BoxAnswerer> answerer;
        if (realBox) {
            platform::setMessageHook({});
            answerer = std::make_unique<BoxAnswerer>();
        }
        QVERIFY(fixture.showGame());

        std::mt19937 chance(20261212);
        std::uniform_real_distribution<double> pick(0.0, 1.0);
        long settled = 0;
        int won = 0;
        for (int game = 1; game <= games; ++game) {
            std::string unplayed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
            std::shuffle(unplayed.begin(), unplayed.end(), chance);
            for (char letter : unplayed) {
                fixture.click(letter);
                if (fixture.board().again) {
                    break;
                }
            }
            QVERIFY(fixture.board().again);
            const std::string said =
                realBox ? answerer->texts.value(0).toStdString() : fixture.messages.value(0);
            QVERIFY(said == kWin || said == kLose);
            won += said == kWin;
            fixture.random().queue(pick(chance));
            fixture.clickAgain();
            fixture.messages.clear();
            fixture.boardsAtMessages.clear();
            if (answerer) {
                answerer->texts.clear();
            }
            // A player's clicks come from the event loop, which also delivers what the game
            // posted: paints, and the polish of every new control.
            QCoreApplication::processEvents();
            if (game == kSettledAfter) {
                settled = heldBytes();
            }
            if (game % 1000 == 0) {
                qInfo("after %5d games: %.2f MiB resident, %.2f MiB held", game,
                      residentBytes() / 1048576.0, heldBytes() / 1048576.0);
            }
        }
        const long atEnd = heldBytes();
        qInfo("%d games (%d won); memory held after %d games %.2f MiB, after %d games %.2f MiB",
              games, won, kSettledAfter, settled / 1048576.0, games, atEnd / 1048576.0);
        QVERIFY(won > 0 && won < games);
        QVERIFY2(std::abs(atEnd - settled) <= kLeeway,
                 qPrintable(QString("memory held moved by %1 KiB").arg((atEnd - settled) / 1024)));

        // The window holds exactly what a first board of the same word holds.
        answerer.reset();
        GameFixture fresh(QByteArray(fixture.game().secretWordNow().c_str()) + "\r\n");
        QVERIFY(fresh.game().Load());
        fresh.game().Show();
        QCOMPARE(controls(fixture.window()), controls(fresh.window()));
        QCOMPARE(fixture.board(), fresh.board());
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
