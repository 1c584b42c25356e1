#include "vocabulary.h"

#include <QFile>
#include <QLocale>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <set>
#include <system_error>
#include <utility>

#include "language.h"

namespace platform {

namespace {

// Qt's reader is handed the text this much at a time, and must make a token of what it has
// within kMaxPiecesPerToken pieces, so no one token is much longer than 4 KiB. Qt checks each
// attribute of an element against every other one, so a start tag of tens of thousands of
// attributes alone takes seconds; with this bound the slowest file reads in a few times an
// ordinary one's time. No word, hint or tag of a vocabulary comes near it: the longest in Debian's
// kdeedu-kvtml-data is under 400 bytes.
constexpr qsizetype kPieceBytes = 1024;
constexpr int kMaxPiecesPerToken = 4;

// Vocabularies nest lessons in lessons a few levels deep. Qt keeps every open element, so a file of
// nothing but opening tags would otherwise cost memory many times its size.
constexpr std::size_t kMaxDepth = 256;

// Gives a document's bytes a piece at a time; an empty piece once there are no more.
using Source = std::function<QByteArray()>;

std::string located(const std::string& text, qint64 line, qint64 column) {
    return fill(text, {std::to_string(line), std::to_string(column)});
}

// Qt's reader, fed from a source as it asks for more, never holding more than a few pieces that it
// has not yet made a token of.
class Xml {
public:
    explicit Xml(Source more) : more_(std::move(more)) {}

    QXmlStreamReader reader;

    // The next token; Invalid when the document cannot be read on, and why() tells why.
    QXmlStreamReader::TokenType next() {
        for (;;) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::EndDocument) {
                // Fed a piece at a time, Qt takes running out of text after the root element for
                // the end of the document; whatever follows is read too, and only comments and
                // spaces may.
                starved_ = 0;
                if (feed()) {
                    continue;
                }
                return token;
            }
            if (token != QXmlStreamReader::Invalid) {
                starved_ = 0;
                if (token == QXmlStreamReader::StartElement) {
                    ++depth_;
                } else if (token == QXmlStreamReader::EndElement && --depth_ == 0) {
                    ended_ = true;
                }
                return token;
            }
            if (reader.error() != QXmlStreamReader::PrematureEndOfDocumentError || drained_) {
                return token;
            }
            if (++starved_ > kMaxPiecesPerToken) {
                tooLong_ = true;
                return token;
            }
            feed();
        }
    }

    std::string why() const {
        const qint64 line = reader.lineNumber();
        const qint64 column = reader.columnNumber();
        if (tooLong_) {
            return located(translated("Vocabulary",
                                      "line %1, column %2: the XML runs on here far longer than "
                                      "any word or hint could"),
                           line, column);
        }
        if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError && ended_) {
            return located(
                translated("Vocabulary",
                           "line %1, column %2: the file goes on after its XML has ended"),
                line, column);
        }
        if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
            return located(
                translated("Vocabulary", "line %1, column %2: the file ends before its XML does"),
                line, column);
        }
        // Qt's own words for what is wrong, in the player's language where Qt has it.
        QString reason = reader.errorString();
        if (reason.endsWith(u'.')) {
            reason.chop(1);
        }
        return fill(translated("Vocabulary", "line %1, column %2: the XML is broken here (%3)"),
                    {std::to_string(line), std::to_string(column), reason.toStdString()});
    }

private:
    // Hands Qt the next piece; false when there is none.
    bool feed() {
        const QByteArray piece = more_();
        if (piece.isEmpty()) {
            drained_ = true;
            return false;
        }
        reader.addData(piece);
        return true;
    }

    Source more_;
    int starved_ = 0;  // pieces handed over since the last token
    bool drained_ = false;
    std::size_t depth_ = 0;  // elements open
    bool ended_ = false;     // the root element has ended
    bool tooLong_ = false;
};

