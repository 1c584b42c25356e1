#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/alphabet.h"
#include "game/boardview.h"
#include "game/catalogue.h"
#include "game/deck.h"
#include "game/record.h"
#include "game/rules.h"
#include "game/wordlist.h"
#include "game/wordsource.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/random.h"
#include "platform/settings.h"

// The game's one window: the gallows, a tile per letter of the secret word, a button for each
// letter of the word list's alphabet (26 in English) and "PLAY AGAIN". It shows the game in play,
// whose rules decide what each guess does.
class frmScrivlet {
public:
    // Words come from the named list (from the command line), else from the list the player
    // chose in the game at an earlier run, else from words.txt in folder, beside the other
    // built-in lists; random chooses among them at every game start, each word once before any
    // comes again. The record lives in the desktop's configuration folder.
    frmScrivlet(std::filesystem::path folder, platform::RandomSource& random,
                std::optional<std::filesystem::path> named = std::nullopt);

    // Fills the letter table and sets up the first game. False when there is no word to play:
    // the player has been told why, and the program should end.
    bool Load();
    void Show() { form.show(); }

    const platform::Form& window() const { return form; }
    const std::string& secretWordNow() const { return game.word(); }
    int lettersLeftNow() const { return game.tilesLeft(); }
    int missesNow() const { return game.misses(); }
    const std::filesystem::path& wordListNow() const { return wordListPath; }
    const Record& recordNow() const { return record; }

private:
    bool StartGame();
    bool ReadWordList(const std::filesystem::path& path);
    // The words of the game in play, as the player knows them.
    std::string ListForPlayer() const;
    bool UseWordList(const std::filesystem::path& path);
    void AddCategories();
    void MarkChosenList();
    void Score();
    void mnuOpen_Click();
    void mnuList_Click(std::size_t i);
    void mnuStatistics_Click();
    void mnuAbout_Click();
    void mnuQuit_Click();
    void imgLetter_Click(int k);
    void cmdAgain_Click();
    void mnuNew_Click();
    void mnuHint_Click();
    void mnuFriend_Click();
    void GiveUp();
    void PlayAgain();  // clears the board and starts the next game
    void Form_KeyPress(const std::string& key);
    void Announce(const std::string& what);
    bool InPlay() const;
    void Tell(const std::string& message);

    platform::Form form;
    BoardView view;  // the game in play as the window shows it

    Secret secret;         // its word, hint and board, and where it came from
    Game game;             // its letters tried, its misses
    bool telling = false;  // a message box or another of the game's boxes is open

    Catalogue catalogue;                          // every list there is, and their names
    std::vector<platform::Form::Choice> mnuList;  // a command for each built-in list
    std::optional<platform::Form::Command> mnuHint;
    std::vector<std::pair<std::filesystem::path, platform::Form::Choice>> mnuCategories;
    std::filesystem::path wordListPath;  // read at every game start
    bool rememberedList = false;        // wordListPath is the choice of an earlier run (until Load)
    std::string unreadableNote;         // what follows when that choice cannot be read
    std::unique_ptr<ListSource> list;   // the last good reading of a list, that games play
    std::unique_ptr<WordSource> once;   // a word for the next game alone: a friend's
    std::string skippedNote;            // what the list skipped, as the player is told
    std::string gameList;               // the list of the game in play, as the record names it
    std::map<std::string, Deck> decks;  // each list's words dealt in this run, by that name
    platform::RandomSource& random;

    platform::SettingsFile settingsFile;
    Record record;
};
