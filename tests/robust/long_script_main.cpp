// SPDX-License-Identifier: GPL-3.0-or-later
// pentazo-long-script: plays GAMES whole games with the random player in one
// run of the program and writes them as a replay script, with a `state` line
// every fifty events, together with the state the script must end in. Used
// to run pentazo-replay for a long time under memory checkers.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "headless/state_json.h"
#include "tests/robust/random_session.h"

namespace {

constexpr int kEventsBetweenStates = 50;

bool IsEventLine(const std::string& line) { return line.rfind("roll", 0) != 0 && line.rfind("answer", 0) != 0; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: pentazo-long-script GAMES SEED SCRIPT EXPECTED_STATE\n";
        return 2;
    }
    const long games = std::strtol(argv[1], nullptr, 10);
    const auto seed = std::strtoull(argv[2], nullptr, 10);

    // Close requests are always answered No, so the one run lasts.
    pentazo::RandomSession session(seed, 0.0);
    while (session.GamesFinished() < games) {
        session.Step();
        if (const auto failures = session.TakeFailures(); !failures.empty()) {
            std::cerr << "pentazo-long-script: seed " << seed << ", event " << session.Actions() << ": "
                      << failures.front() << '\n';
            return 1;
        }
    }

    std::ofstream script(argv[3]);
    std::istringstream played(session.Script());
    long events = 0;
    long lines = 0;
    for (std::string line; std::getline(played, line); ++lines) {
        script << line << '\n';
        if (IsEventLine(line) && ++events % kEventsBetweenStates == 0) script << "state\n";
    }
    script << "state\nanswer yes\nexit\n";
    std::ofstream expected(argv[4]);
    expected << pentazo::StateJson(session.State(), session.Window()) << '\n';
    if (!script.flush() || !expected.flush()) {
        std::cerr << "pentazo-long-script: cannot write the script\n";
        return 1;
    }
    std::printf("long script: %ld games, %ld events, %ld lines (seed %llu)\n", session.GamesFinished(), events, lines,
                static_cast<unsigned long long>(seed));
    return 0;
}
