// Whatever the bytes, the vocabulary reader must not crash, must give a whole vocabulary or an
// error with nothing else, and only words a player could be shown.
//
// For libFuzzer (Debian's clang), from the top of the tree:
//   clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -I. $(pkg-config --cflags
//     Qt6Core) tests/fuzz/vocabulary_fuzzer.cpp platform/vocabulary.cpp platform/kvtml.cpp
//     platform/xmlencoding.cpp platform/language.cpp text/utf8.cpp
//     $(pkg-config --libs Qt6Core) -o vocabulary_fuzzer
//   ./vocabulary_fuzzer -max_len=65536 -timeout=2 tests/fuzz/vocabulary
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/vocabulary.h"

namespace {

bool utf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (i + n > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += n;
    }
    return true;
}

bool spaceAt(const std::string& text, std::size_t i) {
    const char c = text[i];
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::Vocabulary vocabulary = platform::readVocabulary(text);
    if (!vocabulary.error.empty()) {
        check(vocabulary.entries.empty() && vocabulary.title.empty() &&
              vocabulary.language.empty());
        return 0;
    }
    // Whatever reads as a vocabulary is told from a word list as one.
    check(platform::isVocabulary(text));
    check(utf8(vocabulary.title) && utf8(vocabulary.language));
    for (const platform::VocabularyEntry& entry : vocabulary.entries) {
        check(!entry.word.empty() && utf8(entry.word) && utf8(entry.hint));
        check(!spaceAt(entry.word, 0) && !spaceAt(entry.word, entry.word.size() - 1));
        check(entry.hint.find('\n') == std::string::npos);
    }
    return 0;
}
