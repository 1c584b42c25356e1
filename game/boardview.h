#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/alphabet.h"
#include "game/rules.h"
#include "platform/controls.h"
#include "platform/form.h"

// What the window shows of a game: the gallows, a tile per letter of the word, a button per letter
// of the board's alphabet, "PLAY AGAIN", and a notice beside them. Every picture changed tells a
// screen reader what it shows now. It shows; the game's rules decide.
class BoardView {
public:
    explicit BoardView(platform::Form& window);

    void onLetter(std::function<void(int)> handler) { imgLetter.onClick(std::move(handler)); }
    void onAgain(std::function<void()> handler) { cmdAgain.onClick(std::move(handler)); }

    // The board of a new game: the bare gallows, the word's tiles blank, the buttons of its
    // alphabet, the window as wide as they need, nothing else to say.
    void showNewGame(const Game& game);
    // Every button of the last game up again, every tile but the first gone, for the next.
    void clear();

    void showGallows(int misses);
    // Letter k's button is used: gone from the board, and said to be so.
    void retireLetter(int k);
    // The tiles that hold letter k show it; revealWord shows every tile's letter.
    void revealLetter(int k, const std::vector<int>& tiles);
    void revealWord();
    void enableLetters(bool enabled);

    void showAgain(bool shown) { cmdAgain.setVisible(shown); }
    bool againShown() const { return cmdAgain.visible(); }
    void pressAgain() { cmdAgain.click(); }
    void pressLetter(int k) { imgLetter.click(k); }

    void setNotice(const std::string& text) { lblNotice.setText(text); }

    // The button of a letter as the board writes it, or -1.
    int buttonOf(const std::string& letter) const;
    const std::string& letter(int k) const { return letters[std::size_t(k)]; }

private:
    int placeLetters();
    void orderForReading();
    void showTile(int i, const platform::Picture& picture, const std::string& shows);

    platform::Form& form;
    platform::PictureBox picScrivlet;
    platform::ControlArray imgSpace;
    platform::ControlArray imgLetter;
    platform::CommandButton cmdAgain;
    platform::Label lblNotice;  // what the window has to say beside the game: a hint, a list chosen

    const Game* game = nullptr;                 // the game shown
    const Alphabet* board = &alphabetOf("en");  // its letters
    std::vector<std::string> letters;           // its buttons' letters, in order
};
