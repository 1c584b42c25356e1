#include "boardview.h"

#include <algorithm>
#include <array>

#include "pictures/frmimages.h"
#include "platform/language.h"

namespace {

using platform::fill;
using platform::translated;

const frmImages& images() { return frmImages::store(); }

// The gap between neighbouring tiles and buttons, in twips.
constexpr int kGap = 30;

// What the board leaves right of its last control, "PLAY AGAIN": a long word keeps it too.
constexpr int kRightMargin = 150;

// Where the letter buttons' two rows start, and how large a button is, in twips.
constexpr int kLettersLeft = 2040;
constexpr std::array<int, 2> kLetterRows = {240, 600};
constexpr int kLetterWidth = 240;
constexpr int kLetterHeight = 345;

// Where the second row of a board of n letters starts: the first row has half of them, rounded
// down.
constexpr int secondRowStart(int n) { return n / 2; }

}  // namespace

BoardView::BoardView(platform::Form& window)
    : form(window),
      picScrivlet(form, "picScrivlet", {0, 120, 1815, 2310}),
      imgSpace(form, "imgSpace", platform::ControlArray::Role::Graphic),
      imgLetter(form, "imgLetter", platform::ControlArray::Role::Button),
      cmdAgain(form, "cmdAgain", translated("frmScrivlet", "PLAY AGAIN"), {4800, 1320, 1455, 495}),
      // Between the letters and the tiles, left of "PLAY AGAIN": it covers nothing of the board.
      lblNotice(form, "lblNotice", {2040, 1020, 2700, 960}) {
    imgSpace.place(0, {2160, 2040, 240, 375}, images().picBlank());
    // The window was drawn for the English board: the first button of each of its rows is
    // placed here, and every other button is made as a game's board needs it.
    const Alphabet& drawn = alphabetOf("en");
    for (std::size_t row = 0; row < kLetterRows.size(); ++row) {
        const int k = row == 0 ? 0 : secondRowStart(drawn.size());
        imgLetter.place(k, {kLettersLeft, kLetterRows[row], kLetterWidth, kLetterHeight},
                        images().picLet(k));
        imgLetter[k].setAccessibleName(drawn.letter(k));
    }
}

void BoardView::showNewGame(const Game& shown) {
    game = &shown;
    board = &shown.board();
    letters.clear();
    for (int k = 0; k < board->size(); ++k) {
        letters.push_back(board->letter(k));
    }
    cmdAgain.setVisible(false);
    lblNotice.setText("");
    showGallows(0);

    // The new tiles and buttons are placed and ordered while hidden, and shown last: a control
    // moved or restacked while it shows has its old and new places drawn again.
    const int n = int(game->tiles().size());
    for (int i = 1; i < n; ++i) {
        imgSpace.create(i);
        imgSpace[i].setLeft(imgSpace[i - 1].left() + imgSpace[i - 1].width() + kGap);
    }
    for (int i = 0; i < n; ++i) {
        showTile(i, images().picBlank(), translated("frmScrivlet", "blank"));
    }
    // A word is no use to the player unless every tile of it can be seen, nor a board unless every
    // letter of it can.
    const int last = std::max(n, 1) - 1;
    form.showWidth(placeLetters() + kRightMargin,
                   imgSpace[last].left() + imgSpace[last].width() + kRightMargin);
    // New buttons also copy button 0's enabled state, which the last game left off.
    enableLetters(true);
    orderForReading();
    for (int i = 1; i < n; ++i) {
        imgSpace[i].setVisible(true);
    }
    for (int k = 0; k < int(letters.size()); ++k) {
        imgLetter[k].setVisible(true);  // the new ones: those placed with the window show already
    }
}

void BoardView::clear() {
    imgLetter.clear();
    imgSpace.clear();
    for (int k : imgLetter.placed()) {
        imgLetter[k].setVisible(true);
        imgLetter[k].setAccessibleDescription("");
    }
}

// The alphabet's letters in two rows, as even as they can be, the second one the longer: English
// has 13 and 13, Spanish 13 and 14, with Ñ after Z. Gives where the longer row ends.
int BoardView::placeLetters() {
    const int n = int(letters.size());
    const int firstRow = secondRowStart(n);
    for (int k = 0; k < n; ++k) {
        const int row = k < firstRow ? 0 : 1;
        const int column = row == 0 ? k : k - firstRow;
        if (!imgLetter.exists(k)) {
            imgLetter.create(k);  // in the first row, where button 0 is
        }
        imgLetter[k].setTop(kLetterRows[std::size_t(row)]);
        imgLetter[k].setLeft(kLettersLeft + column * (kLetterWidth + kGap));
        imgLetter[k].setPicture(images().picLetter(board->letters[std::size_t(k)]));
        imgLetter[k].setAccessibleName(letters[std::size_t(k)]);
    }
    return kLettersLeft + (n - firstRow) * (kLetterWidth + kGap) - kGap;
}

// Screen readers and Tab go through the board as a player looks at it: the gallows, the word
// from left to right, the letters in the alphabet's order, then "PLAY AGAIN".
void BoardView::orderForReading() {
    form.startOrder();
    picScrivlet.orderNext();
    for (int i = 0; i < int(game->tiles().size()); ++i) {
        imgSpace[i].orderNext();
    }
    lblNotice.orderNext();
    for (int k = 0; k < int(letters.size()); ++k) {
        imgLetter[k].orderNext();
    }
    cmdAgain.orderNext();
}

void BoardView::revealLetter(int k, const std::vector<int>& tiles) {
    for (int i : tiles) {
        showTile(i, images().picLetter(board->letters[std::size_t(k)]), letters[std::size_t(k)]);
    }
}

void BoardView::revealWord() {
    int p = 0;
    for (const std::string& each : game->tiles()) {
        // Only the board's letters have pictures; anything else keeps its blank tile.
        if (const int k = buttonOf(each); k >= 0) {
            showTile(p, images().picLetter(board->letters[std::size_t(k)]), each);
        }
        ++p;
    }
}

int BoardView::buttonOf(const std::string& letter) const {
    const auto k = std::find(letters.begin(), letters.end(), letter) - letters.begin();
    return k < std::ssize(letters) ? int(k) : -1;
}

void BoardView::enableLetters(bool enabled) {
    for (int k = 0; k < int(letters.size()); ++k) {
        imgLetter[k].setEnabled(enabled);
    }
}

void BoardView::retireLetter(int k) {
    imgLetter[k].setEnabled(false);
    imgLetter[k].setVisible(false);
    imgLetter[k].setAccessibleDescription(translated("frmScrivlet", "used"));
}

// Tiles and the gallows tell a screen reader what they show as their pictures change.
void BoardView::showTile(int i, const platform::Picture& picture, const std::string& shows) {
    imgSpace[i].setPicture(picture);
    imgSpace[i].setAccessibleName(
        fill(translated("frmScrivlet", "letter %1 of %2, %3"),
             {std::to_string(i + 1), std::to_string(game->tiles().size()), shows}));
}

void BoardView::showGallows(int stage) {
    picScrivlet.setPicture(images().picHang(stage));
    picScrivlet.setAccessibleName(
        fill(translated("frmScrivlet", "gallows, %n of %1 wrong guesses", nullptr, stage),
             {std::to_string(Game::kMissesToLose)}));
}
