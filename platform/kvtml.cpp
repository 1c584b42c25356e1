#include "kvtml.h"

#include <QString>
#include <QXmlStreamReader>
#include <array>
#include <utility>
#include <vector>

#include "platform/language.h"

namespace platform::kvtml {

namespace {

constexpr int kMaxPiecesPerToken = 4;

// Vocabularies nest lessons in lessons a few levels deep. Qt keeps every open element, so a file of
// nothing but opening tags would otherwise cost memory many times its size.
constexpr std::size_t kMaxDepth = 256;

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

}  // namespace

Source piecesOf(std::string_view text) {
    return [text]() mutable {
        const std::string_view piece = text.substr(0, std::size_t(kPieceBytes));
        text.remove_prefix(piece.size());
        return QByteArray(piece.data(), qsizetype(piece.size()));
    };
}

namespace {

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

// Where the reader stands: the element it is in, as far as the parts of a vocabulary it reads are
// concerned. Every element the table below does not lead into is Other, and so is all inside it.
enum class Tag {
    Document,  // no element open yet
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

// What must hold of an element besides its name for the reader to take it. A vocabulary's
// title, language and each entry's word are taken from their first place only.
enum class When {
    Always,
    NoTitleYet,
    FirstNoLanguageYet,  // id="0", and no language taken yet
    FirstOfEntry,        // id="0", and no translation of this entry taken yet
    NoOriginalYet,       // no original of this entry taken yet
};

// What the reader does as it enters an element.
enum class Start {
    Nothing,
    OldTitle,     // version 1 keeps the title in the root's title attribute
    Title,        // the title starts anew
    Language,     // the language starts anew
    Translation,  // the entry's word is in here
    Original,     // as Translation, with version 1's hint (r) and language (l) as attributes
};

struct Transition {
    Tag from;
    std::u16string_view element;
    When when;
    Tag to;
    Start start;
};

// The hint is the first translation's <comment>. Debian's vocabularies write the clue to a word
// there ("Large heavy animal with thick fur" for bear), in the language of the word; it is the only
// field of an entry they fill besides the word (two entries in three have one), and files made by
// one converter copy it into a second translation's text as well, which is no hint of its own.
// Version 1 files kept the same note as the remark, the r attribute of <o>.
constexpr Transition kTransitions[] = {
    {Tag::Document, u"kvtml", When::Always, Tag::Root, Start::OldTitle},
    {Tag::Root, u"information", When::Always, Tag::Information, Start::Nothing},
    {Tag::Root, u"identifiers", When::Always, Tag::Identifiers, Start::Nothing},
    {Tag::Root, u"entries", When::Always, Tag::Entries, Start::Nothing},
    {Tag::Root, u"e", When::Always, Tag::OldEntry, Start::Nothing},
    {Tag::Information, u"title", When::NoTitleYet, Tag::Title, Start::Title},
    {Tag::Identifiers, u"identifier", When::FirstNoLanguageYet, Tag::FirstIdentifier,
     Start::Nothing},
    {Tag::FirstIdentifier, u"locale", When::Always, Tag::Locale, Start::Language},
    {Tag::Entries, u"entry", When::Always, Tag::Entry, Start::Nothing},
    {Tag::Entry, u"translation", When::FirstOfEntry, Tag::FirstTranslation, Start::Translation},
    {Tag::FirstTranslation, u"text", When::Always, Tag::Text, Start::Nothing},
    {Tag::FirstTranslation, u"comment", When::Always, Tag::Comment, Start::Nothing},
    {Tag::OldEntry, u"o", When::NoOriginalYet, Tag::OldFirst, Start::Original},
};

// Where the text inside an element goes.
enum class Into { Nowhere, Title, Language, Word, Hint };

// What the reader does as it leaves an element.
enum class End { Nothing, TitleTaken, LanguageTaken, EntryDone };

struct Inside {
    Tag tag;
    Into into;
    End end;
};

// Each state's row, in the order of Tag.
constexpr Inside kInside[] = {
    {Tag::Document, Into::Nowhere, End::Nothing},
    {Tag::Other, Into::Nowhere, End::Nothing},
    {Tag::Root, Into::Nowhere, End::Nothing},
    {Tag::Information, Into::Nowhere, End::Nothing},
    {Tag::Title, Into::Title, End::TitleTaken},
    {Tag::Identifiers, Into::Nowhere, End::Nothing},
    {Tag::FirstIdentifier, Into::Nowhere, End::Nothing},
    {Tag::Locale, Into::Language, End::LanguageTaken},
    {Tag::Entries, Into::Nowhere, End::Nothing},
    {Tag::Entry, Into::Nowhere, End::EntryDone},
    {Tag::FirstTranslation, Into::Nowhere, End::Nothing},
    {Tag::Text, Into::Word, End::Nothing},
    {Tag::Comment, Into::Hint, End::Nothing},
    {Tag::OldEntry, Into::Nowhere, End::EntryDone},
    {Tag::OldFirst, Into::Word, End::Nothing},
};

constexpr bool inTagOrder() {
    for (std::size_t i = 0; i < std::size(kInside); ++i) {
        if (kInside[i].tag != Tag(i)) {
            return false;
        }
    }
    return std::size(kInside) == std::size_t(Tag::OldFirst) + 1;
}
static_assert(inTagOrder());

const Inside& inside(Tag tag) { return kInside[std::size_t(tag)]; }

// One reading of a vocabulary: what has been taken of it so far.
class Reading {
public:
    // The state an element leads to from the one it is in, having done what entering it does.
    Tag enter(Tag from, QStringView name, const QXmlStreamAttributes& attributes) {
        for (const Transition& row : kTransitions) {
            if (row.from == from && name == QStringView(row.element.data(), row.element.size()) &&
                holds(row.when, attributes)) {
                start(row.start, attributes);
                return row.to;
            }
        }
        return Tag::Other;
    }

