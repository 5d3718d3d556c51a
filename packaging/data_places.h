// SPDX-License-Identifier: GPL-3.0-or-later
// Where the programs find the data files installed with them (the help page,
// the coach's table), in the one order every program looks in.

#pragma once

#include <filesystem>
#include <vector>

namespace pentazo {

// The data folder as the install rules lay it out, seen from the folder the
// programs are installed in: "../share/halvorn-pentazo" on Linux, "." where
// the data sits beside the programs (Windows). Taken from the build's
// install rules, never written anywhere else.
const char* DataFolderFromProgram();

// The places a data file `name` is looked for, in order: the installation's
// data folder (DataFolderFromProgram() from `programFolder`), then beside the
// program itself (the build tree), then the working folder. The
// installation's own file comes first: a file of the same name that happens
// to lie in the working folder (a downloads folder, say) must not decide
// what the program reads, least of all a help page, which can carry script.
// A place that is another's under another name is given once.
std::vector<std::filesystem::path> DataFilePlaces(const std::filesystem::path& programFolder,
                                                  const std::filesystem::path& name);

}  // namespace pentazo
