// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the command line with Qt's parser, and answering --help and --version.

#include "ui/command_line.h"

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

QString HelpText() {
    QCommandLineParser parser;
    Configure(parser);
    return parser.helpText();
}

QString VersionText() { return QString::fromStdString(VersionText(kProgramName)); }

std::optional<int> AnswerInformationOptions(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // Qt's own options may still be on the line: only these two count here.
    const CommandLine commandLine = ReadCommandLine(arguments);
    if (!commandLine.help && !commandLine.version) return std::nullopt;
    // The usage line names the program as it was started, which Qt's parser
    // takes from an application object; this one opens no display.
    int count = argc;
    const QCoreApplication core(count, argv);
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
