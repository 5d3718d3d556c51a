// SPDX-License-Identifier: GPL-3.0-or-later
// pentazo-advisor: the expected score of optimal play, the best move and the
// odds in a position reached by a replay script, and simulated games played
// optimally.

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <string_view>

#include "advisor/advisor.h"
#include "advisor/choice_text.h"
#include "advisor/play_stats.h"
#include "advisor/player.h"
#include "advisor/score_odds.h"
#include "advisor/value_table.h"
#include "advisor/value_table_file.h"
#include "headless/replay_runner.h"
#include "headless/replay_session.h"
#include "tools/command_line.h"
#include "tools/program_folder.h"

namespace {

using namespace pentazo;
using Clock = std::chrono::steady_clock;

// The short form of every call. Usage prints it on standard error for any call that main or a
// subcommand rejects, and --help prints it on standard output ahead of kHelp.
constexpr std::string_view kUsage =
    "usage: pentazo-advisor expect\n"
    "       pentazo-advisor hint [SCRIPT]\n"
    "       pentazo-advisor odds [SCRIPT]\n"
    "       pentazo-advisor play N [--seed S]\n"
    "       pentazo-advisor --help | --version\n";

constexpr std::string_view kHelp =
    "Optimal play under this game's rules, worked out for every score sheet.\n"
    "\n"
    "  expect              the expected final score of perfect play from a fresh sheet\n"
    "  hint [SCRIPT]       every choice in front of the player after a pentazo-replay\n"
    "                      script (standard input when SCRIPT is missing or '-'),\n"
    "                      best first, with the final score each leads to on average;\n"
    "                      a script whose name starts with '-' is read as ./NAME\n"
    "  odds [SCRIPT]       the odds of the game after such a script under best play:\n"
    "                      the median final score, the chances of reaching 200, 250\n"
    "                      and 300 and of the upper bonus; worked out exactly late in\n"
    "                      a game, else estimated from simulated games of best play\n"
    "                      (seeded by the position) with their margin of error\n"
    "  play N [--seed S]   N games played perfectly, with their statistics\n"
    "  --help              print this help and exit\n"
    "  --version           print the version and exit\n"
    "\n"
    "The table comes from the file pentazo-values.bin shipped with the program; when\n"
    "that file is missing or damaged it is worked out in memory instead, which takes\n"
    "seconds, and a note on standard error says why. Nothing is written to disk.\n"
    "Exit status: 0 ok, 1 unreadable script, 2 bad call or script.\n";

// Every rejected call ends here. It returns kReplayScriptError, the status the help text gives as
// 2, so a bad call and a malformed script leave with the same exit status.
int Usage() {
    std::cerr << kUsage;
    return kReplayScriptError;
}

// True only when the whole text is one number of the given type: from_chars must succeed and
// consume every character. For example "10" gives 10 and true, but "10 " stops at the space and ""
// parses nothing, so both fail, as does a value out of the type's range.
template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end;
}

// The table, timed: the shipped file, or worked out when that cannot be used.
struct TimedTable {
    ValueTable table;
    // Measured from before the shipped file is tried, so a table that is worked out also counts
    // the failed attempt to read the file.
    double seconds;
    // True when the table came from the file, false when it was worked out.
    bool shipped;
};

// The shipped file comes first. A TableFileError is reported on standard error, and the table is
// then worked out from the sheet `from`; the default, an empty sheet, means the whole table. Any
// other exception is not caught here.
TimedTable GetTable(const SheetState& from = {}) {
    const auto start = Clock::now();
    // A lambda, so that each return reads the clock at its own moment.
    const auto took = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    try {
        ValueTable table = LoadShippedTable(ProgramFolder());
        return {std::move(table), took(), true};
    } catch (const TableFileError& error) {
        std::cerr << "pentazo-advisor: " << error.what() << "; working the table out instead\n";
    }
    ValueTable table(from);
    return {std::move(table), took(), false};
}

int Expect() {
    // The empty sheet passed to Expected is the fresh sheet of a new game.
    const auto [table, seconds, shipped] = GetTable();
    std::cout << "Expected final score of optimal play: " << Fixed2(table.Expected({})) << '\n'
              << "Table: " << table.SolvedCount() << " score sheets " << (shipped ? "read" : "worked out") << " in "
              << Fixed2(seconds) << " s\n";
    return 0;
}

