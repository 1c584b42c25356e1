#include "frmscrivlet.h"

#include <algorithm>
#include <iostream>

#include "game/abouttext.h"
#include "game/builtinlists.h"
#include "game/friendsword.h"
#include "game/readingnotes.h"
#include "game/statistics.h"
#include "game/wordlist.h"
#include "game/wordlistfile.h"
#include "platform/dialogs.h"
#include "platform/language.h"
#include "platform/messagebox.h"
#include "platform/program.h"
#include "platform/vocabulary.h"

namespace {

using platform::fill;
using platform::translated;

// Marks one of the game's own boxes as open for as long as it lives.
class Showing {
public:
    explicit Showing(bool& flag) : flag_(flag) { flag_ = true; }
    ~Showing() { flag_ = false; }
    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;

private:
    bool& flag_;
};

}  // namespace

frmScrivlet::frmScrivlet(std::filesystem::path programFolder, platform::RandomSource& randomSource,
                         std::optional<std::filesystem::path> named)
    : form("frmScrivlet", platform::kProgramName, {2325, 2100, 6405, 2535}),
      view(form),
      catalogue(std::move(programFolder)),
      random(randomSource),
      record(settingsFile) {
    record.load();
    if (named) {
        wordListPath = fullPath(*named);
    } else if (const auto& chosen = record.chosenList()) {
        wordListPath = catalogue.pathOf(*chosen);
        rememberedList = true;
    } else {
        wordListPath = catalogue.builtInPath(catalogue.defaultList());
    }
    // The window comes back as the player left it, where the screens present now hold it.
    if (const auto& place = record.windowPlace()) {
        form.restorePlace(*place);
    }
    form.onClose([this] { record.keepWindowPlace(form.place()); });
    view.onLetter([this](int k) { imgLetter_Click(k); });
    view.onAgain([this] { cmdAgain_Click(); });
    form.onKey([this](const std::string& key) { Form_KeyPress(key); });
    form.addCommand(translated("frmScrivlet", "New game"), "Ctrl+N; F2",
                    [this] { mnuNew_Click(); });

    form.addCommand(translated("frmScrivlet", "Open word list…"), "Ctrl+O",
                    [this] { mnuOpen_Click(); });
    form.addSeparator();
    for (std::size_t i = 0; i < kBuiltInLists.size(); ++i) {
        mnuList.push_back(form.addChoice(kBuiltInLists[i].name, [this, i] { mnuList_Click(i); }));
    }
    AddCategories();
    MarkChosenList();
    form.addSeparator();
    mnuHint = form.addCommand(translated("frmScrivlet", "Show the hint"), "Ctrl+I",
                              [this] { mnuHint_Click(); });
    form.addCommand(translated("frmScrivlet", "A word for a friend…"), "",
                    [this] { mnuFriend_Click(); });
    form.addSeparator();
    form.addCommand(translated("frmScrivlet", "Statistics"), "Ctrl+H",
                    [this] { mnuStatistics_Click(); });
    form.addCommand(translated("frmScrivlet", "About Scrivlet"), "", [this] { mnuAbout_Click(); });
    form.addCommand(translated("frmScrivlet", "Quit"), "Ctrl+Q", [this] { mnuQuit_Click(); });
}

bool frmScrivlet::Load() {
    // The list chosen at an earlier run may not be there now (a folder gone, a disk not there):
    // then the player is told so, once, and the built-in list of their language takes its place,
    // now and at the next runs, until they choose another.
    if (rememberedList) {
        unreadableNote =
            fill(translated("frmScrivlet",
                            "From now on the game plays its own list, %1; choose %2 again once "
                            "it can be read."),
                 {std::string(kBuiltInLists[catalogue.defaultList()].name), wordListPath.string()});
    }
    const bool started = StartGame();
    unreadableNote.clear();
    if (started || !rememberedList) {
        return started;
    }
    wordListPath = catalogue.builtInPath(catalogue.defaultList());
    record.choose(std::nullopt);
    MarkChosenList();
    return StartGame();
}

bool frmScrivlet::StartGame() {
    view.showAgain(false);
    view.setNotice("");
    if (!ReadWordList(wordListPath) && list == nullptr) {
        return false;
    }
    gameList = list->name();
    // A word given for this game alone (a friend's) comes before the list's.
    secret = (once != nullptr ? *once : *list).next([this] { return random.next(); });
    once.reset();
    mnuHint->setEnabled(!secret.hint.empty());
    game = Game(secret.word, *secret.board);
    view.showNewGame(game);
    Announce(
        translated("frmScrivlet", "a new word of %n letter(s)", nullptr, int(game.tiles().size())));
    return true;
}

