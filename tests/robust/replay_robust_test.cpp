// SPDX-License-Identifier: GPL-3.0-or-later
// pentazo-replay's script reader under bad input, and replay scripts written
// by the random player playing back to the very same game.

#include <gtest/gtest.h>

#include <sstream>

#include "headless/replay_runner.h"
#include "headless/state_json.h"
#include "tests/robust/random_session.h"

namespace pentazo {
namespace {

struct Malformed {
    const char* what;
    std::string script;
    int badLine;
};

void PrintTo(const Malformed& c, std::ostream* out) { *out << c.what; }

class MalformedScript : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedScript, StopsWithStatusTwoNamingTheLine) {
    const Malformed& c = GetParam();
    std::istringstream in(c.script);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunReplay(in, out, err), kReplayScriptError);
    const std::string prefix = "pentazo-replay: line " + std::to_string(c.badLine) + ": ";
    EXPECT_EQ(err.str().rfind(prefix, 0), 0u) << err.str();
    EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << "one line of message: " << err.str();
}

const std::string kGoodStart = "# a comment\nroll 1 2 3 4 5\nclick\n";

INSTANTIATE_TEST_SUITE_P(
    Replay, MalformedScript,
    ::testing::Values(
        Malformed{"unknown_command", "jump\n", 1}, Malformed{"verb_in_capitals", kGoodStart + "CLICK\n", 4},
        Malformed{"roll_with_four_faces", "roll 1 2 3 4\n", 1},
        Malformed{"face_seven", kGoodStart + "roll 1 2 3 4 7\n", 4}, Malformed{"face_zero", "roll 0 2 3 4 5\n", 1},
        Malformed{"face_with_suffix", "roll 1 2 3 4 5x\n", 1},
        Malformed{"face_beyond_int", "roll 99999999999999999999 1 1 1 1\n", 1},
        Malformed{"negative_die", "die -1\n", 1}, Malformed{"die_six", "die 6\n", 1},
        Malformed{"pick_fourteen", "pick 14\n", 1}, Malformed{"answer_maybe", "answer maybe\n", 1},
        Malformed{"click_with_argument", "click now\n", 1}, Malformed{"nul_in_verb", std::string("cl\0ick\n", 7), 1},
        Malformed{"control_bytes", "\x01\x02\x7f\xff\n", 1},
        Malformed{"line_too_long", kGoodStart + std::string(5000, 'x') + "\nclick\n", 4},
        Malformed{"roll_without_draw", kGoodStart + "click\n", 4},
        Malformed{"question_without_answer", "roll 1 1 1 1 1\nclick\nnew\n", 3},
        Malformed{"no_final_newline", kGoodStart + "bogus", 4}),
    [](const ::testing::TestParamInfo<Malformed>& info) { return std::string(info.param.what); });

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
