// SPDX-License-Identifier: GPL-3.0-or-later
// Running a replay script to its end and mapping how it ended to an exit status.

#include "headless/replay_runner.h"

#include "headless/replay_session.h"

namespace pentazo {

int RunReplay(std::istream& script, std::ostream& out, std::ostream& err) {
    ReplaySession session(out);
    return PlayScript(script, session, err, "pentazo-replay");
}

}  // namespace pentazo
