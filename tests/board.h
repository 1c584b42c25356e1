#pragma once

#include <QAction>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/frmscrivlet.h"
#include "platform/random.h"

// Hands out the draws a test lines up, then repeats the last one.
class FixedRandom final : public platform::RandomSource {
public:
    explicit FixedRandom(std::deque<double> draws = {0.0}) : draws_(std::move(draws)) {}
    void queue(double r) { draws_.push_back(r); }
    double next() override {
        const double r = draws_.front();
        if (draws_.size() > 1) {
            draws_.pop_front();
        }
        return r;
    }

private:
    std::deque<double> draws_;
};

// The board as a player sees it, in short strings:
//   tiles   one character a tile, in order: its letter, or '_' while blank;
//   letters one character a button, in order (A to Z on an English board): its letter while it
//           can be clicked, '-' when hidden,
//           '#' when shown but disabled; '?' for a button that shows the wrong picture;
//   stage   the gallows stage shown, or -1.
struct Board {
    QString tiles;
    QString letters;
    int stage = -1;
    bool again = false;
    int tileCount = 0;  // every imgSpace control that exists, shown or not

    friend bool operator==(const Board&, const Board&) = default;
};

// A game in a temporary folder with a words.txt of the test's own, and a configuration folder
// of its own there, where the game keeps its record.
class GameFixture {
public:
    // words: the bytes of words.txt. named: the word list named on the command line, if any.
    explicit GameFixture(const QByteArray& words, std::deque<double> draws = {0.0},
                         std::optional<std::filesystem::path> named = std::nullopt);
    ~GameFixture();

    // Ends the game and starts the program's game anew, as at the next run, with the same files
    // and configuration folder; Load() is the test's to call.
    void restart(std::optional<std::filesystem::path> named = std::nullopt);
    // The configuration folder ($XDG_CONFIG_HOME) and the record file in it: in the fixture's
    // folder, unless a test chose another before a restart.
    QString configHome() const {
        return configHome_.isEmpty() ? dir_.filePath("config") : configHome_;
    }
    void useConfigHome(const QString& folder) { configHome_ = folder; }
    // Where the game looks for installed vocabularies ($XDG_DATA_DIRS): an empty folder of the
    // fixture's, unless a test chose others before a restart.
    void useDataDirs(const QString& folders) { dataDirs_ = folders; }
    // The player's own data folder ($XDG_DATA_HOME), where downloaded vocabularies go: an empty
    // folder of the fixture's, never the home folder of whoever runs the tests, unless a test
    // chose another before a restart.
    void useDataHome(const QString& folder) { dataHome_ = folder; }
    QString recordPath() const { return configHome() + "/scrivlet/scrivlet.ini"; }

    frmScrivlet& game() { return *game_; }
    // Sets up the first game and shows its window, as the program does, and waits until the
    // window is on the screen (and, with active, has the keyboard). False where either failed.
    bool showGame(bool active = false);
    // The window's command of that text, as its menu and keys reach it.
    QAction* command(const QString& text) const;
    const frmScrivlet& game() const { return *game_; }
    QWidget* window() const;
    QString folder() const { return dir_.path(); }
    QString wordsPath() const { return dir_.filePath("words.txt"); }
    FixedRandom& random() { return random_; }
    void writeWords(const QByteArray& words) const;

    Board board() const;
    QWidget* letterButton(int k) const;
    // The button a screen reader names so ("Ñ"), or -1.
    int buttonOf(const std::string& letter) const;
    QWidget* tile(int i) const;
    QWidget* gallows() const;
    QWidget* again() const;

    // Clicks as the mouse does; message boxes are answered at once unless a test set its own hook.
    void click(char letter) const;
    void clickAgain() const;

    // Every message the game showed, in order.
    QList<std::string> messages;
    // What the board looked like as each message showed.
    QList<Board> boardsAtMessages;

private:
    QTemporaryDir dir_;
    QString configHome_;
    QString dataDirs_;
    QString dataHome_;
    FixedRandom random_;
    std::unique_ptr<frmScrivlet> game_;
};

// While it lives, every real message box the game opens is answered with Enter, as a player
// would, once the box is up; each text is kept in order. The fixture's hook must be removed first.
class BoxAnswerer {
public:
    BoxAnswerer();
    ~BoxAnswerer();
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    QStringList texts;

private:
    std::unique_ptr<QTimer> timer_;
};

// While it lives, each modal window the game opens (a dialog, a box) is handed, once it shows,
// to the next of the answers, which must close it. Windows beyond the answers are closed with
// Escape and counted in unexpected.
class ModalAnswerer {
public:
    using Answer = std::function<void(QWidget* modal)>;
    explicit ModalAnswerer(std::deque<Answer> answers = {});
    ~ModalAnswerer();
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    int answered = 0;
    int unexpected = 0;

private:
    std::deque<Answer> answers_;
    std::unique_ptr<QTimer> timer_;
};

// The window's choices (the built-in lists, the themes) that show a check mark now, by their text.
QStringList checkedChoices(const GameFixture& fixture);
// The choice of that text, in the menu or the themes' submenu, or null.
QAction* choiceNamed(const GameFixture& fixture, const QString& text);

// How many pixels the widest line of a label's text runs past the label's own width, drawn as
// the label draws it, wrapped at its width: 0 where every line lies inside it.
int textOverrun(const QLabel* label);

// Presses the button of a message box whose text is caption.
void pressButton(QWidget* box, const QString& caption);

// Writes a file of the test's, with the folders it needs.
void writeFile(const QString& path, const QByteArray& bytes);

// Puts the game's own built-in word lists in folder, as the build does beside the program.
void copyBuiltInLists(const QString& folder);

// Click the letters one after another.
void play(GameFixture& fixture, const char* letters);

// Wins the current game by clicking the letters of its word.
void win(GameFixture& fixture);

// The process's resident memory, in bytes.
long residentBytes();

// Where the first board puts tile i and letter button k of a board of n letters, in pixels.
QRect tilePlace(int i);
QRect buttonPlace(int k, int n = 26);

// Fails the running test unless the board is the first board of the current word: the gallows
// empty, every tile blank and in place, a button for every letter of the alphabet in place and
// ready, "PLAY AGAIN" hidden.
void checkFirstBoard(const GameFixture& fixture, const Alphabet& alphabet = alphabetOf("en"));

// Measures on screenshots of the board.

// Contrast as the web's accessibility guidelines measure it, from 1:1 to 21:1, from the relative
// luminance of each colour.
double luminance(QColor c);
double contrast(QColor a, QColor b);

// How far apart two colours are: the sum of their channels' differences.
int difference(QColor a, QColor b);

// How far apart two pictures of the same size are: the mean of difference() over their pixels.
double distance(const QImage& a, const QImage& b);

// The most common colour of the pixels in r: a button's face.
QColor mostCommon(const QImage& shot, QRect r);

// The most common colour in a ring of pixels around r: what the thing in r stands on.
QColor around(const QImage& shot, QRect r, int ring = 2);

// The median colour, by luminance, of the pixels in r that stand out from ground: the strokes of
// a letter. With core set, of the half of them that stand out most: the strokes of small text,
// whose smoothed edges would otherwise be half of what is measured.
QColor strokes(const QImage& shot, QRect r, QColor ground, bool core = false);

// A dark palette such as desktops offer: light text on dark grey, window as the windows' colour.
QPalette darkPalette(QColor window = QColor(53, 53, 53));
