// SPDX-License-Identifier: GPL-3.0-or-later
// Settings of the random tests read from the environment, with their defaults.

#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace pentazo {

// The seed every random test starts from unless told otherwise: a fixed one
// keeps runs comparable.
inline constexpr std::uint64_t kDefaultRandomSeed = 20261216;

// A whole number from the environment, or the fallback when the variable is
// unset or unreadable. Lets a run be repeated with the seed it printed, or
// made longer or shorter.
inline std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 0);
    return *end == '\0' ? value : fallback;
}

// The seed and the length of one run of a random test.
struct RandomRun {
    std::uint64_t seed;
    long length;
};

// Where a random test reads its seed and its length from, and what it calls
// them when it prints them.
struct RandomRunSettings {
    const char* test;            // "monkey"
    const char* seedVariable;    // "PENTAZO_MONKEY_SEED"
    const char* lengthVariable;  // "PENTAZO_MONKEY_EVENTS"
    std::uint64_t defaultLength;
    const char* unit;  // "events"
};

// Reads the run's seed and length and prints them with the variables that
// repeat the run or change its length, so that every failure can be repeated.
inline RandomRun StartRandomRun(const RandomRunSettings& settings) {
    const RandomRun run{EnvNumber(settings.seedVariable, kDefaultRandomSeed),
                        static_cast<long>(EnvNumber(settings.lengthVariable, settings.defaultLength))};
    std::printf("%s: seed %llu (%s repeats it), %ld %s (%s)\n", settings.test,
                static_cast<unsigned long long>(run.seed), settings.seedVariable, run.length, settings.unit,
                settings.lengthVariable);
    std::fflush(stdout);
    return run;
}

}  // namespace pentazo