// Writes one ranked line: the rank right-aligned in four columns, the choice left-aligned and
// padded to 34, then the expected score in eight. A choice longer than 34 characters pushes the
// score to the right, and snprintf cuts the whole line at 127 characters.
void PrintRanked(const std::string& choice, double expected, std::size_t rank) {
    char line[128];
    std::snprintf(line, sizeof line, "%4zu. %-34s %8s\n", rank, choice.c_str(), Fixed2(expected).c_str());
    std::cout << line;
}

// The position a script plays to, or the status it failed with.
int PlayToPosition(std::istream& script, Position& position) {
    // A stream with no buffer writes nothing. The session's own output is dropped, so only the
    // position it reaches is used, and errors still reach std::cerr.
    std::ostream discard(nullptr);
    ReplaySession session(discard);
    // A failing script's status is returned unchanged, so it becomes the exit status: 1 for
    // unreadable, 2 for malformed.
    if (const int status = PlayScript(script, session, std::cerr, "pentazo-advisor"); status != kReplayOk)
        return status;
    // Read only after the whole script has run, from both the engine and the window it drove.
    position = ReadPosition(session.Engine().State(), session.Window());
    return kReplayOk;
}

int Hint(std::istream& script) {
    Position position;
    if (const int status = PlayToPosition(script, position); status != kReplayOk) return status;
    // Worked out, only the sheets that can follow this one matter; late in a
    // game that is a small part of the table.
    const ValueTable table = GetTable(position.sheet).table;
    Advisor advisor(table.Future());
    std::cout << "Points so far: " << position.banked << '\n';
    // Roll step 1 is before the first roll, so there is nothing to rank. Steps 2 and 3 rank the
    // dice to hold. Any other step ranks the categories for the dice in hand.
    switch (position.rollStep) {
        case 1:
            std::cout << "Roll #1 of 3 is next: nothing to decide before the first roll.\n"
                      << "Expected final score with best play: " << Fixed2(advisor.ExpectedAtStart(position)) << '\n';
            break;
        case 2:
        case 3: {
            std::cout << "Roll #" << position.rollStep << " of 3 is next. Dice 1 to 5: " << DiceText(position.dice)
                      << '\n'
                      << "Dice to hold, best first, with the final score each leads to on average:\n";
            std::size_t rank = 0;
            // The pre-increment numbers the choices from 1, best first, in the order RankHolds
            // returns them.
            for (const auto& choice : advisor.RankHolds(position))
                PrintRanked(HoldText(choice.held), choice.expected, ++rank);
            break;
        }
        default: {
            std::cout << "Select Category. Dice 1 to 5: " << DiceText(position.dice)
                      << (position.joker ? " (Bonus Pentazo: every category takes its joker score)" : "") << '\n'
                      << "Categories, best first, with the final score each leads to on average:\n";
            std::size_t rank = 0;
            for (const auto& choice : advisor.RankCategories(position)) {
                const std::string name(RuleOf(choice.category).caption);
                // Each category is shown with the points it would score now, for example "Chance
                // (22)".
                PrintRanked(name + " (" + std::to_string(choice.points) + ")", choice.expected, ++rank);
            }
            break;
        }
    }
    return 0;
}

// A share from 0 to 1 as a percentage, for example 0.1234 becomes Fixed2(12.34) followed by "%".
std::string Percent(double share) { return Fixed2(100 * share) + "%"; }

int Odds(std::istream& script) {
    Position position;
    if (const int status = PlayToPosition(script, position); status != kReplayOk) return status;
    std::cout << "Points so far: " << position.banked << '\n';
    // A finished game returns before any table is loaded, so it costs no table work.
    if (position.sheet.IsComplete()) {
        std::cout << "The game is over.\n";
        return 0;
    }
    const ValueTable table = GetTable(position.sheet).table;
    // OddsFrom decides whether the odds are exact or estimated, and Exact() below picks which
    // lines to print.
    const ScoreOdds odds = OddsFrom(table, position);
    std::cout << "With best play from here:\n"
              << "  Median final score:        " << odds.median << '\n';
    // reach is read by the same index as kOddsScores, one chance for each threshold.
    for (std::size_t i = 0; i < kOddsScores.size(); ++i)
        std::cout << "  Chance of " << kOddsScores[i] << " or more:     " << Percent(odds.reach[i]) << '\n';
    std::cout << "  Chance of the upper bonus: " << Percent(odds.upperBonus) << '\n';
    if (odds.Exact()) {
        std::cout << "  Mean final score:          " << Fixed2(odds.mean) << '\n' << "Worked out exactly.\n";
    } else {
        std::cout << "Estimated from " << odds.games << " simulated games of best play (seed " << odds.seed
                  << "):\neach chance within +/-" << Fixed2(100 * odds.chanceMargin)
                  << " percentage points and the median within +/-" << odds.medianMargin << ", 95 times in 100.\n";
    }
    return 0;
}

