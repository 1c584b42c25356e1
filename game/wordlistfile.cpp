#include "wordlistfile.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/files.h"
#include "platform/language.h"
#include "platform/vocabulary.h"

namespace {

// The first entries' words, enough to tell the script they are written in.
std::string sample(const std::vector<platform::VocabularyEntry>& entries) {
    std::string out;
    for (const platform::VocabularyEntry& entry : entries) {
        if (out.size() >= 64 * 1024) {
            break;
        }
        out += entry.word;
        out += '\n';
    }
    return out;
}

// Lines of plain text go straight into the reader as they arrive; a vocabulary, known from its
// first bytes, is kept whole until its end, since XML is read as a whole.
class ReaderSink final : public platform::FileSink {
public:
    explicit ReaderSink(const Alphabet* alphabet) : alphabet_(alphabet) {
        if (alphabet_ != nullptr) {
            reader.setAlphabet(*alphabet_);
        }
    }
    void expect(std::size_t bytes) override { expected_ = bytes; }
    std::span<char> space() override { return reader.space(); }
    void filled(std::size_t n) override {
        const std::span<char> piece = reader.space();
        if (!started_) {
            started_ = true;
            // Only XML starts with "<" (or the mark of UTF-16, which a list of words is never
            // in); a list of words is told at its first letter.
            const std::string_view first(piece.data(), n);
            const std::size_t start = first.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
            const bool markup = (start != std::string_view::npos && first[start] == '<') ||
                                first.starts_with("\xFF\xFE") || first.starts_with("\xFE\xFF");
            vocabulary_ = markup && platform::isVocabulary(first);
            if (vocabulary_) {
                text_.reserve(expected_);
            } else {
                reader.reserve(expected_);
            }
            if (!vocabulary_ && alphabet_ == nullptr) {
                reader.setAlphabet(alphabetOfText({piece.data(), n}, platform::desktopLanguages()));
            }
        }
        if (vocabulary_) {
            text_.append(piece.data(), n);  // the reader's buffer, only borrowed
        } else {
            reader.filled(n);
        }
    }

    WordListFile finish() {
        WordListFile file;
        if (!vocabulary_) {
            if (!started_ && alphabet_ == nullptr) {
                filled(0);  // an empty file: its letters are the player's
            }
            file.words = reader.finish();
            return file;
        }
        file.vocabulary = true;
        platform::Vocabulary vocabulary = platform::readVocabulary(text_);
        std::string().swap(text_);
        if (!vocabulary.error.empty()) {
            file.error = std::move(vocabulary.error);
            return file;
        }
        file.title = std::move(vocabulary.title);
        // The file's own language says what its letters are, unless they are of another script.
        std::vector<std::string> languages = platform::desktopLanguages();
        const std::string declared =
            vocabulary.language.substr(0, vocabulary.language.find_first_of("_@-"));
        if (!declared.empty()) {
            languages.insert(languages.begin(), declared);
        }
        WordList::Reader entries(alphabet_ != nullptr
                                     ? *alphabet_
                                     : alphabetOfText(sample(vocabulary.entries), languages));
        std::size_t bytes = 0;
        for (const platform::VocabularyEntry& entry : vocabulary.entries) {
            bytes += entry.word.size() + 1;
        }
        entries.reserve(bytes);
        for (platform::VocabularyEntry& entry : vocabulary.entries) {
            entries.entry(entry.word, std::move(entry.hint));
        }
        file.words = entries.finish();
        return file;
    }

    WordList::Reader reader;

private:
    const Alphabet* alphabet_;
    std::size_t expected_ = 0;
    bool started_ = false;
    bool vocabulary_ = false;
    std::string text_;
};

}  // namespace

WordListFile readWordListFile(const std::filesystem::path& path, const Alphabet* alphabet) {
    WordListFile file;
    try {
        ReaderSink sink(alphabet);
        file.error = platform::readFile(path, sink, kMaxWordListBytes);
        if (file.error.empty()) {
            file = sink.finish();
        }
    } catch (const std::bad_alloc&) {
        // What was read so far is freed on the way out, and the words are still none, so the game
        // can go on with its last words.
        file.error = platform::translated("WordList", "there is not enough memory to read it");
    }
    return file;
}
