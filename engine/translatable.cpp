// SPDX-License-Identifier: GPL-3.0-or-later
// Filling in and reading back the blank of a text.

#include "engine/translatable.h"

namespace pentazo {
namespace {

constexpr std::string_view kBlank = "%1";

}  // namespace

std::string FillBlank(std::string_view pattern, std::string_view value) {
    std::string text(pattern);
    // Only the first "%1" is replaced, and a pattern without one comes back unchanged: "Game Over!
    // Game Total of %1." with "250" gives "Game Over! Game Total of 250.".
    const std::size_t at = text.find(kBlank);
    if (at != std::string::npos) text.replace(at, kBlank.size(), value);
    return text;
}

std::optional<std::string> BlankIn(std::string_view pattern, std::string_view text) {
    const std::size_t at = pattern.find(kBlank);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view before = pattern.substr(0, at);
    const std::string_view after = pattern.substr(at + kBlank.size());
    // The length check keeps the prefix and suffix from overlapping: pattern "a%1a" against text
    // "a" passes both the start and end tests, but is shorter than 2, so it gives nothing.
    if (text.size() < before.size() + after.size() || !text.starts_with(before) || !text.ends_with(after)) {
        return std::nullopt;
    }
    // The blank's value can be empty when text is the pattern with "%1" simply removed.
    return std::string(text.substr(before.size(), text.size() - before.size() - after.size()));
}

}  // namespace pentazo
