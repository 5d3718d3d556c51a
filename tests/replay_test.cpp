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
                      EndCase{"CloseRefusedGoesOn", "roll 1 1 1 1 1\nclick\nanswer no\nexit\nstate\n", 0, "", 4}),
    [](const auto& info) { return std::string(info.param.name); });

// Why a bad script stops: a line the reader refuses, a line too long to read,
// or a well-formed line the script has queued no draw or answer for.
enum class Stop { Malformed, TooLong, RunsDry };

struct BadScript {
    const char* what;
    std::string script;
    Stop stop;
    int badLine;
    int printed;      // lines printed by the commands before the bad line
    const char* why;  // the start of the message after the line number
};

void PrintTo(const BadScript& c, std::ostream* out) { *out << c.what; }

// Line `number` (from 1) of a script, without its newline.
std::string LineOf(const std::string& script, int number) {
    std::istringstream in(script);
    std::string line;
    for (int n = 0; n < number; ++n) std::getline(in, line);
    return line;
}

class ReplayStops : public ::testing::TestWithParam<BadScript> {};

TEST_P(ReplayStops, WithStatusTwoAndOneMessageNamingTheLine) {
    const BadScript& c = GetParam();
    std::istringstream in(c.script);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunReplay(in, out, err), kReplayScriptError);
    const std::string message = err.str();
    const std::string named = "pentazo-replay: line " + std::to_string(c.badLine) + ": ";
    EXPECT_EQ(message.rfind(named + c.why, 0), 0u) << message;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line of message: " << message;
    const std::string printed = out.str();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), c.printed) << printed;

    if (c.stop != Stop::Malformed) return;
    // The reader refuses the line on its own, and its reason is the message.
    const ScriptLine line = ParseScriptLine(LineOf(c.script, c.badLine));
    EXPECT_FALSE(line.ok());
    EXPECT_FALSE(line.command);
    EXPECT_EQ(message, named + line.error + "\n");
}

const std::string kGoodStart = "# a comment\nroll 1 2 3 4 5\nclick\n";  // prints one line

INSTANTIATE_TEST_SUITE_P(
    Replay, ReplayStops,
    ::testing::Values(
        // Commands the reader does not know, or knows only in small letters.
        BadScript{"unknown_command", "jump\n", Stop::Malformed, 1, 0, ""},
        BadScript{"verb_capitalised", "Click\n", Stop::Malformed, 1, 0, ""},
        BadScript{"verb_in_capitals", kGoodStart + "CLICK\n", Stop::Malformed, 4, 1, ""},
        BadScript{"verb_run_into_its_argument", "roll1 2 3 4 5\n", Stop::Malformed, 1, 0, ""},
        BadScript{"nul_in_verb", std::string("cl\0ick\n", 7), Stop::Malformed, 1, 0, ""},
        BadScript{"control_bytes", "\x01\x02\x7f\xff\n", Stop::Malformed, 1, 0, ""},
        BadScript{"no_final_newline", kGoodStart + "bogus", Stop::Malformed, 4, 1, ""},
        BadScript{"named_after_blank_and_comment_lines", "state\n\n# c\nroll 1 2\nstate\n", Stop::Malformed, 4, 1, ""},
        // Rolls: five faces from 1 to 6, plain decimal numbers.
        BadScript{"roll_with_four_faces", "roll 1 2 3 4\n", Stop::Malformed, 1, 0, ""},
        BadScript{"roll_with_six_faces", "roll 1 2 3 4 5 6\n", Stop::Malformed, 1, 0, ""},
        BadScript{"face_zero_first", "roll 0 1 2 3 4\n", Stop::Malformed, 1, 0, ""},
        BadScript{"face_zero", "roll 0 2 3 4 5\n", Stop::Malformed, 1, 0, ""},
        BadScript{"face_seven_alone", "roll 1 2 3 4 7\n", Stop::Malformed, 1, 0, ""},
        BadScript{"face_seven", kGoodStart + "roll 1 2 3 4 7\n", Stop::Malformed, 4, 1, ""},
        BadScript{"face_a_letter", "roll 1 2 3 4 x\n", Stop::Malformed, 1, 0, ""},
        BadScript{"face_with_suffix", "roll 1 2 3 4 5x\n", Stop::Malformed, 1, 0, ""},
        BadScript{"face_with_plus_sign", "roll 1 2 3 4 +5\n", Stop::Malformed, 1, 0, ""},
        BadScript{"last_face_beyond_int", "roll 1 2 3 4 99999999999999999999\n", Stop::Malformed, 1, 0, ""},
        BadScript{"face_beyond_int", "roll 99999999999999999999 1 1 1 1\n", Stop::Malformed, 1, 0, ""},
        // Answers: yes or no, in small letters.
        BadScript{"answer_without_word", "answer\n", Stop::Malformed, 1, 0, ""},
        BadScript{"answer_maybe", "answer maybe\n", Stop::Malformed, 1, 0, ""},
        BadScript{"answer_in_capitals", "answer YES\n", Stop::Malformed, 1, 0, ""},
        // Dice 1 to 5 and categories 1 to 13, one number each.
        BadScript{"die_zero", "die 0\n", Stop::Malformed, 1, 0, ""},
        BadScript{"die_six", "die 6\n", Stop::Malformed, 1, 0, ""},
        BadScript{"negative_die", "die -1\n", Stop::Malformed, 1, 0, ""},
        BadScript{"die_without_number", "die\n", Stop::Malformed, 1, 0, ""},
        BadScript{"die_with_two_numbers", "die 1 2\n", Stop::Malformed, 1, 0, ""},
        BadScript{"pick_zero", "pick 0\n", Stop::Malformed, 1, 0, ""},
        BadScript{"pick_fourteen", "pick 14\n", Stop::Malformed, 1, 0, ""},
        BadScript{"negative_pick", "pick -1\n", Stop::Malformed, 1, 0, ""},
        // Commands that take no argument.
        BadScript{"click_with_argument", "click now\n", Stop::Malformed, 1, 0, ""},
        BadScript{"state_with_argument", "state 1\n", Stop::Malformed, 1, 0, ""},
        // Lines too long to read, refused without reading them whole.
        BadScript{"line_too_long", kGoodStart + std::string(5000, 'x') + "\nclick\n", Stop::TooLong, 4, 1,
                  "line longer than"},
        BadScript{"blanks_make_a_line_too_long", "state\n" + std::string(5000, ' ') + "state\n", Stop::TooLong, 2, 1,
                  "line longer than"},
        // The script runs dry: a roll with no draw queued, a question with no answer.
        BadScript{"first_roll_without_draw", "click\n", Stop::RunsDry, 1, 1, "a roll with no draws queued"},
        BadScript{"roll_without_draw", kGoodStart + "click\n", Stop::RunsDry, 4, 2, "a roll with no draws queued"},
        BadScript{"question_without_answer", "roll 1 1 1 1 1\nclick\nnew\n", Stop::RunsDry, 3, 1,
                  "a Yes/No question with no answer queued"},
        BadScript{"question_without_answer_then_more", "roll 2 2 2 2 2\nclick\nnew\nstate\n", Stop::RunsDry, 3, 1,
                  "a Yes/No question with no answer queued"}),
    [](const ::testing::TestParamInfo<BadScript>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace pentazo
