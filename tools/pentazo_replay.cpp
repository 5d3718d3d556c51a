// SPDX-License-Identifier: GPL-3.0-or-later
// pentazo-replay: plays a scripted session through the game engine and prints
// what the window would show, one JSON object a line.

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "headless/replay_runner.h"
#include "tools/binary_stdio.h"
#include "tools/command_line.h"

namespace {

// Printed on standard error after a bad call, and on standard output ahead of kHelp for --help.
constexpr std::string_view kUsage = "usage: pentazo-replay [SCRIPT]\n";

constexpr std::string_view kHelp =
    "Plays a script through the game engine and prints what the window would\n"
    "show, one JSON object a line. The script is read from SCRIPT, or from\n"
    "standard input when SCRIPT is missing or '-'. A script whose name starts\n"
    "with '-' is read by naming it ./NAME.\n"
    "\n"
    "Script commands, one a line ('#' starts a comment):\n"
    "  roll A B C D E          queue the faces (1 to 6) of dice 1 to 5 for a roll\n"
    "  answer yes|answer no    queue the answer to a Yes/No question\n"
    "  click                   click the Roll/Score button\n"
    "  die N                   click die N (1 to 5)\n"
    "  pick N                  click category selector N (1 to 13)\n"
    "  new                     Game > New Game\n"
    "  exit                    ask to close the main window\n"
    "  state                   print the whole state\n"
    "\n"
    "Options:\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Exit status: 0 when the script ran to its end or the window closed, 1 when\n"
    "the script can't be read, 2 on a bad call, a malformed line, or a script\n"
    "that runs dry (a roll or a question with nothing queued for it).\n";

// Names the problem and then shows the usage, both on standard error, and returns
// kReplayScriptError, which the help gives as exit status 2.
int BadCall(std::string_view problem) {
    std::cerr << "pentazo-replay: " << problem << '\n' << kUsage;
    return pentazo::kReplayScriptError;
}

}  // namespace

int main(int argc, char** argv) {
    // Set before anything is read or written, so that script bytes arrive untranslated and the
    // output is LF on every platform.
    pentazo::UseBinaryStdio();
    std::ios::sync_with_stdio(false);
    if (argc > 2) return BadCall("too many arguments");
    // With no argument the script is read from standard input, just as with "-".
    const std::string_view argument = argc == 2 ? argv[1] : "-";
    // Checked before IsOption, which would otherwise reject these two as unknown options.
    if (argument == "--help") {
        std::cout << kUsage << '\n' << kHelp;
        return 0;
    }
    if (argument == "--version") {
        std::cout << pentazo::VersionText("pentazo-replay");
        return 0;
    }
    // Any other argument that starts with '-', other than "-" itself, is refused; such a file has
    // to be named ./NAME.
    if (pentazo::IsOption(argument)) return BadCall("unknown option " + std::string(argument));
    if (argument == "-") return pentazo::RunReplay(std::cin, std::cout, std::cerr);

    // Here argc is 2, because the default "-" has already gone to standard input, so argv[1] is
    // the file name.
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "pentazo-replay: cannot read " << argv[1] << ": " << std::strerror(errno) << '\n';
        return pentazo::kReplayUnreadable;
    }
    return pentazo::RunReplay(file, std::cout, std::cerr);
}
