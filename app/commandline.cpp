#include "commandline.h"

#include <QCommandLineParser>
#include <QStringList>
#include <string_view>

namespace {

// The one word list named, in the very bytes it was given: a file name need not be text in the
// locale's encoding. Only called once the parser has found exactly one.
std::filesystem::path rawWordList(int argc, char* argv[]) {
    bool optionsOver = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsOver && arg == "--") {
            optionsOver = true;
        } else if (!optionsOver && arg == "--words" && i + 1 < argc) {
            return argv[i + 1];
        } else if (!optionsOver && arg.starts_with("--words=")) {
            return std::string(arg.substr(8));
        } else if (optionsOver || !arg.starts_with("-")) {
            return std::string(arg);
        }
    }
    return {};
}

}  // namespace

CommandLine parseCommandLine(int argc, char* argv[]) {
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
    if (!parser.parse(arguments)) {
        line.action = CommandLine::Action::Mistake;
        line.mistake = parser.errorText().toStdString();
    } else if (parser.isSet(help)) {
        line.action = CommandLine::Action::Help;
    } else if (parser.isSet(version)) {
        line.action = CommandLine::Action::Version;
    } else {
        QStringList named = parser.values(words) + parser.positionalArguments();
        if (named.size() > 1) {
            line.action = CommandLine::Action::Mistake;
            line.mistake = "one word list at a time: '" + named[0].toStdString() + "' and '" +
                           named[1].toStdString() + "'";
        } else if (named.size() == 1 && named[0].isEmpty()) {
            line.action = CommandLine::Action::Mistake;
            line.mistake = "the word list's name is empty";
        } else if (named.size() == 1) {
            line.words = rawWordList(argc, argv);
        }
    }
    return line;
}

std::string usage() {
    return "Usage: scrivlet [--words FILE | FILE] [--help] [--version]\n"
           "A letter-guessing game: find the secret word before the figure on the gallows is\n"
           "complete. The words come from FILE, one word a line; without it, from the list last\n"
           "chosen in the game (Ctrl+O), or else from words.txt beside the program.\n"
           "\n"
           "  --words FILE   play the words of FILE\n"
           "  -h, --help     print this text and exit\n"
           "  -v, --version  print the version and exit\n";
}
