/*
 * Turns the process's arguments into a CommandLine. Qt's parser checks them against -h/--help,
 * -v/--version and --words FILE, and parseCommandLine rewords every failure into one translated
 * line. When exactly one word list is named, rawWordList walks argv again to return that name in
 * its own bytes. given recovers how an unknown option was spelled, and usage builds the help text.
 */
#include "commandline.h"

#include <QCommandLineParser>
#include <QStringList>
#include <string_view>

#include "platform/language.h"

namespace {

using platform::fill;
using platform::translated;

// The one word list named, in the very bytes it was given: a file name need not be text in the
// locale's encoding. Only called once the parser has found exactly one.
std::filesystem::path rawWordList(int argc, char* argv[]) {
    // Once '--' is seen, every later argument is a name, even one that begins with '-'.
    bool optionsOver = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsOver && arg == "--") {
            optionsOver = true;
        } else if (!optionsOver && arg == "--words" && i + 1 < argc) {
            return argv[i + 1];
        } else if (!optionsOver && arg.starts_with("--words=")) {
            // 8 is the length of '--words=', so '--words=a.txt' yields 'a.txt'.
            return std::string(arg.substr(8));
        } else if (optionsOver || !arg.starts_with("-")) {
            return std::string(arg);
        }
    }
    // Reached only when no name was found, giving an empty path.
    return {};
}

// An option the parser does not know, as the player wrote it ("--bogus", "-x").
std::string given(int argc, char* argv[], const QString& name) {
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--") {
            break;
        }
        // Matches '-x', '--x' and '--x=value'. section keeps what comes before the first '=', so
        // '--bogus=3' is reported as '--bogus'.
        if (arg == "-" + name || arg == "--" + name || arg.startsWith("--" + name + "=")) {
            return arg.section('=', 0, 0).toStdString();
        }
    }
    // When nothing matches, the parser's own name is reported, without dashes.
    return name.toStdString();
}

}  // namespace

CommandLine parseCommandLine(int argc, char* argv[]) {
    // argv[0] is kept because QCommandLineParser::parse takes the first entry as the program's
    // name.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    const QCommandLineOption help({"h", "help"}, "");
    const QCommandLineOption version({"v", "version"}, "");
    const QCommandLineOption words("words", "", "FILE");
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(words);
    CommandLine line;
    const auto mistake = [&line](const std::string& what) {
        line.action = CommandLine::Action::Mistake;
        line.mistake = what;
    };
    // Every mistake is told in the same words, whoever found it: the parser's own messages are
    // sentences of another style.
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            mistake(fill(translated("CommandLine", "unknown option '%1'"),
                         {given(argc, argv, parser.unknownOptionNames().first())}));
        } else {
            mistake(translated("CommandLine", "'--words' needs the name of a word list after it"));
        }
    } else if (parser.isSet(help) || parser.isSet(version)) {
        // --help and --version answer alone: anything beside them was meant for something else.
        QStringList more = parser.positionalArguments();
        // The file given with --words is reported as the option itself, ahead of any positional
        // name.
        if (parser.isSet(words)) {
            more.prepend("--words");
        }
        const QString asked = parser.isSet(help) ? "--help" : "--version";
        // Both options together are a mistake before any extra argument is looked at.
        if (parser.isSet(help) && parser.isSet(version)) {
            mistake(translated("CommandLine", "'--help' and '--version' ask for different things"));
        } else if (!more.isEmpty()) {
            mistake(fill(translated("CommandLine", "'%1' takes nothing more: '%2'"),
                         {asked.toStdString(), more.first().toStdString()}));
        } else {
            line.action =
                parser.isSet(help) ? CommandLine::Action::Help : CommandLine::Action::Version;
        }
    } else {
        // Names from --words come first, then positional ones, so '--words a b' is reported as 'a'
        // and 'b'.
        QStringList named = parser.values(words) + parser.positionalArguments();
        if (named.size() > 1) {
            mistake(fill(translated("CommandLine", "one word list at a time: '%1' and '%2'"),
                         {named[0].toStdString(), named[1].toStdString()}));
        } else if (named.size() == 1 && named[0].isEmpty()) {
            mistake(translated("CommandLine", "the word list's name is empty"));
        } else if (named.size() == 1) {
            // The name is taken from argv rather than named[0], which went through the locale's
            // decoding.
            line.words = rawWordList(argc, argv);
        }
    }
    // With no options and no names, the action stays Play and words stays empty.
    return line;
}

std::string usage() {
    // %1 is the platform's text for Ctrl+O, so the help writes the key the way the player's system
    // does.
    return fill(
        translated("CommandLine",
                   "Usage: scrivlet [--words FILE | FILE] [--help] [--version]\n"
                   "A letter-guessing game: find the secret word before the figure on the "
                   "gallows\n"
                   "is complete. The words come from FILE, one word a line; without it, from "
                   "the\n"
                   "list last chosen in the game (%1), or else from words.txt beside the\n"
                   "program.\n"
                   "\n"
                   "  --words FILE   play the words of FILE\n"
                   "  -h, --help     print this text and exit\n"
                   "  -v, --version  print the version and exit\n"),
        {platform::shortcutText("Ctrl+O")});
}
