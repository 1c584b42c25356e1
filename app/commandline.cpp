#include "commandline.h"

#include <QCommandLineParser>
#include <QStringList>

CommandLine parseCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    const QCommandLineOption help({"h", "help"}, "");
    const QCommandLineOption version({"v", "version"}, "");
    parser.addOption(help);
    parser.addOption(version);
    CommandLine line;
    if (!parser.parse(arguments)) {
        line.action = CommandLine::Action::Mistake;
        line.mistake = parser.errorText().toStdString();
    } else if (parser.isSet(help)) {
        line.action = CommandLine::Action::Help;
    } else if (parser.isSet(version)) {
        line.action = CommandLine::Action::Version;
    } else if (!parser.positionalArguments().isEmpty()) {
        line.action = CommandLine::Action::Mistake;
        line.mistake =
            "unexpected argument '" + parser.positionalArguments().first().toStdString() + "'";
    }
    return line;
}

std::string usage() {
    return "Usage: scrivlet [--help] [--version]\n"
           "A letter-guessing game: find the secret word before the figure on the gallows is\n"
           "complete. The words come from words.txt beside the program.\n"
           "\n"
           "  -h, --help     print this text and exit\n"
           "  -v, --version  print the version and exit\n";
}
