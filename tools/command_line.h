// SPDX-License-Identifier: GPL-3.0-or-later
// What the command-line programs share: their --version text, and telling an
// option from a file name.

#pragma once

#include <string>
#include <string_view>

#include "pentazo_version.h"

namespace pentazo {

// The program's name with the game's name and version, then the licence.
inline std::string VersionText(std::string_view program) {
    return std::string(program) + " (" + kAppTitle + ") " + kVersion +
           "\n"
           "License GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

// An argument that names an option rather than a file: it starts with '-' and
// is not '-' alone, which stands for standard input.
inline bool IsOption(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

}  // namespace pentazo
