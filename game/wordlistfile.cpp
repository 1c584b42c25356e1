#include "wordlistfile.h"

#include "platform/files.h"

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
    ReaderSink sink;
    WordListFile file;
    file.error = platform::readFile(path, sink);
    if (file.error.empty()) {
        file.words = sink.reader.finish();
    }
    return file;
}
