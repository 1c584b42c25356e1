#pragma once

#include <array>
#include <filesystem>
#include <string>
#include "game/wordlist.h"
#include "platform/controls.h"
#include "platform/random.h"

// The game's one window: the gallows, a tile per letter of the secret word, the 26 letter buttons
// and "PLAY AGAIN". It owns every piece of game state.
class frmScrivlet {
public:
    static constexpr int kMissesToLose = 6;

    // Words come from words.txt in folder; random chooses among them at every game start.
    frmScrivlet(std::filesystem::path folder, platform::RandomSource& random);

    // Fills the letter table and sets up the first game. False when there is no word to play:
    // the player has been told why, and the program should end.
    bool Load();
    void Show() { form.show(); }

    const platform::Form& window() const { return form; }
    const std::string& secretWordNow() const { return secretWord; }
    int lettersLeftNow() const { return lettersLeft; }
    int missesNow() const { return misses; }

private:
    bool StartGame();
    bool ReadWordList();
    void imgLetter_Click(int k);
    void cmdAgain_Click();
    void RevealLetter(const std::string& text, int k);
    void RevealWord();
    void Form_KeyPress(char key);
    void EnableLetters(bool enabled);
    void RetireLetter(int k);
    void ShowTile(int i, const platform::Picture& picture, const std::string& shows);
    void ShowGallows(int stage);
    void OrderForReading();
    void Announce(const std::string& what);
    bool InPlay() const;
    void Tell(const std::string& message);

    platform::Form form;
    platform::PictureBox picScrivlet;
    platform::ControlArray imgSpace;
    platform::ControlArray imgLetter;
    platform::CommandButton cmdAgain;

    std::array<std::string, 26> letters;
    std::string secretWord;
    int lettersLeft = 0;
    int misses = 0;
    bool telling = false;  // a message box is open

    std::filesystem::path wordListPath;
    WordList wordList;  // the words of the last good reading of the file
    platform::RandomSource& random;
};
