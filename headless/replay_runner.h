// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a replay script and reports how it ended.

#pragma once

#include <iosfwd>

namespace pentazo {

// Exit statuses of a replay.
inline constexpr int kReplayOk = 0;
inline constexpr int kReplayUnreadable = 1;
inline constexpr int kReplayScriptError = 2;

// Plays a script read line by line from `script`, writing JSON Lines to `out`
// as things happen. A malformed line, or a roll or question the script has no
// draw or answer for, stops the replay with one message on `err` naming the
// line; everything before it has been played and printed.
int RunReplay(std::istream& script, std::ostream& out, std::ostream& err);

}  // namespace pentazo
