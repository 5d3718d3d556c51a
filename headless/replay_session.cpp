// SPDX-License-Identifier: GPL-3.0-or-later
// Playing replay commands through the engine and printing what the window shows.

#include "headless/replay_session.h"

#include <istream>
#include <ostream>
#include <string>

#include "headless/replay_runner.h"
#include "headless/state_json.h"

namespace pentazo {
namespace {

// Lines longer than this are refused rather than read whole into memory.
constexpr std::size_t kMaxLineLength = 4096;

// Drives a GameEngine through a HeadlessWindow and ScriptedDice using script commands. PlayScript
// reads lines with ReadLine, parses each one with ParseScriptLine and passes its command to
// ReplaySession::Run. Run queues draws and answers, or calls the engine. Draws and answers must be
// queued before the command that needs them. When the dice source or the question callback finds
// its queue empty, ScriptDry is thrown, and PlayScript turns it into a line-numbered error. Output
// is flushed after each command and before any error message, so out and err stay in order.
bool ReadLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    char c = 0;
    bool any = false;
    // An over-long line is still read up to its newline, so the next call starts on the next line.
    // Only the first kMaxLineLength characters are kept, and tooLong is set.
    while (in.get(c)) {
        any = true;
        if (c == '\n') return true;
        if (line.size() < kMaxLineLength) {
            line += c;
        } else {
            tooLong = true;
        }
    }
    // A last line without '\n' still counts; false comes back only when nothing at all was read.
    return any;
}

}  // namespace

// window_ and dice_ are declared before engine_, so they are constructed before the engine
// receives them.
ReplaySession::ReplaySession(std::ostream& out) : out_(out), engine_(window_, dice_) {
    window_.recordBoxes = false;
    // Each question takes the oldest queued answer; the question text is ignored.
    window_.answerQuestion = [this](const std::string&) {
        if (answers_.empty()) throw ScriptDry("a Yes/No question with no answer queued");
        const bool yes = answers_.front();
        answers_.pop_front();
        return yes ? ModalResult::Yes : ModalResult::No;
    };
    window_.onBox = [this](const BoxRecord& box) { out_ << BoxJson(box) << '\n'; };
    window_.onRolling = [this] { out_ << "{\"rolling\":true}\n"; };
}

bool ReplaySession::Run(const ScriptCommand& command) {
    using Verb = ScriptCommand::Verb;
    switch (command.verb) {
        case Verb::Roll: {
            std::array<std::int32_t, kDiceCount> faces{};
            // Script faces 1 to 6 become the dice source's indices 0 to 5; for example, "roll 6 1
            // 1 1 1" queues 5, 0, 0, 0, 0.
            for (std::size_t i = 0; i < faces.size(); ++i) faces[i] = command.faces[i] - 1;
            dice_.Queue(faces);
            break;
        }
        case Verb::Answer: answers_.push_back(command.yes); break;
        case Verb::Click: engine_.Button1Click(); break;
        case Verb::Die: engine_.ImageClick(command.number); break;
        case Verb::Pick: window_.PickSelector(command.number); break;
        case Verb::New: engine_.New1Click(); break;
        case Verb::Exit: {
            // Only caFree counts as closed. In that case Run returns false, and PlayScript stops
            // without reading later lines.
            const bool close = engine_.FormClose() == CloseAction::caFree;
            out_ << "{\"close\":\"" << (close ? "caFree" : "caNone") << "\"}\n";
            return !close;
        }
        case Verb::State: out_ << StateJson(engine_.State(), window_) << '\n'; break;
    }
    return true;
}

int PlayScript(std::istream& script, ReplaySession& session, std::ostream& err, std::string_view program) {
    std::ostream& out = session.Out();
    std::string line;
    bool tooLong = false;
    // number counts every line read, blank and comment lines included, so messages name the line
    // as it sits in the file.
    for (long number = 1; ReadLine(script, line, tooLong); ++number) {
        auto fail = [&](const std::string& what) {
            out.flush();
            err << program << ": line " << number << ": " << what << '\n';
            return kReplayScriptError;
        };
        if (tooLong) return fail("line longer than " + std::to_string(kMaxLineLength) + " characters");
        const ScriptLine parsed = ParseScriptLine(line);
        if (!parsed.ok()) return fail(parsed.error);
        if (!parsed.command) continue;
        try {
            if (!session.Run(*parsed.command)) break;
        } catch (const ScriptDry& dry) {
            return fail(dry.what());
        }
        out.flush();
    }
    // End of input sets eof and fail but not bad, so running off the end still returns kReplayOk.
    if (script.bad()) {
        err << program << ": error reading the script\n";
        return kReplayUnreadable;
    }
    return kReplayOk;
}

}  // namespace pentazo
