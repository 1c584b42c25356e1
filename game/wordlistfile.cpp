#include "wordlistfile.h"

#include <new>

#include "platform/files.h"
#include "platform/language.h"

namespace {

class ReaderSink final : public platform::FileSink {
public:
    void expect(std::size_t bytes) override { reader.reserve(bytes); }
    std::span<char> space() override { return reader.space(); }
    void filled(std::size_t n) override { reader.filled(n); }

    WordList::Reader reader;
};

}  // namespace

WordListFile readWordListFile(const std::filesystem::path& path) {
    WordListFile file;
    try {
        ReaderSink sink;
        file.error = platform::readFile(path, sink, kMaxWordListBytes);
        if (file.error.empty()) {
            file.words = sink.reader.finish();
        }
    } catch (const std::bad_alloc&) {
        // What was read so far is freed on the way out, and the words are still none, so the game
        // can go on with its last words.
        file.error = platform::translated("WordList", "there is not enough memory to read it");
    }
    return file;
}