// Reads a list whole. A good reading replaces the words and becomes the list of later games; a
// bad one is told and leaves everything as it was, so a game goes on with the last good words.
bool frmScrivlet::ReadWordList(const std::filesystem::path& listPath) {
    // A built-in list is in its own language's letters; any other, in those it is written in.
    const auto builtIn = catalogue.builtInAt(listPath);
    WordListFile file = readWordListFile(
        listPath, builtIn ? &alphabetOf(kBuiltInLists[*builtIn].language) : nullptr);
    if (const std::string skipped = skippedLines(listPath, file); !skipped.empty()) {
        std::cerr << "scrivlet: " << skipped << '\n';
    }
    const std::string problem = readingProblem(listPath, file);
    if (!problem.empty()) {
        std::cerr << "scrivlet: " << problem << '\n';
        Tell(unreadableNote.empty() ? problem : problem + "\n\n" + unreadableNote);
        return false;
    }
    skippedNote = ::skippedNote(file);
    const std::string name = catalogue.recordName(listPath);
    catalogue.learnTitle(name, std::move(file.title));
    // Dealt from the list's own deck, kept over every reading of it in this run: no word comes
    // back until the whole list has come.
    list = std::make_unique<ListSource>(std::move(file.words), name, decks[name]);
    wordListPath = listPath;
    return true;
}

std::string frmScrivlet::ListForPlayer() const { return catalogue.playerName(gameList); }

// A list the player picks is read at once, so that a list with no word is told now; the game in
// play goes on as it is, and the list is used from the next game on, and at the next run. True
// when it is.
bool frmScrivlet::UseWordList(const std::filesystem::path& path) {
    if (!ReadWordList(path)) {
        return false;
    }
    record.choose(catalogue.choiceOf(path));
    MarkChosenList();
    const std::string name = catalogue.playerName(list->name());
    Announce(name + translated("frmScrivlet", ": played from the next game on"));
    // The board shows nothing of it yet: the window says what comes next, and how to have it now.
    view.setNotice(!game.over()
                       ? fill(translated("frmScrivlet",
                                         "The next game plays %1; New game (%2) starts one now."),
                              {name, platform::shortcutText("Ctrl+N")})
                       : fill(translated("frmScrivlet", "The next game plays %1."), {name}));
    return true;
}

// The built-in list that the next game is played on shows a check mark; none does while the
// player's own list is in use.
void frmScrivlet::MarkChosenList() {
    const auto chosen = catalogue.builtInAt(wordListPath);
    for (std::size_t i = 0; i < mnuList.size(); ++i) {
        mnuList[i].setChecked(chosen == i);
    }
    for (auto& [file, choice] : mnuCategories) {
        choice.setChecked(file == wordListPath);
    }
}

// A game counts under the list its word came from; a friend's word came from none.
void frmScrivlet::Score() {
    if (secret.list) {
        record.addGame(*secret.list, game.won(), game.misses());
    }
}

// None of the commands acts while one of the game's boxes is open: the box has the player's
// attention, and a list read or a record shown then would be of a game half told.
void frmScrivlet::mnuOpen_Click() {
    if (telling) {
        return;
    }
    std::optional<std::filesystem::path> chosen;
    {
        Showing showing(telling);
        // Where the player keeps lists: beside the one they chose last, else their home.
        const bool own = !catalogue.builtInAt(wordListPath);
        chosen = platform::chooseFile(form, translated("frmScrivlet", "Open word list"),
                                      own ? wordListPath.parent_path() : std::filesystem::path());
    }
    // Nothing on the board changes until the next game, so the player is told it took.
    if (chosen && UseWordList(fullPath(*chosen))) {
        const std::string took =
            fill(translated("frmScrivlet", "The words of %1 are played from the next game on."),
                 {wordListPath.string()});
        Tell(skippedNote.empty() ? took : took + "\n\n" + skippedNote);
    }
}

// The vocabularies installed, as a submenu of lists like the built-in ones, listed when it first
// opens: reading them all would slow every start.
void frmScrivlet::AddCategories() {
    const std::vector<std::string> languages = catalogue.categoryLanguages();
    if (languages.empty()) {
        return;
    }
    form.addSubmenu(translated("frmScrivlet", "Categories"), [this, languages](auto& submenu) {
        for (const std::string& language : languages) {
            if (language == "en" && languages.size() > 1) {
                submenu.addSeparator();
            }
            for (const Catalogue::Category& category : catalogue.categories(language)) {
                const std::filesystem::path file = category.file;
                mnuCategories.emplace_back(file, submenu.addChoice(category.title, [this, file] {
                    if (!telling) {
                        UseWordList(file);
                    }
                }));
            }
        }
        MarkChosenList();
    });
}

void frmScrivlet::mnuList_Click(std::size_t i) {
    if (!telling) {
        UseWordList(catalogue.builtInPath(i));
    }
}

void frmScrivlet::mnuStatistics_Click() {
    if (!telling) {
        Showing showing(telling);
        showStatistics(form, record, gameList, ListForPlayer());
    }
}

