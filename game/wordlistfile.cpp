#include "wordlistfile.h"

#include <new>

#include "platform/files.h"
#include "platform/language.h"

namespace {

class ReaderSink final : public platform::FileSink {
public:
    explicit ReaderSink(const Alphabet* alphabet) : known(alphabet != nullptr) {
        if (known) {
            reader.setAlphabet(*alphabet);
        }
    }
    void expect(std::size_t bytes) override { reader.reserve(bytes); }
    std::span<char> space() override { return reader.space(); }
    void filled(std::size_t n) override {
        if (!known) {
            known = true;
            const std::span<char> first = reader.space();
            reader.setAlphabet(alphabetOfText({first.data(), n}, platform::desktopLanguages()));
        }
        reader.filled(n);
    }
    WordList finish() {
        if (!known) {
            filled(0);  // an empty file: its letters are the player's
        }
        return reader.finish();
    }

    WordList::Reader reader;
    bool known;
};

}  // namespace

WordListFile readWordListFile(const std::filesystem::path& path, const Alphabet* alphabet) {
    WordListFile file;
    try {
        ReaderSink sink(alphabet);
        file.error = platform::readFile(path, sink, kMaxWordListBytes);
        if (file.error.empty()) {
            file.words = sink.finish();
        }
    } catch (const std::bad_alloc&) {
        // What was read so far is freed on the way out, and the words are still none, so the game
        // can go on with its last words.
        file.error = platform::translated("WordList", "there is not enough memory to read it");
    }
    return file;
}
