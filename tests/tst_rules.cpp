// The rules of one game, played without a window: each guess and what it did, on the boards of
// the game's alphabets, and every word of real lists played to its win.
#include <QTest>
#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "game/builtinlists.h"
#include "game/rules.h"
#include "game/wordlist.h"
#include "game/wordsource.h"

namespace {

// A guess as the table writes it: "hit 2 3" (the tiles it uncovered), "miss 1" or "lost 6" (the
// misses so far), "won 0 3", "nothing".
QString described(const Game::Guess& guess) {
    switch (guess.outcome) {
        case Game::Outcome::Nothing:
            return "nothing";
        case Game::Outcome::Miss:
            return "miss " + QString::number(guess.misses);
        case Game::Outcome::Lost:
            return "lost " + QString::number(guess.misses);
        case Game::Outcome::Hit:
        case Game::Outcome::Won: {
            QString text = guess.outcome == Game::Outcome::Hit ? "hit" : "won";
            for (int tile : guess.tiles) {
                text += " " + QString::number(tile);
            }
            return text;
        }
    }
    return "?";
}

// The tiles as a player sees them: each one's letter once uncovered, '_' while covered.
QString shown(const Game& game) {
    QString tiles;
    for (int i = 0; i < int(game.tiles().size()); ++i) {
        tiles += game.uncovered(i) ? QString::fromStdString(game.tiles()[std::size_t(i)]) : "_";
    }
    return tiles;
}

QString state(const Game& game) {
    return game.won() ? "won" : game.lost() ? "lost" : game.over() ? "over" : "playing";
}

std::string contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

class TestRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row: a word as a list writes it, read on a language's board; the guesses, split by
    // blanks ("_" for a guess of nothing at all); what each did; the tiles and the game after.
    void guesses_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("guesses");
        QTest::addColumn<QStringList>("outcomes");
        QTest::addColumn<QString>("tiles");
        QTest::addColumn<QString>("end");

