// SPDX-License-Identifier: GPL-3.0-or-later
// Settings of the random tests read from the environment, with their defaults.

#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace pentazo {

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

}  // namespace pentazo
