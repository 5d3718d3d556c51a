// SPDX-License-Identifier: GPL-3.0-or-later
// The program's name, desktop id, home page and help file name.

#pragma once

#include <QtGlobal>

namespace pentazo {

inline constexpr const char* kAppTitle = "Halvorn Pentazo";
inline constexpr const char* kAppVersion = "3.0.0.0";

// The desktop entry's id, so that desktops match the running window to its
// menu entry and icon.
inline constexpr const char* kDesktopId = "com.example.HalvornPentazo";

// The maker's page behind the About box's link.
inline constexpr const char* kHomePage = "https://www.example.com/Software.html";

// The help document, looked up by its bare name in the working directory. Where
// no compiled-help viewer exists the same help is an HTML page.
#ifdef Q_OS_WIN
inline constexpr const char* kHelpFile = "Pentazo.chm";
#else
inline constexpr const char* kHelpFile = "Pentazo.html";
#endif

}  // namespace pentazo
