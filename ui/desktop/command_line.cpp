// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the command line with Qt's parser, and answering --help and --version.

#include "ui/desktop/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <limits>

#include "tools/command_line.h"

namespace pentazo {
namespace {

const QString kHelpOption = QStringLiteral("help");
const QString kVersionOption = QStringLiteral("version");
const QString kSeedOption = QStringLiteral("seed");
constexpr int kBadCommandLine = 2;
// As the command-line tools name themselves in --version.
constexpr const char* kProgramName = "halvorn-pentazo";

// The options the application object takes off the command line before the
// program reads it: Qt's own, its platform plugins' (X11's -display, -name,
// -visual; -geometry, -title and -icon there too) and its widgets'. Qt reads
// them with one dash or two.
const QStringList kQtOptionsWithValue{"platform",        "platformpluginpath", "platformtheme", "plugin",
                                      "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
                                      "style",           "stylesheet",         "display",       "name",
                                      "visual",          "geometry",           "title",         "icon"};
const QStringList kQtFlags{"reverse", "widgetcount", "nograb", "dograb", "sync"};
// Taken only in the form -NAME=VALUE.
const QStringList kQtOptionsJoined{"style", "stylesheet", "qmljsdebugger"};

void Configure(QCommandLineParser& parser) {
    // One dash or two: -help and --help alike, and no option is read as a
    // bundle of one-letter ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("Halvorn Pentazo, a single-player five-dice game."));
    parser.addOption({{QStringLiteral("h"), kHelpOption}, QStringLiteral("Show this help and exit.")});
    parser.addOption({{QStringLiteral("v"), kVersionOption}, QStringLiteral("Show the version and exit.")});
    parser.addOption(
        {kSeedOption, QStringLiteral("Roll repeatable dice: the same N rolls the same dice."), QStringLiteral("N")});
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    Configure(parser);
    CommandLine commandLine;
    const bool parsed = parser.parse(arguments);
    commandLine.help = parser.isSet(kHelpOption);
    commandLine.version = parser.isSet(kVersionOption);
    if (!parsed) {
        commandLine.error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        commandLine.error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    } else if (parser.isSet(kSeedOption)) {
        bool number = false;
        const QString text = parser.value(kSeedOption);
        const qulonglong seed = text.toULongLong(&number, 10);
        if (number && !text.trimmed().startsWith('+')) {
            commandLine.seed = seed;
        } else {
            commandLine.error = QStringLiteral("The seed must be a whole number from 0 to %1, not '%2'.")
                                    .arg(std::numeric_limits<std::uint64_t>::max())
                                    .arg(text);
        }
    }
    return commandLine;
}

QStringList WithoutQtOptions(const QStringList& arguments) {
    QStringList left;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (i == 0 || !argument.startsWith('-')) {
            left << argument;
            continue;
        }
        const QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        const QString joinedName = name.section('=', 0, 0);
        if (kQtOptionsWithValue.contains(name)) {
            ++i;  // its value, when there is one
        } else if (!kQtFlags.contains(name) && !(name.contains('=') && kQtOptionsJoined.contains(joinedName))) {
            left << argument;
        }
    }
    return left;
}

QString HelpText() {
    QCommandLineParser parser;
    Configure(parser);
    return parser.helpText();
}

QString VersionText() { return QString::fromStdString(VersionText(kProgramName)); }

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = ReadCommandLine(WithoutQtOptions(arguments));
    if (!commandLine.help && !commandLine.version && commandLine.error.isEmpty()) return std::nullopt;
    // The usage line and the error name the program as it was started, which
    // Qt takes from an application object; this one opens no display.
    int count = argc;
    const QCoreApplication core(count, argv);
    if (!commandLine.help && !commandLine.version) return RefuseBadCommandLine(commandLine);
    std::fputs(qPrintable(commandLine.help ? HelpText() : VersionText()), stdout);
    return 0;
}

std::optional<int> RefuseBadCommandLine(const CommandLine& commandLine) {
    if (commandLine.error.isEmpty()) return std::nullopt;
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(commandLine.error));
    return kBadCommandLine;
}

std::unique_ptr<DiceSource> MakeDice(const CommandLine& commandLine) {
    if (commandLine.seed) return std::make_unique<RandomDiceSource>(*commandLine.seed);
    return std::make_unique<RandomDiceSource>();
}

}  // namespace pentazo
