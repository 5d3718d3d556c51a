// SPDX-License-Identifier: GPL-3.0-or-later
// Replay scripts written by the random player play back to the very same game.

#include <gtest/gtest.h>

#include <sstream>

#include "headless/replay_runner.h"
#include "headless/state_json.h"
#include "tests/robust/random_session.h"

namespace pentazo {
namespace {

// The script a session leaves must lead pentazo-replay to exactly the state
// the session ended in; otherwise a failure's script would not reproduce it.
TEST(ReplayScript, PlaysBackToTheSameGame) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        RandomSession session(seed, 0.0);
        while (session.GamesFinished() < 3) session.Step();
        ASSERT_TRUE(session.TakeFailures().empty());

        std::istringstream in(session.Script() + "state\n");
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(RunReplay(in, out, err), kReplayOk) << err.str();
        const std::string printed = out.str();
        const auto lastLine = printed.rfind('\n', printed.size() - 2) + 1;
        EXPECT_EQ(printed.substr(lastLine), StateJson(session.State(), session.Window()) + "\n") << "seed " << seed;
    }
}

}  // namespace
}  // namespace pentazo
