/*
 * Keeps the player's tallies, chosen list and window place in a settings file marked with a format
 * key. Each change is applied at once to the in-memory Data and queued as a closure. The saving
 * thread drains the queue, rereads the file under its lock, replays the queued closures on what it
 * read and writes the result whole, so that another game's saves in the meantime survive. read and
 * write share one key layout: scrivlet/..., total/..., and lists/size followed by groups lists/1
 * to lists/N. A damaged file is moved aside and replaced by an empty record, both on load and
 * before each save.
 */
#include "record.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include "platform/language.h"

namespace {

using platform::fill;
using platform::translated;

// Written by write and checked by read; a file whose scrivlet/format differs is refused as no
// record of this game.
constexpr const char* kFormat = "1";

// A count as the file holds it: digits only, and small enough to add to.
std::optional<int> count(const std::optional<std::string>& text) {
    // A missing key counts as zero, so a file that lacks a tally field reads as a fresh count
    // rather than as damage.
    if (!text) {
        return 0;
    }
    int value = -1;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    // "12" gives 12; "12x" stops early, "" fails to parse, and "-3" parses but is below zero, so
    // each of these three is refused.
    if (error != std::errc() || stop != end || value < 0 || value > 1'000'000'000) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

void Tally::add(bool gameWon, int misses) {
    if (gameWon) {
        ++won;
        ++streak;
        bestStreak = std::max(bestStreak, streak);
        // The first win seeds fewestMisses with its own misses through value_or, and later wins
        // keep the smaller: wins with 3 and then 5 misses leave 3.
        fewestMisses = std::min(fewestMisses.value_or(misses), misses);
    } else {
        ++lost;
        // A loss ends the streak but leaves bestStreak as it was.
        streak = 0;
    }
}

Record::Record(platform::SettingsFile& file) : file_(file) {}

Record::~Record() {
    // Qt's settings belong to the thread that made them, and go on it.
    saver_.post([this] { savingFile_.reset(); });
}

// Replaces data_ with what the file holds, dropping any change not yet written there; refresh
// calls it only when the saver is idle and the last save succeeded.
void Record::load() { setAsideIfDamaged(file_, data_); }

// Reads file into data; where it is damaged, sets it aside with a line on standard error and
// starts data anew.
void Record::setAsideIfDamaged(platform::SettingsFile& file, Data& data) {
    // A file that cannot be reloaded is treated as damaged, just like one that reloads but fails
    // read.
    std::optional<std::string> damage = file.reload();
    if (!damage) {
        damage = read(file, data);
    }
    if (!damage) {
        return;
    }
    // The caller's previous data is dropped as well, so a new record starts empty whatever it
    // held.
    data = {};
    const std::string path = file.path().string();
    const auto aside = file.setAside();
    if (aside.movedTo) {
        std::cerr << "scrivlet: "
                  << fill(translated(
                              "Record",
                              "the record file %1 is damaged (%2); it is kept as %3 and a new "
                              "record starts"),
                          {path, *damage, aside.movedTo->string()})
                  << "\n";
    } else {
        std::cerr << "scrivlet: "
                  << fill(translated("Record",
                                     "the record file %1 is damaged (%2) and cannot be moved aside "
                                     "(%3); a new record starts"),
                          {path, *damage, aside.error})
                  << "\n";
    }
}

std::optional<std::string> Record::read(const platform::SettingsFile& file, Data& data) {
    Data read;
    // Bytes that yield no key are refused; a file with neither bytes nor keys falls through and
    // reads as an empty record.
    if (file.empty() && file.hasBytes()) {
        return translated("Record", "it is not a record of this game");
    }
    if (!file.empty()) {
        if (file.value("scrivlet/format") != kFormat) {
            return translated("Record", "it is not a record of this game");
        }
        // Reads the four counts of one group, each missing one as zero, and reads fewestMisses
        // only where its key exists, so a group never won keeps none. Any malformed count makes
        // the whole group nullopt.
        const auto tally = [&file](const std::string& group) -> std::optional<Tally> {
            Tally t;
            for (auto [name, field] :
                 {std::pair{"won", &t.won}, std::pair{"lost", &t.lost},
                  std::pair{"streak", &t.streak}, std::pair{"bestStreak", &t.bestStreak}}) {
                const auto n = count(file.value(group + "/" + name));
                if (!n) {
                    return std::nullopt;
                }
                *field = *n;
            }
            if (const auto fewest = file.value(group + "/fewestMisses")) {
                const auto n = count(fewest);
                if (!n) {
                    return std::nullopt;
                }
                t.fewestMisses = *n;
            }
            return t;
        };
        const auto all = tally("total");
        const auto size = count(file.value("lists/size"));
        if (!all || !size) {
            return translated("Record", "a count in it is not a number");
        }
        read.total = *all;
        // Lists are numbered from 1, as write numbers them. A list with no name or a bad count
        // fails the whole read rather than being dropped.
        for (int i = 1; i <= *size; ++i) {
            const std::string group = "lists/" + std::to_string(i);
            const auto name = file.value(group + "/name");
            const auto one = tally(group);
            if (!name || name->empty() || !one) {
                return fill(translated("Record", "word list %1 in it is incomplete"),
                            {std::to_string(i)});
            }
            read.lists.emplace_back(*name, *one);
        }
        read.chosen = file.value("scrivlet/wordList");
        read.windowPlace = file.value("scrivlet/window");
    }
    // data is assigned only here, once everything has read, so a failed read leaves the caller's
    // data as it was.
    data = std::move(read);
    return std::nullopt;
}

void Record::write(platform::SettingsFile& file, const Data& data) {
    file.remove("");
    file.setValue("scrivlet/format", kFormat);
    if (data.chosen) {
        file.setValue("scrivlet/wordList", *data.chosen);
    }
    if (data.windowPlace) {
        file.setValue("scrivlet/window", *data.windowPlace);
    }
    const auto put = [&file](const std::string& group, const Tally& t) {
        file.setValue(group + "/won", std::to_string(t.won));
        file.setValue(group + "/lost", std::to_string(t.lost));
        file.setValue(group + "/streak", std::to_string(t.streak));
        file.setValue(group + "/bestStreak", std::to_string(t.bestStreak));
        if (t.fewestMisses) {
            file.setValue(group + "/fewestMisses", std::to_string(*t.fewestMisses));
        }
    };
    put("total", data.total);
    // The count goes under lists/size so that read knows how many numbered groups to look for.
    file.setValue("lists/size", std::to_string(data.lists.size()));
    for (std::size_t i = 0; i < data.lists.size(); ++i) {
        const std::string group = "lists/" + std::to_string(i + 1);
        file.setValue(group + "/name", data.lists[i].first);
        put(group, data.lists[i].second);
    }
}

void Record::refresh() {
    // Until this game's own changes are saved the file does not hold them yet; they are counted
    // here all the same.
    if (!unsaved_ && saver_.idle()) {
        load();
    }
}

void Record::change(Change change) {
    // Applied to data_ at once on the caller's thread, so the game shows the change before any
    // save. The same closure runs again later on the saving thread, against the file's contents.
    change(data_);
    std::unique_lock lock(waitingMutex_);
    const bool first = waiting_.empty();
    waiting_.push_back(std::move(change));
    lock.unlock();
    // Games can end faster than a busy disk saves them; one save then carries them all, and
    // what waits never grows beyond the games of one save.
    if (first) {
        // Posted only when the queue was empty, since a save already posted will take this change
        // along with the rest. Once saveWaiting has emptied the queue, the next change posts a new
        // save.
        saver_.post([this] { saveWaiting(); });
    }
}

void Record::saveWaiting() {
    std::vector<Change> changes;
    {
        std::lock_guard lock(waitingMutex_);
        // Taken under the lock, which is released before any disk work, so change never waits for
        // a save.
        changes.swap(waiting_);
    }
    if (!savingFile_) {
        // Opened on first use, on the saving thread, from the same path, rather than shared with
        // the game's file_.
        savingFile_ = std::make_unique<platform::SettingsFile>(file_.path());
    }
    platform::SettingsFile& file = *savingFile_;
    const auto lock = file.lock();
    Data data;
    // Starts from the file as it is now, not from data_, so counts saved by another game since the
    // last read are kept.
    setAsideIfDamaged(file, data);
    for (const Change& change : changes) {
        change(data);
    }
    write(file, data);
    const auto error = file.save();
    if (error && !unsaved_) {
        // Said once: the game goes on, and keeps counting for as long as it runs.
        std::cerr << "scrivlet: "
                  << fill(translated("Record", "cannot save the record to %1: %2"),
                          {file.path().string(), *error})
                  << "\n";
    }
    // Set after the check above, so a failure is told only when the save before it succeeded. A
    // success re-arms the message and lets refresh read the file again.
    unsaved_ = error.has_value();
}

void Record::waitForSaves() const { saver_.waitIdle(); }

void Record::addGame(const std::string& list, bool won, int misses) {
    // Captures list by value, because the closure runs again later on the saving thread.
    change([list, won, misses](Data& data) {
        data.total.add(won, misses);
        auto it = std::find_if(data.lists.begin(), data.lists.end(),
                               [&list](const auto& entry) { return entry.first == list; });
        if (it == data.lists.end()) {
            // A list played for the first time gets a new entry at the end; abandonGame never
            // creates one.
            data.lists.emplace_back(list, Tally{});
            it = data.lists.end() - 1;
        }
        it->second.add(won, misses);
    });
}

void Record::abandonGame(const std::string& list) {
    change([list](Data& data) {
        data.total.streak = 0;
        for (auto& [name, tally] : data.lists) {
            if (name == list) {
                tally.streak = 0;
            }
        }
    });
}

Tally Record::of(const std::string& list) const {
    for (const auto& [name, tally] : data_.lists) {
        if (name == list) {
            return tally;
        }
    }
    // An unknown list gives an empty Tally, so it shows zeros and no fewest misses.
    return {};
}

void Record::reset() {
    change([](Data& data) {
        // The chosen list and the window place are left as they were.
        data.total = {};
        data.lists.clear();
    });
}

void Record::choose(std::optional<std::string> list) {
    change([list = std::move(list)](Data& data) { data.chosen = list; });
}

void Record::keepWindowPlace(std::string place) {
    change([place = std::move(place)](Data& data) { data.windowPlace = place; });
}
