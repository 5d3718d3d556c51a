// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing replay script lines into commands, with a message for each malformed line.

#include "headless/replay_script.h"

#include <charconv>
#include <vector>

namespace pentazo {
namespace {

// Turns one replay script line into a ScriptLine. Tokens drops a '#' comment and splits the rest
// on blanks. ParseScriptLine then matches the first token against the verbs, checks the argument
// count with expectArgs and checks number ranges with Number. A blank or comment-only line gives
// neither a command nor an error. A bad line gives an error message that shows the offending token
// through Quoted. Every range is checked here, so any command that reaches the session already
// holds faces 1 to 6, a die 1 to 5 or a pick 1 to 13.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::vector<std::string_view> Tokens(std::string_view line) {
    // Everything from the first '#' on is dropped before splitting, so "roll 1 2 3 4 5 # six"
    // still has five arguments, and a '#' inside a token cuts that token short.
    if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && IsBlank(line[pos])) ++pos;
        const std::size_t start = pos;
        while (pos < line.size() && !IsBlank(line[pos])) ++pos;
        // When blanks end the line, the inner loops stop with pos equal to start; this check keeps
        // that empty token out.
        if (pos > start) tokens.push_back(line.substr(start, pos - start));
    }
    return tokens;
}

// Accepts only a whole token that from_chars reads as a decimal int within low to high. "3x" fails
// because ptr stops short of end, "+3" fails because from_chars takes no plus sign, and an
// out-of-range value fails through ec.
std::optional<int> Number(std::string_view token, int low, int high) {
    int value = 0;
    const auto* end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, value);
    if (ec != std::errc{} || ptr != end || value < low || value > high) return std::nullopt;
    return value;
}

ScriptLine Error(std::string message) { return {std::nullopt, std::move(message)}; }

ScriptLine Command(ScriptCommand command) { return {command, {}}; }

// Shows at most 40 characters and turns control and non-ASCII bytes into '?', so a 50-character
// token prints its first 40 followed by "...'".
std::string Quoted(std::string_view token) {
    constexpr std::size_t kShown = 40;
    std::string shown(token.substr(0, kShown));
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    }
    return "'" + shown + (token.size() > kShown ? "...'" : "'");
}

}  // namespace

ScriptLine ParseScriptLine(std::string_view line) {
    const auto tokens = Tokens(line);
    // An empty ScriptLine has no command and an empty error, so ok() is true and PlayScript skips
    // the line.
    if (tokens.empty()) return {};

    using Verb = ScriptCommand::Verb;
    const std::string_view verb = tokens[0];
    const std::size_t args = tokens.size() - 1;
    // Returns nullopt when the count fits, and otherwise the error; for example, "roll 1 2" gives
    // "roll takes 5 arguments, got 2".
    auto expectArgs = [&](std::size_t wanted) -> std::optional<ScriptLine> {
        if (args == wanted) return std::nullopt;
        return Error(std::string(verb) + " takes " + std::to_string(wanted) + " argument" + (wanted == 1 ? "" : "s") +
                     ", got " + std::to_string(args));
    };

    if (verb == "roll") {
        if (auto err = expectArgs(5)) return *err;
        ScriptCommand command{Verb::Roll};
        for (std::size_t i = 0; i < 5; ++i) {
            const auto face = Number(tokens[i + 1], 1, 6);
            if (!face) return Error("roll: face value must be 1 to 6, got " + Quoted(tokens[i + 1]));
            command.faces[i] = *face;
        }
        return Command(command);
    }
    if (verb == "answer") {
        if (auto err = expectArgs(1)) return *err;
        if (tokens[1] != "yes" && tokens[1] != "no") return Error("answer must be yes or no, got " + Quoted(tokens[1]));
        ScriptCommand command{Verb::Answer};
        command.yes = tokens[1] == "yes";
        return Command(command);
    }
    if (verb == "die" || verb == "pick") {
        if (auto err = expectArgs(1)) return *err;
        const bool die = verb == "die";
        // "pick 14" gives "pick: number must be 1 to 13, got '14'".
        const auto number = Number(tokens[1], 1, die ? 5 : 13);
        if (!number)
            return Error(std::string(verb) + ": number must be 1 to " + (die ? "5" : "13") + ", got " +
                         Quoted(tokens[1]));
        ScriptCommand command{die ? Verb::Die : Verb::Pick};
        command.number = *number;
        return Command(command);
    }
    struct Simple {
        std::string_view name;
        Verb verb;
    };
    // A verb found here but given arguments returns the count error instead of falling through to
    // "unknown command".
    constexpr Simple kSimple[] = {
        {"click", Verb::Click}, {"new", Verb::New}, {"exit", Verb::Exit}, {"state", Verb::State}};
    for (const auto& simple : kSimple) {
        if (verb != simple.name) continue;
        if (auto err = expectArgs(0)) return *err;
        return Command(ScriptCommand{simple.verb});
    }
    // Matching is case-sensitive, so "Roll" ends up here.
    return Error("unknown command " + Quoted(verb));
}

}  // namespace pentazo
