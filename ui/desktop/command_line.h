// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --seed for repeatable dice, --help and --version.

#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/dice_source.h"

namespace pentazo {

// What the command line asks of a run.
struct CommandLine {
    std::optional<std::uint64_t> seed;  // the dice of the run, repeatable
    bool help = false;
    bool version = false;
    QString error;  // what is wrong with it; empty when nothing is
};

// Reads the program's own options from `arguments`, the program's name first.
// Qt's own options (-platform, -style and the like) are unknown here: the
// application object takes them off the command line first.
CommandLine ReadCommandLine(const QStringList& arguments);

// `arguments` without the options the application object takes for itself
// (-platform NAME, -style=NAME, --display NAME, -reverse and the like), as it
// would leave them, for reading the command line before there is one.
QStringList WithoutQtOptions(const QStringList& arguments);

// The usage text of --help, and the text of --version, in the form the
// command-line tools give it.
QString HelpText();
QString VersionText();

// Answers the command line before any window system is opened, so that it
// works without a display: --help or --version on standard output (status 0),
// a bad command line on standard error (status 2). Returns the exit status
// then, and nothing when the program is to start.
std::optional<int> AnswerCommandLine(int argc, char** argv);

// Reads the command line the application object has left and reports a bad
// one on standard error with exit status 2, the status returned; nothing
// when the program is to start.
std::optional<int> RefuseBadCommandLine(const CommandLine& commandLine);

// The dice of a run: from the seed when one is given, fresh from the system
// otherwise.
std::unique_ptr<DiceSource> MakeDice(const CommandLine& commandLine);

}  // namespace pentazo
