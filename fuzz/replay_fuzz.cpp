// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for pentazo-replay's script reader: every line on its own
// through ParseScriptLine, then the whole input played by RunReplay. Besides
// the sanitizers' own reports, it stops on any answer the reader must never
// give: a command out of range, an error and a command at once, an exit
// status other than 0 and 2, or a script error whose message does not name a
// line of the input.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "headless/replay_runner.h"
#include "headless/replay_script.h"

namespace {

void Require(bool holds, const char* what, std::string_view detail = {}) {
    if (holds) return;
    std::fprintf(stderr, "replay_fuzz: %s: %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

void CheckLine(std::string_view line) {
    const pentazo::ScriptLine parsed = pentazo::ParseScriptLine(line);
    Require(parsed.ok() || !parsed.command, "an error came with a command");
    if (!parsed.command) return;
    const pentazo::ScriptCommand& c = *parsed.command;
    using Verb = pentazo::ScriptCommand::Verb;
    if (c.verb == Verb::Roll) {
        for (int face : c.faces) Require(face >= 1 && face <= 6, "a roll face out of range", line);
    }
    if (c.verb == Verb::Die) Require(c.number >= 1 && c.number <= 5, "a die number out of range", line);
    if (c.verb == Verb::Pick) Require(c.number >= 1 && c.number <= 13, "a selector number out of range", line);
}

// The line number the message names, or 0 when it names none.
long NamedLine(const std::string& message) {
    constexpr std::string_view kPrefix = "pentazo-replay: line ";
    if (message.rfind(kPrefix, 0) != 0) return 0;
    char* end = nullptr;
    const long number = std::strtol(message.c_str() + kPrefix.size(), &end, 10);
    return *end == ':' ? number : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    long lines = 0;
    for (std::size_t start = 0; start < text.size(); ++lines) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        CheckLine(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }

    std::istringstream in(text);
    std::ostringstream out;
    std::ostringstream err;
    const int status = pentazo::RunReplay(in, out, err);
    Require(status == pentazo::kReplayOk || status == pentazo::kReplayScriptError, "unexpected exit status");
    const std::string message = err.str();
    if (status == pentazo::kReplayOk) {
        Require(message.empty(), "a message after a good script", message);
    } else {
        const long named = NamedLine(message);
        Require(named >= 1 && named <= lines, "a script error without its line", message);
        Require(message.find('\n') == message.size() - 1, "more than one line of message", message);
    }
    return 0;
}
