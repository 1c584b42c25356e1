#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/settings.h"
#include "platform/worker.h"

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
// went, for each word list and for all of them. It lives in a settings file. Every change is
// saved at once, on a thread of its own, so that the player never waits for the disk: the file is
// read again, the change made to what it holds and the file written whole, all under the file's
// lock, so that two games running side by side both count. One save runs at a time; the changes
// made meanwhile wait for the next, which makes them all, in order, with one write. The last
// save ends before the record goes.
class Record {
public:
    explicit Record(platform::SettingsFile& file);
    ~Record();
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    // Reads the file. One that cannot be read or is not a record is set aside, with one line on
    // standard error, and a new record starts; the game never stops for it.
    void load();

    // Reads the file again for what another game has saved meanwhile, where this game's own
    // changes are all saved; otherwise, and while this game cannot save, what it counted itself
    // stays.
    void refresh();

    // A finished game on the named list.
    void addGame(const std::string& list, bool won, int misses);
    // A game on the named list given up half played: neither won nor lost, but the end of the
    // winning streak, there and over all lists.
    void abandonGame(const std::string& list);
    const Tally& total() const { return data_.total; }
    Tally of(const std::string& list) const;
    // Forgets every game, on every list.
    void reset();

    // The word list the player last chose in the game, or none for the built-in one.
    const std::optional<std::string>& chosenList() const { return data_.chosen; }
    void choose(std::optional<std::string> list);

    // The game window's size and place when it last closed, as Form::place() words them.
    const std::optional<std::string>& windowPlace() const { return data_.windowPlace; }
    void keepWindowPlace(std::string place);

    // Returns once every change so far is saved, or has failed to be.
    void waitForSaves() const;

private:
    struct Data {
        Tally total;
        std::vector<std::pair<std::string, Tally>> lists;
        std::optional<std::string> chosen;
        std::optional<std::string> windowPlace;
    };
    using Change = std::function<void(Data&)>;

    void change(Change change);
    void saveWaiting();  // on the saving thread
    static void setAsideIfDamaged(platform::SettingsFile& file, Data& data);
    static std::optional<std::string> read(const platform::SettingsFile& file, Data& data);
    static void write(platform::SettingsFile& file, const Data& data);

    platform::SettingsFile& file_;
    Data data_;                          // as this game knows it: the file, and its own changes
    std::atomic<bool> unsaved_ = false;  // the last save failed
    std::mutex waitingMutex_;
    std::vector<Change> waiting_;                         // made, and not yet taken by a save
    std::unique_ptr<platform::SettingsFile> savingFile_;  // the saving thread's own
    // Last: it finishes its saves before anything above goes.
    mutable platform::Worker saver_{"record saves"};
};