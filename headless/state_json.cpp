#include "state_json.h"

#include <sstream>

#include "json_writer.h"

namespace pentazo {
namespace {

template <typename Range, typename Write>
void Array(std::ostringstream& out, const Range& range, Write write) {
    out << '[';
    bool first = true;
    for (const auto& item : range) {
        if (!first) out << ',';
        first = false;
        write(item);
    }
    out << ']';
}

const char* Bool(bool value) { return value ? "true" : "false"; }

const char* AnswerName(ModalResult answer) {
    switch (answer) {
        case ModalResult::Yes: return "yes";
        case ModalResult::No: return "no";
        case ModalResult::Ok: return "ok";
        case ModalResult::None: break;
    }
    return "none";
}

}  // namespace

std::string BoxJson(const BoxRecord& box) {
    const char* kind = box.kind == BoxRecord::Kind::Plain   ? "plain"
                       : box.kind == BoxRecord::Kind::Error ? "error"
                                                            : "confirmation";
    std::ostringstream out;
    out << "{\"box\":" << JsonString(box.text) << ",\"kind\":\"" << kind << "\",\"buttons\":\""
        << (box.buttons == DialogButtons::YesNo ? "yes-no" : "ok") << "\",\"answer\":\"" << AnswerName(box.answer)
        << "\"}";
    return out.str();
}

std::string StateJson(const GameState& state, const HeadlessWindow& window) {
    std::ostringstream out;
    auto number = [&](auto value) { out << value; };
    auto boolean = [&](bool value) { out << Bool(value); };
    auto text = [&](const std::string& value) { out << JsonString(value); };

    out << "{\"state\":{";
    out << "\"RollStep\":" << state.RollStep << ",\"GameNumber\":" << state.GameNumber
        << ",\"GameTotal\":" << state.GameTotal;
    out << ",\"GameActive\":" << Bool(state.GameActive) << ",\"ExitNeedsConfirm\":" << Bool(state.ExitNeedsConfirm)
        << ",\"JokerActive\":" << Bool(state.JokerActive);
    out << ",\"DieRoll\":";
    Array(out, state.DieRoll, number);
    out << ",\"DieFace\":";
    Array(out, state.DieFace, number);
    out << ",\"FaceList\":";
    if (state.FaceList) {
        Array(out, *state.FaceList, text);
    } else {
        out << "null";
    }
    out << ",\"Slots\":{";
    for (std::size_t i = 0; i < kScoreSlots.size(); ++i) {
        out << (i ? "," : "") << JsonString(kScoreSlots[i].name) << ':' << state.*kScoreSlots[i].slot;
    }
    out << "},\"Label1\":" << JsonString(window.prompt) << ",\"Button1\":" << JsonString(window.buttonCaption);
    out << ",\"Image\":";
    Array(out, window.image, [&](const std::optional<int>& picture) {
        if (picture) {
            out << *picture;
        } else {
            out << "null";
        }
    });
    out << ",\"CheckBoxChecked\":";
    Array(out, window.holdChecked, boolean);
    out << ",\"CheckBoxEnabled\":";
    Array(out, window.holdEnabled, boolean);
    out << ",\"CheckBoxVisible\":";
    Array(out, window.holdVisible, boolean);
    out << ",\"RadioButtonChecked\":";
    Array(out, window.selectorChecked, boolean);
    out << ",\"RadioButtonEnabled\":";
    Array(out, window.selectorEnabled, boolean);
    out << ",\"StaticText\":";
    Array(out, window.cells, text);
    out << ",\"History\":{\"ColCount\":" << window.historyColCount << ",\"Cells\":{";
    bool first = true;
    for (const auto& [column, rows] : window.history) {
        // Only the columns that finished games have written.
        if (column == 0) continue;
        out << (first ? "" : ",") << JsonString(std::to_string(column)) << ':';
        first = false;
        Array(out, rows, text);
    }
    out << "}}}}";
    return out.str();
}

}  // namespace pentazo