Source piecesOf(std::string_view text) {
    return [text]() mutable {
        const std::string_view piece = text.substr(0, std::size_t(kPieceBytes));
        text.remove_prefix(piece.size());
        return QByteArray(piece.data(), qsizetype(piece.size()));
    };
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool sameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Whether the text is to be read as UTF-8: no other encoding's byte order mark or zero bytes,
// and an XML declaration that names UTF-8 or no encoding at all.
bool meantAsUtf8(std::string_view text) {
    if (startsWith(text, "\xEF\xBB\xBF")) {
        return true;
    }
    if (startsWith(text, "\xFE\xFF") || startsWith(text, "\xFF\xFE") ||
        (text.size() >= 2 && (text[0] == '\0' || text[1] == '\0'))) {
        return false;
    }
    if (!startsWith(text, "<?xml")) {
        return true;
    }
    const std::string_view declaration = text.substr(0, text.find("?>"));
    const std::size_t name = declaration.find("encoding");
    const std::size_t open = declaration.find_first_of("\"'", name);
    if (name == std::string_view::npos || open == std::string_view::npos) {
        return true;
    }
    const std::size_t close = declaration.find(declaration[open], open + 1);
    const std::string_view encoding = declaration.substr(open + 1, close - open - 1);
    return sameLetters(encoding, "UTF-8") || sameLetters(encoding, "UTF8");
}

// Whether text that is not UTF-8 is surely Latin-1 instead: not one character in it is written
// as UTF-8 writes one, and every byte beyond ASCII is a Latin-1 letter (À to ÿ, but × and ÷).
// Anything else that is not UTF-8 is told, never guessed at.
bool writtenInLatin1(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            continue;
        }
        if (byte < 0xC0 || byte == 0xD7 || byte == 0xF7) {
            return false;
        }
        const bool continued =
            i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80;
        if (continued) {
            return false;  // a lead byte and a continuation: UTF-8's way, or no text at all
        }
    }
    return true;
}

std::size_t firstNonUtf8(std::string_view text);

// The text itself; or, where it says UTF-8 but is surely Latin-1, as an editor of that era saved
// one of Debian's Swedish vocabularies, its UTF-8 in converted.
std::string_view latin1AsUtf8(std::string_view text, std::string& converted) {
    if (!meantAsUtf8(text) || firstNonUtf8(text) == std::string_view::npos ||
        !writtenInLatin1(text)) {
        return text;
    }
    converted = QString::fromLatin1(text.data(), qsizetype(text.size())).toStdString();
    return converted;
}

// Where the first byte that is not part of a well-formed UTF-8 character is; npos if none is.
std::size_t firstNonUtf8(std::string_view text) {
    const auto byte = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
    };
    const auto tail = [&](std::size_t i) { return byte(i) >= 0x80 && byte(i) <= 0xBF; };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned lead = byte(i);
        // The lead byte decides the length and what the second byte may be, so that no character
        // is written longer than it need be, nor beyond U+10FFFF, nor as half of a UTF-16 pair.
        std::size_t length = 1;
        unsigned low = 0x80, high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return i;
        }
        if (byte(i + 1) < low || byte(i + 1) > high) {
            return i;
        }
        for (std::size_t k = 2; k < length; ++k) {
            if (!tail(i + k)) {
                return i;
            }
        }
        i += length;
    }
    return std::string_view::npos;
}