    void take(Tag in, QStringView text) {
        switch (inside(in).into) {
            case Into::Title:
                title_ += text;
                break;
            case Into::Language:
                language_ += text;
                break;
            case Into::Word:
                word_ += text;
                break;
            case Into::Hint:
                hint_ += text;
                break;
            case Into::Nowhere:
                break;
        }
    }

    // Whether the reading is done with the element: the heading is, once an entry has ended (the
    // title and language come before the entries; version 1 names the language on the first).
    bool leave(Tag tag, Reach reach) {
        switch (inside(tag).end) {
            case End::TitleTaken:
                titleFound_ = true;
                break;
            case End::LanguageTaken:
                languageFound_ = true;
                break;
            case End::EntryDone:
                if (reach == Reach::Heading) {
                    return true;
                }
                endEntry();
                break;
            case End::Nothing:
                break;
        }
        return false;
    }

    Vocabulary finished() {
        Vocabulary vocabulary;
        vocabulary.title = title_.simplified().toStdString();
        vocabulary.language = folderStyle(language_);
        vocabulary.entries = std::move(entries_);
        return vocabulary;
    }

private:
    bool holds(When when, const QXmlStreamAttributes& attributes) const {
        const bool first = attributes.value(QLatin1StringView("id")) == u"0";
        switch (when) {
            case When::Always:
                return true;
            case When::NoTitleYet:
                return !titleFound_;
            case When::FirstNoLanguageYet:
                return first && !languageFound_;
            case When::FirstOfEntry:
                return first && !firstTranslationFound_;
            case When::NoOriginalYet:
                return !firstTranslationFound_;
        }
        return false;
    }

    void start(Start what, const QXmlStreamAttributes& attributes) {
        switch (what) {
            case Start::Nothing:
                break;
            case Start::OldTitle:
                title_ = attributes.value(QLatin1StringView("title")).toString();
                titleFound_ = !title_.trimmed().isEmpty();
                break;
            case Start::Title:
                title_.clear();
                break;
            case Start::Language:
                language_.clear();
                break;
            case Start::Original:
                hint_ = attributes.value(QLatin1StringView("r")).toString();
                // Version 1 names the language on each entry's original.
                if (!languageFound_ && attributes.hasAttribute(QLatin1StringView("l"))) {
                    language_ = attributes.value(QLatin1StringView("l")).toString();
                    languageFound_ = true;
                }
                firstTranslationFound_ = true;
                break;
            case Start::Translation:
                firstTranslationFound_ = true;
                break;
        }
    }

    void endEntry() {
        word_ = word_.trimmed();
        if (!word_.isEmpty()) {
            // A hint is shown on one line; files wrap long ones over several.
            entries_.push_back({word_.toStdString(), hint_.simplified().toStdString()});
        }
        word_.clear();
        hint_.clear();
        firstTranslationFound_ = false;
    }

    QString title_, language_, word_, hint_;
    bool titleFound_ = false, languageFound_ = false;
    bool firstTranslationFound_ = false;  // in this entry
    std::vector<VocabularyEntry> entries_;
};

}  // namespace

Vocabulary failed(std::string why) {
    Vocabulary vocabulary;
    vocabulary.error = std::move(why);
    return vocabulary;
}

bool startsAsVocabulary(Source source) {
    Xml xml(std::move(source));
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

Vocabulary read(Source source, Reach reach) {
    Xml xml(std::move(source));
    Reading reading;
    std::vector<Tag> open;
    const auto here = [&](const std::string& text) {
        return located(text, xml.reader.lineNumber(), xml.reader.columnNumber());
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
                const Tag from = open.empty() ? Tag::Document : open.back();
                const Tag to = reading.enter(from, xml.reader.name(), xml.reader.attributes());
                if (from == Tag::Document && to != Tag::Root) {
                    return failed(
                        translated("Vocabulary", "the file is XML, but not a vocabulary (KVTML)"));
                }
                open.push_back(to);
                break;
            }
            case QXmlStreamReader::Characters:
                if (!open.empty()) {
                    reading.take(open.back(), xml.reader.text());
                }
                break;
            case QXmlStreamReader::EndElement: {
                const Tag tag = open.back();
                open.pop_back();
                if (reading.leave(tag, reach)) {
                    return reading.finished();
                }
                break;
            }
            case QXmlStreamReader::EndDocument:
                return reading.finished();
            default:
                break;
        }
    }
}

}  // namespace platform::kvtml
