// SPDX-License-Identifier: GPL-3.0-or-later
// The program's name, desktop id, home page and help file name.

#pragma once

#include <QtGlobal>

// kAppTitle, kDesktopId, kHomePage and kVersion, generated from the build's
// single statement of them.
#include "pentazo_version.h"

namespace pentazo {

// The help document, looked up by its bare name where the program's data files
// are (FindHelpFile: the installation's data folder, beside the program, the
// working folder last). Where no compiled-help viewer exists the same help is
// an HTML page.
#ifdef Q_OS_WIN
inline constexpr const char* kHelpFile = "Pentazo.chm";
#else
inline constexpr const char* kHelpFile = "Pentazo.html";
#endif

}  // namespace pentazo
