#include "wordlist.h"

#include <algorithm>

namespace {

std::string_view trimBlanks(std::string_view line) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!line.empty() && blank(line.front())) {
        line.remove_prefix(1);
    }
    while (!line.empty() && blank(line.back())) {
        line.remove_suffix(1);
    }
    return line;
}

bool playable(std::string_view word) {
    return !word.empty() && word.size() <= kMaxWordLength &&
           std::all_of(word.begin(), word.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

std::string upper(std::string_view word) {
    std::string result(word);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') {
            c = char(c - 'a' + 'A');
        }
    }
    return result;
}

}  // namespace

WordListReading readWordList(std::string_view bytes) {
    // Editors that save UTF-8 may put a byte order mark first; it is not part of the first word.
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (bytes.substr(0, bom.size()) == bom) {
        bytes.remove_prefix(bom.size());
    }
    WordListReading reading;
    std::size_t lineNo = 0;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        const std::string_view line = trimBlanks(bytes.substr(0, end));
        std::size_t next = end;
        if (next < bytes.size()) {
            next +=
                (bytes[next] == '\r' && next + 1 < bytes.size() && bytes[next + 1] == '\n') ? 2 : 1;
        }
        bytes.remove_prefix(next);
        ++lineNo;
        if (playable(line)) {
            reading.words.push_back(upper(line));
        } else if (reading.skipped++ == 0) {
            reading.firstSkippedLine = lineNo;
        }
    }
    return reading;
}

const std::string& pickWord(const std::vector<std::string>& words, double r) {
    // r * size can round up to size itself when r is just below 1.
    const auto slot = static_cast<std::size_t>(r * static_cast<double>(words.size()));
    return words[std::min(slot, words.size() - 1)];
}
