#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/settings.h"

// How the player has done, over some games.
struct Tally {
    int won = 0;
    int lost = 0;
    int streak = 0;                   // games won since the last one lost
    int bestStreak = 0;               // the most games won in a row
    std::optional<int> fewestMisses;  // in a game won; none before the first win

    void add(bool gameWon, int misses);
    friend bool operator==(const Tally&, const Tally&) = default;
};

// What the game keeps of its player between runs: the word list last chosen and how every game
// went, for each word list and for all of them. It lives in a settings file and is read from it
// again before every change, so that two games running side by side both count.
class Record {
public:
    explicit Record(platform::SettingsFile& file) : file_(file) {}

    // Reads the file. One that cannot be read or is not a record is set aside, with one line on
    // standard error, and a new record starts; the game never stops for it.
    void load();

    // Reads the file again for what another game has saved meanwhile; while this game cannot
    // save, what it counted itself stays.
    void refresh();

    // A finished game on the named list, saved at once.
    void addGame(const std::string& list, bool won, int misses);
    const Tally& total() const { return total_; }
    Tally of(const std::string& list) const;
    // Forgets every game, on every list, and saves that.
    void reset();

    // The word list the player last chose in the game, or none for the built-in one.
    const std::optional<std::string>& chosenList() const { return chosen_; }
    void choose(std::optional<std::string> list);

private:
    std::optional<std::string> read();  // why the file is not a record, or nothing
    void write();
    void save();

    platform::SettingsFile& file_;
    Tally total_;
    std::vector<std::pair<std::string, Tally>> lists_;
    std::optional<std::string> chosen_;
    bool unsaved_ = false;  // the last save failed
};