// `hint` or `odds`, on the script named or standard input.
int OnScript(int argc, char** argv, int (*command)(std::istream&)) {
    // argc counts the program and the command, so argv[2] is the script. More than one script, or
    // an option in its place, is a bad call; a file whose name starts with '-' has to be given as
    // ./NAME.
    if (argc > 3 || (argc == 3 && IsOption(argv[2]))) return Usage();
    // No script and "-" both mean standard input.
    if (argc < 3 || std::strcmp(argv[2], "-") == 0) return command(std::cin);
    // Opened in binary so that CR bytes reach the script reader unchanged.
    std::ifstream file(argv[2], std::ios::binary);
    if (!file) {
        // errno is read straight after the failed open, before any other call can change it.
        std::cerr << "pentazo-advisor: cannot read " << argv[2] << ": " << std::strerror(errno) << '\n';
        return kReplayUnreadable;
    }
    return command(file);
}

int Play(int argc, char** argv) {
    int games = 0;
    // N must parse in full and be at least 1, so "0", "-3" and "ten" are all bad calls.
    if (argc < 3 || !ParseNumber(argv[2], games) || games < 1) return Usage();
    // A random seed unless --seed is given; it is printed, so a run can be repeated with the same
    // seed.
    std::uint64_t seed = std::random_device{}();
    // Only "play N --seed S" is accepted beyond "play N". Four arguments, or a fifth word other
    // than --seed, is a bad call.
    if (argc == 5 && std::strcmp(argv[3], "--seed") == 0) {
        if (!ParseNumber(argv[4], seed)) return Usage();
    } else if (argc != 3) {
        return Usage();
    }

    // The full table, since every simulated game starts from a fresh sheet.
    const ValueTable table = GetTable().table;
    AdvisedPlayer player(table.Future());
    const auto stats = Summarize(PlayGames(player, games, seed));
    std::cout << "Games:              " << stats.games << " (seed " << seed << ")\n"
              << "Mean:               " << Fixed2(stats.mean) << " +/- " << Fixed2(stats.standardError)
              << " (standard error)\n"
              << "Predicted mean:     " << Fixed2(table.Expected({})) << '\n'
              << "Standard deviation: " << Fixed2(stats.standardDeviation) << '\n'
              << "Percentiles:       ";
    // The percentiles are read by the same index as kReportedPercentiles.
    for (std::size_t i = 0; i < stats.percentiles.size(); ++i) {
        std::cout << ' ' << kReportedPercentiles[i] << "%: " << stats.percentiles[i];
    }
    std::cout << '\n'
              << "Upper bonus:        " << Percent(stats.upperBonusRate) << " of games\n"
              << "Bonus Pentazo:      " << Percent(stats.pentazoBonusRate) << " of games (at least one)\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Unsynchronised C++ streams are faster, and the program writes nothing through C stdio.
    std::ios::sync_with_stdio(false);
    if (argc < 2) return Usage();
    const std::string_view command = argv[1];
    // --help and --version are accepted only on their own; any extra argument falls through to
    // Usage.
    if (command == "--help" && argc == 2) {
        std::cout << kUsage << '\n' << kHelp;
        return 0;
    }
    if (command == "--version" && argc == 2) {
        std::cout << VersionText("pentazo-advisor");
        return 0;
    }
    // expect takes no arguments, while hint, odds and play check their own argument counts.
    if (command == "expect" && argc == 2) return Expect();
    if (command == "hint") return OnScript(argc, argv, Hint);
    if (command == "odds") return OnScript(argc, argv, Odds);
    if (command == "play") return Play(argc, argv);
    return Usage();
}