void frmScrivlet::mnuAbout_Click() {
    if (telling) {
        return;
    }
    Showing showing(telling);
    platform::aboutBox(form, translated("frmScrivlet", "About Scrivlet"),
                       std::string(platform::kProgramName) + " " SCRIVLET_VERSION,
                       aboutText(ListForPlayer()));
}

void frmScrivlet::mnuQuit_Click() {
    if (!telling) {
        form.close();
    }
}

void frmScrivlet::imgLetter_Click(int k) {
    if (!InPlay()) {
        return;
    }
    const std::string& letter = view.letter(k);
    const Game::Guess guess = game.guess(letter);
    switch (guess.outcome) {
        case Game::Outcome::Nothing:
            return;
        case Game::Outcome::Miss:
        case Game::Outcome::Lost:
            view.showGallows(guess.misses);
            Announce(
                fill(translated("frmScrivlet", "%1: wrong, %2 of %3"),
                     {letter, std::to_string(guess.misses), std::to_string(Game::kMissesToLose)}));
            if (guess.outcome == Game::Outcome::Lost) {
                Score();  // before the box: a game closed while it shows still counts
                Tell(translated("frmScrivlet", "GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO'"));
                view.revealWord();
                view.enableLetters(false);
                view.showAgain(true);
            }
            break;
        case Game::Outcome::Hit:
        case Game::Outcome::Won:
            Announce(fill(translated("frmScrivlet", "%1: %2, %3"),
                          {letter,
                           translated("frmScrivlet", "%n letter(s) uncovered", nullptr,
                                      int(guess.tiles.size())),
                           translated("frmScrivlet", "%n left", nullptr, game.tilesLeft())}));
            view.revealLetter(k, guess.tiles);
            if (guess.outcome == Game::Outcome::Won) {
                // The whole word shows, and the board is done with, before the box.
                Score();
                view.enableLetters(false);
                Tell(translated("frmScrivlet", "YOU WIN!!!!!!!"));
                view.showAgain(true);
            }
            break;
    }
    view.retireLetter(k);
}

void frmScrivlet::cmdAgain_Click() {
    if (telling || !view.againShown()) {
        return;
    }
    PlayAgain();
}

// A new word now, whether or not the game on the board is over. One left half played counts
// neither as won nor as lost, but a winning streak does not go on past a word given up.
void frmScrivlet::mnuNew_Click() {
    if (telling) {
        return;
    }
    GiveUp();
    PlayAgain();
}

// A game left half played counts neither as won nor as lost, but a winning streak does not go on
// past a word given up.
void frmScrivlet::GiveUp() {
    if (InPlay() && secret.list && game.begun()) {
        record.abandonGame(*secret.list);
    }
}

// The hint shows beside the board, where it covers nothing, and a screen reader hears it.
void frmScrivlet::mnuHint_Click() {
    if (telling || secret.hint.empty()) {
        return;
    }
    const std::string hint = fill(translated("frmScrivlet", "Hint: %1"), {secret.hint});
    view.setNotice(hint);
    Announce(hint);
}

// One player types a word and the other guesses it, on the board of the list in play: its
// letters are the ones the word may have.
void frmScrivlet::mnuFriend_Click() {
    if (telling) {
        return;
    }
    std::unique_ptr<WordSource> friends;
    {
        Showing showing(telling);
        friends = askFriendsWord(form, game.board());
    }
    if (friends != nullptr) {
        GiveUp();
        once = std::move(friends);
        PlayAgain();
    }
}

void frmScrivlet::PlayAgain() {
    // Every tile of the new word, tile 0 too, is made blank as the new game starts.
    view.clear();
    StartGame();
}

// The keyboard plays as the mouse does: a letter key is a click on the button of the letter it
// plays as (é on E, ñ on Ñ where the board has it, else on N), and only counts while that button
// could be clicked; Enter and Space press "PLAY AGAIN" while it shows. A key that plays as two
// letters (ä on a German board, AE) presses neither.
void frmScrivlet::Form_KeyPress(const std::string& key) {
    if (key == "\n" || key == " ") {
        view.pressAgain();
        return;
    }
    if (const int k = view.buttonOf(game.board().fold(key)); k >= 0) {
        view.pressLetter(k);
    }
}

// A modal box keeps the mouse and keys off the board, but not assistive technology, which can
// press a button behind it: a guess counts only in a game still undecided, with no box open.
bool frmScrivlet::InPlay() const { return !telling && !game.over(); }

// Told to a screen reader as the window's description, before any message box of the guess.
void frmScrivlet::Announce(const std::string& what) { form.setAccessibleDescription(what); }

void frmScrivlet::Tell(const std::string& message) {
    Showing showing(telling);
    platform::messageBox(&form, message);
}