        QTest::newRow("a hit uncovers every tile of its letter")
            << "en"
            << "letter"
            << "T E" << QStringList{"hit 2 3", "hit 1 4"} << "_ETTE_"
            << "playing";
        QTest::newRow("misses count up")
            << "en"
            << "letter"
            << "Z E Q" << QStringList{"miss 1", "hit 1 4", "miss 2"} << "_E__E_"
            << "playing";
        QTest::newRow("the sixth miss loses")
            << "en"
            << "letter"
            << "Z Q X J K W"
            << QStringList{"miss 1", "miss 2", "miss 3", "miss 4", "miss 5", "lost 6"} << "______"
            << "lost";
        QTest::newRow("a hit after five misses plays on")
            << "en"
            << "ox"
            << "A B C D E O"
            << QStringList{"miss 1", "miss 2", "miss 3", "miss 4", "miss 5", "hit 0"} << "O_"
            << "playing";
        QTest::newRow("the last tiles win")
            << "en"
            << "abba"
            << "Z A B" << QStringList{"miss 1", "hit 0 3", "won 1 2"} << "ABBA"
            << "won";
        QTest::newRow("a win on the sixth guess of a word after five misses")
            << "en"
            << "a"
            << "B C D E F A"
            << QStringList{"miss 1", "miss 2", "miss 3", "miss 4", "miss 5", "won 0"} << "A"
            << "won";
        QTest::newRow("a letter tried twice")
            << "en"
            << "letter"
            << "T T Z Z E" << QStringList{"hit 2 3", "nothing", "miss 1", "nothing", "hit 1 4"}
            << "_ETTE_"
            << "playing";
        QTest::newRow("no guess after a win")
            << "en"
            << "ox"
            << "O X A E" << QStringList{"hit 0", "won 1", "nothing", "nothing"} << "OX"
            << "won";
        QTest::newRow("no guess after a loss")
            << "en"
            << "ox"
            << "A B C D E F O X" << QStringList{"miss 1", "miss 2", "miss 3",  "miss 4",
                                                "miss 5", "lost 6", "nothing", "nothing"}
            << "__"
            << "lost";
        QTest::newRow("nothing that is not a letter of the board")
            << "en"
            << "nino"
            << "Ñ É e AE 1 _ N" << QStringList{"nothing", "nothing", "nothing", "nothing",
                                               "nothing", "nothing", "hit 0 2"}
            << "N_N_"
            << "playing";
        QTest::newRow("one letter") << "en"
                                    << "a"
                                    << "A" << QStringList{"won 0"} << "A"
                                    << "won";
        QTest::newRow("one letter lost")
            << "en"
            << "a"
            << "B C D E F G"
            << QStringList{"miss 1", "miss 2", "miss 3", "miss 4", "miss 5", "lost 6"} << "_"
            << "lost";
        // No list has such a word, but the window plays whatever it is given: a board with no
        // tiles, which takes no guess and is neither won nor lost.
        QTest::newRow("no letters") << "en"
                                    << ""
                                    << "A E" << QStringList{"nothing", "nothing"} << ""
                                    << "over";
        QTest::newRow("Ñ is a letter of its own in Spanish")
            << "es"
            << "niño"
            << "Ñ N O I" << QStringList{"hit 2", "hit 0", "hit 3", "won 1"} << "NIÑO"
            << "won";
        QTest::newRow("Ñ written as N and a tilde")
            << "es"
            << "nin\u0303o"
            << "N Ñ" << QStringList{"hit 0", "hit 2"} << "N_Ñ_"
            << "playing";
        QTest::newRow("Ñ plays as N in English")
            << "en"
            << "niño"
            << "Ñ N" << QStringList{"nothing", "hit 0 2"} << "N_N_"
            << "playing";
        QTest::newRow("German Ö is two tiles, O and E")
            << "de"
            << "König"
            << "E O Ö" << QStringList{"hit 2", "hit 1", "nothing"} << "_OE___"
            << "playing";
        QTest::newRow("German ß is two tiles of S")
            << "de"
            << "Straße"
            << "S E" << QStringList{"hit 0 4 5", "hit 6"} << "S___SSE"
            << "playing";
        QTest::newRow("Russian Ё is not Е")
            << "ru"
            << "ёлка"
            << "Е Ё Л К А" << QStringList{"miss 1", "hit 0", "hit 1", "hit 2", "won 3"} << "ЁЛКА"
            << "won";
        QTest::newRow("Russian Ё written as Е and a diaeresis")
            << "ru"
            << "е\u0308лка"
            << "Ё" << QStringList{"hit 0"} << "Ё___"
            << "playing";
        QTest::newRow("Ukrainian Ї, no Russian Ы")
            << "uk"
            << "їжак"
            << "Ы Ї И" << QStringList{"nothing", "hit 0", "miss 1"} << "Ї___"
            << "playing";
        QTest::newRow("Greek, accents played away")
            << "el"
            << "σοφία"
            << "Ι Ά Α" << QStringList{"hit 3", "nothing", "hit 4"} << "___ΙΑ"
            << "playing";
    }

    void guesses() {
        QFETCH(QString, language);
        QFETCH(QString, word);
        QFETCH(QString, guesses);
        QFETCH(QStringList, outcomes);
        QFETCH(QString, tiles);
        QFETCH(QString, end);
        const Alphabet& board = alphabetOf(language.toStdString());
        Game game(board.fold(word.toStdString()), board);
        QCOMPARE(shown(game), QString(tiles.size(), '_'));
        QStringList did;
        for (const QString& letter : guesses.split(' ')) {
            did << described(game.guess(letter == "_" ? std::string() : letter.toStdString()));
        }
        QCOMPARE(did, outcomes);
        QCOMPARE(shown(game), tiles);
        QCOMPARE(game.tilesLeft(), int(tiles.count('_')));
        QCOMPARE(state(game), end);
    }

    // A word may have a letter the board has no button for (a friend's word typed on another
    // board, say): its tile stays covered, and the word cannot be won.
    void aTileOfNoButtonStaysCovered() {
        Game game("NIÑO", alphabetOf("en"));
        QCOMPARE(described(game.guess("N")), QString("hit 0"));
        QCOMPARE(described(game.guess("I")), QString("hit 1"));
        QCOMPARE(described(game.guess("O")), QString("hit 3"));
        QCOMPARE(described(game.guess("Ñ")), QString("nothing"));
        QCOMPARE(shown(game), QString("NI_O"));
        QCOMPARE(state(game), QString("playing"));
    }

    // A game left now counts as played once a guess has: a hit or a miss, never a guess of
    // nothing.
    void begunByAGuessThatCounts() {
        Game game("OX", alphabetOf("en"));
        QVERIFY(!game.begun());
        game.guess("Ñ");
        QVERIFY(!game.begun());
        game.guess("Z");
        QVERIFY(game.begun());
        QVERIFY(!Game().begun());

        Game hit("OX", alphabetOf("en"));
        hit.guess("X");
        QVERIFY(hit.begun());
    }

    // The window's game before its first word: nothing to guess, and nothing happened.
    void noWordYet() {
        Game game;
        QCOMPARE(game.word(), std::string());
        QCOMPARE(described(game.guess("A")), QString("nothing"));
        QCOMPARE(game.misses(), 0);
        QCOMPARE(game.tilesLeft(), 0);
        QVERIFY(!game.won() && !game.lost());
    }

    // A word of a real list, as the word reader reads it, is won by guessing its own letters in
    // turn: each tile is a letter of the board, uncovered once, and no guess misses. Every word
    // of the built-in lists; of Debian's, some twenty thousand spread over the whole list.
    void everyWordOfARealListCanBeWon_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("language");
        for (const BuiltInList& list : kBuiltInLists) {
            QTest::newRow(list.id.data())
                << QString(SCRIVLET_DATA_DIR "/") +
                       QString::fromUtf8(list.file.data(), qsizetype(list.file.size()))
                << QString::fromUtf8(list.language.data(), qsizetype(list.language.size()));
        }
        QTest::newRow("wngerman") << "/usr/share/dict/ngerman"
                                  << "de";
        QTest::newRow("wspanish") << "/usr/share/dict/spanish"
                                  << "es";
        QTest::newRow("wfrench") << "/usr/share/dict/french"
                                 << "fr";
        QTest::newRow("wbulgarian") << "/usr/share/dict/bulgarian"
                                    << "bg";
    }

    void everyWordOfARealListCanBeWon() {
        QFETCH(QString, path);
        QFETCH(QString, language);
        const std::string text = contents(path.toStdString());
        QVERIFY2(!text.empty(), qPrintable(path + " is needed (scripts/deps test)"));
        const Alphabet& board = alphabetOf(language.toStdString());
        const WordList list = WordList::read(text, board);
        QVERIFY(list.size() > 1000);
        const std::size_t step = std::max<std::size_t>(1, list.size() / 20000);
        for (std::size_t w = 0; w < list.size(); w += step) {
            Game game(std::string(list.word(w)), board);
            std::vector<int> uncovered(game.tiles().size(), 0);
            int wins = 0;
            for (const std::string& letter : game.tiles()) {
                const Game::Guess guess = game.guess(letter);
                wins += guess.outcome == Game::Outcome::Won;
                for (int tile : guess.tiles) {
                    ++uncovered[std::size_t(tile)];
                }
            }
            if (!game.won() || wins != 1 || game.misses() != 0 ||
                std::count(uncovered.begin(), uncovered.end(), 1) != std::ssize(uncovered)) {
                QFAIL(qPrintable(QString::fromStdString(game.word()) + " is not won so"));
            }
        }
    }

    // A vocabulary's entries, read one by one: each word keeps its own hint, and an entry whose
    // text a line break splits is one entry skipped, not two words with the hints shifted.
    void entriesKeepTheirHints() {
        WordList::Reader reader(alphabetOf("es"));
        reader.entry("niño", "un crío");
        reader.entry("oso\r\npardo", "un animal del bosque");
        reader.entry("", "nada");
        reader.entry(" gato ", "un felino");
        const WordList words = reader.finish();
        QCOMPARE(words.size(), std::size_t(2));
        QCOMPARE(words.word(0), std::string_view("NIÑO"));
        QCOMPARE(words.hint(0), std::string_view("un crío"));
        QCOMPARE(words.word(1), std::string_view("GATO"));
        QCOMPARE(words.hint(1), std::string_view("un felino"));
        QCOMPARE(words.skipped(), std::size_t(2));
        QCOMPARE(words.firstSkippedLine(), std::size_t(2));
    }

    // A list gives every word once, with its hint, on its own board and counted under its name,
    // before any word comes again; a friend's word is played as typed, on the board it was typed
    // for, counted under no list, and takes nothing from the random draws.
    void sourcesGiveWholeSecrets() {
        WordList::Reader reader(alphabetOf("es"));
        reader.entry("niño", "un crío");
        reader.entry("gato", "un felino");
        Deck deck;
        ListSource list(reader.finish(), "built-in:es", deck);
        int draws = 0;
        const auto draw = [&draws] {
            ++draws;
            return 0.0;
        };
        std::map<std::string, std::string> dealt;
        for (int i = 0; i < 2; ++i) {
            const Secret secret = list.next(draw);
            QCOMPARE(secret.board, &alphabetOf("es"));
            QCOMPARE(secret.list, std::optional<std::string>("built-in:es"));
            dealt[secret.word] = secret.hint;
        }
        QCOMPARE(dealt,
                 (std::map<std::string, std::string>{{"GATO", "un felino"}, {"NIÑO", "un crío"}}));
        QCOMPARE(list.name(), std::string("built-in:es"));

        FriendsWordSource friends("OX", "a beast of the plough", alphabetOf("en"));
        draws = 0;
        const Secret secret = friends.next(draw);
        QCOMPARE(secret.word, std::string("OX"));
        QCOMPARE(secret.hint, std::string("a beast of the plough"));
        QCOMPARE(secret.board, &alphabetOf("en"));
        QVERIFY(!secret.list);
        QCOMPARE(draws, 0);
    }
};

QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
