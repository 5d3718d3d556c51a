// SPDX-License-Identifier: GPL-3.0-or-later
// The replay script language: one command a line.

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pentazo {

// One command of a replay script.
struct ScriptCommand {
    enum class Verb { Roll, Answer, Click, Die, Pick, New, Exit, State };
    Verb verb{};
    std::array<int, 5> faces{};  // Roll: face values 1 to 6 for dice 1 to 5
    bool yes = false;            // Answer
    int number = 0;              // Die: 1 to 5; Pick: 1 to 13
};

// A parsed line: a command, nothing (a blank or comment line), or an error
// saying what is wrong with it.
struct ScriptLine {
    std::optional<ScriptCommand> command;
    std::string error;
    bool ok() const { return error.empty(); }
};

// Tokens are separated by blanks and tabs; '#' starts a comment.
ScriptLine ParseScriptLine(std::string_view line);

}  // namespace pentazo