// The line and column of a byte, from 1, as an editor shows them: lines end at LF, CR LF or CR,
// and a column is a character, however many bytes it takes.
std::pair<qint64, qint64> lineAndColumn(std::string_view text, std::size_t offset) {
    qint64 line = 1;
    qint64 column = 1;
    const std::size_t start = startsWith(text, "\xEF\xBB\xBF") ? 3 : 0;
    for (std::size_t i = start; i < offset; ++i) {
        const char c = text[i];
        if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
            ++line;
            column = 1;
        } else if (c != '\r' && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

// Whether a DOCTYPE, as Qt gives its text, carries declarations of its own between [ and ].
bool hasInternalSubset(QStringView doctype) {
    QChar quote;
    for (const QChar c : doctype) {
        if (!quote.isNull()) {
            if (c == quote) {
                quote = QChar();
            }
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'[') {
            return true;
        }
    }
    return false;
}

// A locale as the installed folders name theirs: "en_GB" for the "en_gb" or "en-GB" some files
// write, "sr@latin" as it is.
std::string folderStyle(QString locale) {
    locale = locale.trimmed();
    const qsizetype variant = locale.indexOf(u'@');
    QString name = locale.left(variant < 0 ? locale.size() : variant).replace(u'-', u'_');
    const qsizetype region = name.indexOf(u'_');
    if (region < 0) {
        name = name.toLower();
    } else {
        name = name.left(region).toLower() + name.mid(region).toUpper();
    }
    return (name + (variant < 0 ? QString() : locale.mid(variant))).toStdString();
}

// Where the parts of a vocabulary that are read stand, by the element they are in.
enum class Tag {
    Other,
    Root,
    Information,
    Title,
    Identifiers,
    FirstIdentifier,  // identifier 0: the language of the entries' first translation
    Locale,
    Entries,
    Entry,
    FirstTranslation,
    Text,
    Comment,
    OldEntry,  // version 1: <e>
    OldFirst,  // version 1: <o>, the entry's original, the first translation
};

enum class Reach { Whole, Heading };

Vocabulary failed(std::string why) {
    Vocabulary vocabulary;
    vocabulary.error = std::move(why);
    return vocabulary;
}

// Reads a vocabulary from its bytes, whole or only as far as its title and language.
//
// The hint is the first translation's <comment>. Debian's vocabularies write the clue to a word
// there ("Large heavy animal with thick fur" for bear), in the language of the word; it is the only
// field of an entry they fill besides the word (two entries in three have one), and files made by
// one converter copy it into a second translation's text as well, which is no hint of its own.
// Version 1 files kept the same note as the remark, the r attribute of <o>.
Vocabulary read(Source source, Reach reach) {
    Xml xml(std::move(source));
    std::vector<Tag> open;
    QString title, language, word, hint;
    bool titleFound = false, languageFound = false;
    bool firstTranslationFound = false;  // in this entry
    std::vector<VocabularyEntry> entries;

    const auto here = [&](const std::string& text) {
        return located(text, xml.reader.lineNumber(), xml.reader.columnNumber());
    };
    const auto finished = [&] {
        Vocabulary vocabulary;
        vocabulary.title = title.simplified().toStdString();
        vocabulary.language = folderStyle(language);
        vocabulary.entries = std::move(entries);
        return vocabulary;
    };
    const auto endEntry = [&] {
        word = word.trimmed();
        if (!word.isEmpty()) {
            // A hint is shown on one line; files wrap long ones over several.
            entries.push_back({word.toStdString(), hint.simplified().toStdString()});
        }
        word.clear();
        hint.clear();
        firstTranslationFound = false;
    };

    for (;;) {
        switch (xml.next()) {
            case QXmlStreamReader::Invalid:
                return failed(xml.why());
            case QXmlStreamReader::DTD:
                // A vocabulary's DOCTYPE only names its format. Declarations of its own could
                // define text that expands without end, or stands for another file or address.
                if (hasInternalSubset(xml.reader.text())) {
                    return failed(
                        here(translated("Vocabulary",
                                        "line %1, column %2: the file defines XML "
                                        "shorthands of its own, which no vocabulary needs "
                                        "and the game does not read")));
                }
                break;
            case QXmlStreamReader::EntityReference:
                return failed(fill(translated("Vocabulary",
                                              "line %1, column %2: “&%3;” stands for text kept "
                                              "outside the file, which the game does not read"),
                                   {std::to_string(xml.reader.lineNumber()),
                                    std::to_string(xml.reader.columnNumber()),
                                    xml.reader.name().toString().toStdString()}));
            case QXmlStreamReader::StartElement: {
                if (open.size() == kMaxDepth) {
                    return failed(here(translated("Vocabulary",
                                                  "line %1, column %2: the XML nests deeper here "
                                                  "than any vocabulary could")));
                }
                const QStringView name = xml.reader.name();
                const QXmlStreamAttributes attributes = xml.reader.attributes();
                const bool first = attributes.value(QLatin1StringView("id")) == u"0";
                Tag tag = Tag::Other;
                switch (open.empty() ? Tag::Other : open.back()) {
                    case Tag::Other:
                        if (open.empty()) {
                            if (name != u"kvtml") {
                                return failed(translated(
                                    "Vocabulary", "the file is XML, but not a vocabulary (KVTML)"));
                            }
                            tag = Tag::Root;
                            // Version 1 keeps the title in an attribute.
                            title = attributes.value(QLatin1StringView("title")).toString();
                            titleFound = !title.trimmed().isEmpty();
                        }
                        break;
                    case Tag::Root:
                        if (name == u"information") {
                            tag = Tag::Information;
                        } else if (name == u"identifiers") {
                            tag = Tag::Identifiers;
                        } else if (name == u"entries") {
                            tag = Tag::Entries;
                        } else if (name == u"e") {
                            tag = Tag::OldEntry;
                        }
                        break;
                    case Tag::Information:
                        if (name == u"title" && !titleFound) {
                            tag = Tag::Title;
                            title.clear();
                        }
                        break;
                    case Tag::Identifiers:
                        if (name == u"identifier" && first && !languageFound) {
                            tag = Tag::FirstIdentifier;
                        }
                        break;
                    case Tag::FirstIdentifier:
                        if (name == u"locale") {
                            tag = Tag::Locale;
                            language.clear();
                        }
                        break;
                    case Tag::Entries:
                        if (name == u"entry") {
                            tag = Tag::Entry;
                        }
                        break;
                    case Tag::Entry:
                        if (name == u"translation" && first && !firstTranslationFound) {
                            tag = Tag::FirstTranslation;
                            firstTranslationFound = true;
                        }
                        break;
                    case Tag::FirstTranslation:
                        if (name == u"text") {
                            tag = Tag::Text;
                        } else if (name == u"comment") {
                            tag = Tag::Comment;
                        }
                        break;
                    case Tag::OldEntry:
                        if (name == u"o" && !firstTranslationFound) {
                            tag = Tag::OldFirst;
                            firstTranslationFound = true;
                            hint = attributes.value(QLatin1StringView("r")).toString();
                            // Version 1 names the language on each entry's original.
                            if (!languageFound && attributes.hasAttribute(QLatin1StringView("l"))) {
                                language = attributes.value(QLatin1StringView("l")).toString();
                                languageFound = true;
                            }
                        }
                        break;
                    default:
                        break;
                }
                open.push_back(tag);
                break;
            }
            case QXmlStreamReader::Characters:
                switch (open.empty() ? Tag::Other : open.back()) {
                    case Tag::Title:
                        title += xml.reader.text();
                        break;
                    case Tag::Locale:
                        language += xml.reader.text();
                        break;
                    case Tag::Text:
                    case Tag::OldFirst:
                        word += xml.reader.text();
                        break;
                    case Tag::Comment:
                        hint += xml.reader.text();
                        break;
                    default:
                        break;
                }
                break;
            case QXmlStreamReader::EndElement: {
                const Tag tag = open.back();
                open.pop_back();
                switch (tag) {
                    case Tag::Title:
                        titleFound = true;
                        break;
                    case Tag::Locale:
                        languageFound = true;
                        break;
                    case Tag::Entry:
                    case Tag::OldEntry:
                        // The title and language come before the entries; version 1 names the
                        // language on the first.
                        if (reach == Reach::Heading) {
                            return finished();
                        }
                        endEntry();
                        break;
                    default:
                        break;
                }
                break;
            }
            case QXmlStreamReader::EndDocument:
                return finished();
            default:
                break;
        }
    }
}

bool blank(std::string_view text) {
    if (startsWith(text, "\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The folders of XDG_DATA_DIRS, as the desktop's base directory rules read it.
std::vector<std::filesystem::path> dataFolders() {
    const char* value = std::getenv("XDG_DATA_DIRS");
    const std::string list =
        value != nullptr && *value != '\0' ? value : "/usr/local/share:/usr/share";
    std::vector<std::filesystem::path> folders;
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos) {
            end = list.size();
        }
        const std::filesystem::path folder = list.substr(start, end - start);
        // The rules have relative paths ignored: they would be relative to wherever we were
        // started.
        if (folder.is_absolute()) {
            folders.push_back(folder);
        }
        start = end + 1;
    }
    return folders;
}

// A language as a folder's name: letters, digits, _ and @, nothing that could lead elsewhere.
bool folderName(const std::string& language) {
    return !language.empty() && std::all_of(language.begin(), language.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '@';
    });
}

}  // namespace

bool isVocabulary(std::string_view firstBytes) {
    std::string converted;
    Xml xml(piecesOf(latin1AsUtf8(firstBytes, converted)));
    for (;;) {
        switch (xml.next()) {
            case QXmlStreamReader::StartElement:
                return xml.reader.name() == u"kvtml";
            case QXmlStreamReader::Invalid:
            case QXmlStreamReader::EndDocument:
                return false;
            default:
                break;
        }
    }
}

Vocabulary readVocabulary(std::string_view text) {
    if (blank(text)) {
        return failed(translated("Vocabulary", "the file is empty"));
    }
    // Qt tells bytes that are not UTF-8 only after the XML declaration, wherever they are; found
    // here, the place shown is theirs.
    std::string converted;
    text = latin1AsUtf8(text, converted);
    if (meantAsUtf8(text)) {
        const std::size_t bad = firstNonUtf8(text);
        if (bad != std::string_view::npos) {
            const auto [line, column] = lineAndColumn(text, bad);
            return failed(located(translated("Vocabulary",
                                             "line %1, column %2: the text here is not in UTF-8, "
                                             "the encoding the file is read in"),
                                  line, column));
        }
    }
    return read(piecesOf(text), Reach::Whole);
}

bool themesInstalled(const std::string& language) {
    if (!folderName(language)) {
        return false;
    }
    for (const std::filesystem::path& data : dataFolders()) {
        std::error_code error;
        if (std::filesystem::is_directory(data / "apps" / "kvtml" / language, error)) {
            return true;
        }
    }
    return false;
}

std::vector<Theme> installedThemes(const std::string& language) {
    std::vector<Theme> themes;
    if (!folderName(language)) {
        return themes;
    }
    std::set<std::filesystem::path> seen;
    for (const std::filesystem::path& data : dataFolders()) {
        std::vector<std::filesystem::path> files;
        std::error_code error;
        for (std::filesystem::directory_iterator it(data / "apps" / "kvtml" / language, error), end;
             !error && it != end; it.increment(error)) {
            // Only regular files: a pipe put among them would keep the read waiting.
            std::error_code gone;  // a link to nothing is passed over, and the rest still listed
            if (it->path().extension() == ".kvtml" && it->is_regular_file(gone)) {
                files.push_back(it->path());
            }
        }
        std::sort(files.begin(), files.end());
        for (const std::filesystem::path& path : files) {
            if (!seen.insert(path.filename()).second) {
                continue;
            }
            QFile file(QString::fromStdString(path.string()));
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            const Vocabulary heading =
                read([&file] { return file.read(kPieceBytes); }, Reach::Heading);
            if (!heading.error.empty()) {
                continue;
            }
            // Some files' title is only their own name ("easy.kvtml"): a menu shows the name
            // as it does for a file with no title.
            const bool titled = !heading.title.empty() && heading.title != path.filename();
            themes.push_back(
                {path, titled ? heading.title : path.stem().string(), heading.language});
        }
    }
    // By their letters without accents or case (Été among the E), as a menu of a few dozen needs:
    // a locale's full collation would load tables of every language into the game's memory
    // before its first board.
    const auto key = [](const std::string& title) {
        QString plain;
        for (const QChar c :
             QString::fromStdString(title).normalized(QString::NormalizationForm_D)) {
            if (c.category() != QChar::Mark_NonSpacing) {
                plain += c;
            }
        }
        return plain.toCaseFolded();
    };
    std::vector<std::pair<QString, Theme>> keyed;
    for (Theme& theme : themes) {
        keyed.emplace_back(key(theme.title), std::move(theme));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const int order = QString::compare(a.first, b.first);
        return order != 0 ? order < 0 : a.second.file.filename() < b.second.file.filename();
    });
    themes.clear();
    for (auto& [sortKey, theme] : keyed) {
        themes.push_back(std::move(theme));
    }
    return themes;
}

}  // namespace platform
