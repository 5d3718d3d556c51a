#include "replay_runner.h"

#include <deque>
#include <istream>
#include <ostream>
#include <string>

#include "game_engine.h"
#include "headless_window.h"
#include "replay_script.h"
#include "scripted_dice.h"
#include "state_json.h"

namespace pentazo {
namespace {

// Lines longer than this are refused rather than read whole into memory.
constexpr std::size_t kMaxLineLength = 4096;

class Replay {
public:
    explicit Replay(std::ostream& out) : out_(out), engine_(window_, dice_) {
        window_.recordBoxes = false;
        window_.answerQuestion = [this](const std::string&) {
            if (answers_.empty()) throw ScriptDry("a Yes/No question with no answer queued");
            const bool yes = answers_.front();
            answers_.pop_front();
            return yes ? ModalResult::Yes : ModalResult::No;
        };
        window_.onBox = [this](const BoxRecord& box) { out_ << BoxJson(box) << '\n'; };
        window_.onRolling = [this] { out_ << "{\"rolling\":true}\n"; };
    }

    // Returns false once the window has closed.
    bool Run(const ScriptCommand& command) {
        using Verb = ScriptCommand::Verb;
        switch (command.verb) {
            case Verb::Roll: {
                std::array<std::int32_t, kDiceCount> faces{};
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
                const bool close = engine_.FormClose() == CloseAction::caFree;
                out_ << "{\"close\":\"" << (close ? "caFree" : "caNone") << "\"}\n";
                return !close;
            }
            case Verb::State: out_ << StateJson(engine_.State(), window_) << '\n'; break;
        }
        return true;
    }

private:
    std::ostream& out_;
    HeadlessWindow window_;
    ScriptedDice dice_;
    std::deque<bool> answers_;
    GameEngine engine_;
};

bool ReadLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    char c = 0;
    bool any = false;
    while (in.get(c)) {
        any = true;
        if (c == '\n') return true;
        if (line.size() < kMaxLineLength) {
            line += c;
        } else {
            tooLong = true;
        }
    }
    return any;
}

}  // namespace

int RunReplay(std::istream& script, std::ostream& out, std::ostream& err) {
    Replay replay(out);
    std::string line;
    bool tooLong = false;
    for (long number = 1; ReadLine(script, line, tooLong); ++number) {
        auto fail = [&](const std::string& what) {
            out.flush();
            err << "pentazo-replay: line " << number << ": " << what << '\n';
            return kReplayScriptError;
        };
        if (tooLong) return fail("line longer than " + std::to_string(kMaxLineLength) + " characters");
        const ScriptLine parsed = ParseScriptLine(line);
        if (!parsed.ok()) return fail(parsed.error);
        if (!parsed.command) continue;
        try {
            if (!replay.Run(*parsed.command)) break;
        } catch (const ScriptDry& dry) {
            return fail(dry.what());
        }
        out.flush();
    }
    if (script.bad()) {
        err << "pentazo-replay: error reading the script\n";
        return kReplayUnreadable;
    }
    return kReplayOk;
}

}  // namespace pentazo
