// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted front end: the script reader and how a replay ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>

#include "headless/replay_runner.h"
#include "headless/replay_script.h"

namespace pentazo {
namespace {

TEST(ScriptReader, ReadsEveryCommand) {
    using Verb = ScriptCommand::Verb;
    const auto roll = ParseScriptLine("  roll 1 6 2\t5 3   # a comment");
    ASSERT_TRUE(roll.ok());
    ASSERT_TRUE(roll.command);
    EXPECT_EQ(roll.command->verb, Verb::Roll);
    EXPECT_EQ(roll.command->faces, (std::array<int, 5>{1, 6, 2, 5, 3}));

    EXPECT_TRUE(ParseScriptLine("answer yes").command->yes);
    EXPECT_FALSE(ParseScriptLine("answer no").command->yes);
    EXPECT_EQ(ParseScriptLine("die 5").command->number, 5);
    EXPECT_EQ(ParseScriptLine("pick 13\r").command->number, 13);
    const struct {
        const char* line;
        Verb verb;
    } simple[] = {{"click", Verb::Click}, {"new", Verb::New}, {"exit", Verb::Exit}, {"state", Verb::State}};
    for (const auto& s : simple) EXPECT_EQ(ParseScriptLine(s.line).command->verb, s.verb) << s.line;

    for (const char* nothing : {"", "   ", "# only a comment", "\t#"}) {
        const auto line = ParseScriptLine(nothing);
        EXPECT_TRUE(line.ok());
        EXPECT_FALSE(line.command) << nothing;
    }
}

TEST(ScriptReader, RefusesMalformedLines) {
    for (const char* bad : {"roll 1 2 3 4",
                            "roll 1 2 3 4 5 6",
                            "roll 0 1 2 3 4",
                            "roll 1 2 3 4 7",
                            "roll 1 2 3 4 x",
                            "roll 1 2 3 4 +5",
                            "roll 1 2 3 4 99999999999999999999",
                            "answer",
                            "answer maybe",
                            "answer YES",
                            "die 0",
                            "die 6",
                            "die",
                            "die 1 2",
                            "pick 0",
                            "pick 14",
                            "pick -1",
                            "click now",
                            "state 1",
                            "Click",
                            "jump",
                            "roll1 2 3 4 5"}) {
        const auto line = ParseScriptLine(bad);
        EXPECT_FALSE(line.ok()) << bad;
        EXPECT_FALSE(line.command) << bad;
    }
}

struct EndCase {
    const char* name;
    std::string script;
    int status;
    const char* error;  // the start of the message on standard error, if any
    int lines;          // lines printed to standard output
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class ReplayEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(ReplayEnd, StatusMessageAndOutput) {
    const EndCase& c = GetParam();
    std::istringstream script(c.script);
    std::ostringstream out, err;
    EXPECT_EQ(RunReplay(script, out, err), c.status);
    EXPECT_EQ(err.str().rfind(c.error, 0), 0u) << err.str();
    const std::string printed = out.str();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), c.lines) << printed;
}

INSTANTIATE_TEST_SUITE_P(
    Replay, ReplayEnd,
    ::testing::Values(EndCase{"Empty", "", 0, "", 0}, EndCase{"RunsToItsEnd", "state\nnew\nstate\n", 0, "", 2},
                      EndCase{"NoFinalNewline", "state", 0, "", 1},
                      EndCase{"ClosedStopsEverything", "exit\nstate\nbogus\n", 0, "", 1},
                      EndCase{"CloseRefusedGoesOn", "roll 1 1 1 1 1\nclick\nanswer no\nexit\nstate\n", 0, "", 4},
                      EndCase{"MalformedLineNamed", "state\n\n# c\nroll 1 2\nstate\n", 2,
                              "pentazo-replay: line 4: ", 1},
                      EndCase{"RollRunsDry", "click\n", 2, "pentazo-replay: line 1: a roll with no draws queued", 1},
                      EndCase{"QuestionRunsDry", "roll 2 2 2 2 2\nclick\nnew\nstate\n", 2,
                              "pentazo-replay: line 3: a Yes/No question with no answer queued", 1},
                      EndCase{"OverlongLine", "state\n" + std::string(5000, ' ') + "state\n", 2,
                              "pentazo-replay: line 2: line longer than", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pentazo
