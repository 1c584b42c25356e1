#include "record.h"

#include <algorithm>
#include <charconv>
#include <iostream>

namespace {

constexpr const char* kFormat = "1";

// A count as the file holds it: digits only, and small enough to add to.
std::optional<int> count(const std::optional<std::string>& text) {
    if (!text) {
        return 0;
    }
    int value = -1;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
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
        fewestMisses = std::min(fewestMisses.value_or(misses), misses);
    } else {
        ++lost;
        streak = 0;
    }
}

void Record::load() {
    std::optional<std::string> damage = file_.reload();
    if (!damage) {
        damage = read();
    }
    if (!damage) {
        return;
    }
    total_ = {};
    lists_.clear();
    chosen_.reset();
    const std::string path = file_.path().string();
    const auto aside = file_.setAside();
    if (aside.movedTo) {
        std::cerr << "scrivlet: the record file " << path << " is damaged (" << *damage
                  << "); it is kept as " << aside.movedTo->string() << " and a new record starts\n";
    } else {
        std::cerr << "scrivlet: the record file " << path << " is damaged (" << *damage
                  << ") and cannot be moved aside (" << aside.error << "); a new record starts\n";
    }
}

std::optional<std::string> Record::read() {
    Tally total;
    std::vector<std::pair<std::string, Tally>> lists;
    std::optional<std::string> chosen;
    if (file_.empty() && file_.hasBytes()) {
        return "it is not a record of this game";
    }
    if (!file_.empty()) {
        if (file_.value("scrivlet/format") != kFormat) {
            return "it is not a record of this game";
        }
        const auto tally = [this](const std::string& group) -> std::optional<Tally> {
            Tally t;
            for (auto [name, field] :
                 {std::pair{"won", &t.won}, std::pair{"lost", &t.lost},
                  std::pair{"streak", &t.streak}, std::pair{"bestStreak", &t.bestStreak}}) {
                const auto n = count(file_.value(group + "/" + name));
                if (!n) {
                    return std::nullopt;
                }
                *field = *n;
            }
            if (const auto fewest = file_.value(group + "/fewestMisses")) {
                const auto n = count(fewest);
                if (!n) {
                    return std::nullopt;
                }
                t.fewestMisses = *n;
            }
            return t;
        };
        const auto all = tally("total");
        const auto size = count(file_.value("lists/size"));
        if (!all || !size) {
            return "a count in it is not a number";
        }
        total = *all;
        for (int i = 1; i <= *size; ++i) {
            const std::string group = "lists/" + std::to_string(i);
            const auto name = file_.value(group + "/name");
            const auto one = tally(group);
            if (!name || name->empty() || !one) {
                return "word list " + std::to_string(i) + " in it is incomplete";
            }
            lists.emplace_back(*name, *one);
        }
        chosen = file_.value("scrivlet/wordList");
    }
    total_ = total;
    lists_ = std::move(lists);
    chosen_ = std::move(chosen);
    return std::nullopt;
}

void Record::write() {
    file_.remove("");
    file_.setValue("scrivlet/format", kFormat);
    if (chosen_) {
        file_.setValue("scrivlet/wordList", *chosen_);
    }
    const auto put = [this](const std::string& group, const Tally& t) {
        file_.setValue(group + "/won", std::to_string(t.won));
        file_.setValue(group + "/lost", std::to_string(t.lost));
        file_.setValue(group + "/streak", std::to_string(t.streak));
        file_.setValue(group + "/bestStreak", std::to_string(t.bestStreak));
        if (t.fewestMisses) {
            file_.setValue(group + "/fewestMisses", std::to_string(*t.fewestMisses));
        }
    };
    put("total", total_);
    file_.setValue("lists/size", std::to_string(lists_.size()));
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        const std::string group = "lists/" + std::to_string(i + 1);
        file_.setValue(group + "/name", lists_[i].first);
        put(group, lists_[i].second);
    }
}

void Record::refresh() {
    if (!unsaved_) {
        load();
    }
}

void Record::save() {
    write();
    const auto error = file_.save();
    if (error && !unsaved_) {
        // Said once: the game goes on, and keeps counting for as long as it runs.
        std::cerr << "scrivlet: cannot save the record to " << file_.path().string() << ": "
                  << *error << "\n";
    }
    unsaved_ = error.has_value();
}

void Record::addGame(const std::string& list, bool won, int misses) {
    refresh();
    total_.add(won, misses);
    auto it = std::find_if(lists_.begin(), lists_.end(),
                           [&list](const auto& entry) { return entry.first == list; });
    if (it == lists_.end()) {
        lists_.emplace_back(list, Tally{});
        it = lists_.end() - 1;
    }
    it->second.add(won, misses);
    save();
}

Tally Record::of(const std::string& list) const {
    for (const auto& [name, tally] : lists_) {
        if (name == list) {
            return tally;
        }
    }
    return {};
}

void Record::reset() {
    refresh();
    total_ = {};
    lists_.clear();
    save();
}

void Record::choose(std::optional<std::string> list) {
    refresh();
    chosen_ = std::move(list);
    save();
}
