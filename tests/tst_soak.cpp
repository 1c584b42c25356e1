// Thousands of games in a row through the real window: nothing may pile up.
// SCRIVLET_SOAK_GAMES sets how many (10,000 unless told otherwise).
#include <QTest>
#include <random>

#include "board.h"

namespace {

// What a board is made of: every control's name, place and visibility.
QStringList controls(const QWidget* window) {
    QStringList list;
    for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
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

}  // namespace

class TestSoak : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void manyGamesLeaveNothingBehind() {
        const int games = qEnvironmentVariableIsSet("SCRIVLET_SOAK_GAMES")
                              ? qEnvironmentVariableIntValue("SCRIVLET_SOAK_GAMES")
                              : 10'000;
        QVERIFY(games >= 100);
        GameFixture fixture(kWords);
        QVERIFY(fixture.game().Load());
        fixture.game().Show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture.window()));

        std::mt19937 chance(20261212);
        std::uniform_real_distribution<double> pick(0.0, 1.0);
        long afterHundred = 0;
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
            won += fixture.messages.back() == "YOU WIN!!!!!!!";
            fixture.random().queue(pick(chance));
            fixture.clickAgain();
            fixture.messages.clear();
            fixture.boardsAtMessages.clear();
            // A player's clicks come from the event loop, which also delivers what the game
            // posted: paints, and the polish of every new control.
            QCoreApplication::processEvents();
            if (game == 100) {
                afterHundred = residentBytes();
            }
            if (game % 1000 == 0) {
                qInfo("after %5d games: %.2f MiB resident", game, residentBytes() / 1048576.0);
            }
        }
        const long atEnd = residentBytes();
        qInfo(
            "%d games (%d won); resident memory after 100 games %.2f MiB, after %d games %.2f MiB",
            games, won, afterHundred / 1048576.0, games, atEnd / 1048576.0);
        QVERIFY(won > 0 && won < games);
        QVERIFY2(std::abs(atEnd - afterHundred) <= 2 * 1024 * 1024,
                 "resident memory moved by more than 2 MiB");

        // The window holds exactly what a first board of the same word holds.
        GameFixture fresh(QByteArray(fixture.game().secretWordNow().c_str()) + "\r\n");
        QVERIFY(fresh.game().Load());
        fresh.game().Show();
        QCOMPARE(controls(fixture.window()), controls(fresh.window()));
        QCOMPARE(fixture.board(), fresh.board());
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
