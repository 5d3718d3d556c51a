// SPDX-License-Identifier: GPL-3.0-or-later
// The game state, the window and the message boxes as one-line JSON.

#include "headless/state_json.h"

#include <optional>
#include <sstream>
#include <string_view>

#include "headless/json_writer.h"

namespace pentazo {
namespace {

// Values as JSON, by type: numbers, booleans, texts, blanks as null, lists.
void Write(std::ostringstream& out, std::int32_t value) { out << value; }
// Builds the one-line JSON that a replay prints. Overloads of Write turn int32s, bools, strings,
// optionals and ranges into JSON values. ObjectWriter writes '{' when constructed, writes keys
// with the commas between them, and writes '}' in its destructor. Nesting follows scope: an inner
// ObjectWriter built on outer.Key(...) is destroyed before the outer one, so braces close in
// reverse order of opening. Both builders put their writers in a block, so every brace is written
// before out.str() is read.
void Write(std::ostringstream& out, bool value) { out << (value ? "true" : "false"); }
void Write(std::ostringstream& out, const std::string& value) { out << JsonString(value); }

// The optional and range overloads are declared before either is defined so that each can call the
// other, as for a list of optionals or an optional list.
template <typename T>
void Write(std::ostringstream& out, const std::optional<T>& value);
template <typename Range>
requires requires(const Range& r) { r.begin(); }
void Write(std::ostringstream& out, const Range& range);

template <typename T>
void Write(std::ostringstream& out, const std::optional<T>& value) {
    if (value) {
        Write(out, *value);
    } else {
        out << "null";
    }
}

template <typename Range>
requires requires(const Range& r) { r.begin(); }
void Write(std::ostringstream& out, const Range& range) {
    out << '[';
    bool first = true;
    for (const auto& item : range) {
        // A comma is written before every item except the first, so an empty range prints [].
        if (!first) out << ',';
        first = false;
        Write(out, item);
    }
    out << ']';
}

// Writes the members of one object, the commas between them included.
class ObjectWriter {
public:
    explicit ObjectWriter(std::ostringstream& out) : out_(out) { out_ << '{'; }
    ~ObjectWriter() { out_ << '}'; }
    ObjectWriter(const ObjectWriter&) = delete;
    ObjectWriter& operator=(const ObjectWriter&) = delete;

    // Writes the key and ':' and returns the stream, so the caller writes the value next. A nested
    // ObjectWriter built on the returned stream writes an object as that value.
    std::ostringstream& Key(std::string_view name) {
        out_ << (first_ ? "" : ",") << JsonString(name) << ':';
        first_ = false;
        return out_;
    }
    template <typename T>
    void Field(std::string_view name, const T& value) {
        Write(Key(name), value);
    }

private:
    std::ostringstream& out_;
    bool first_ = true;
};

// None, and any value not listed, falls out of the switch and prints "none".
const char* AnswerName(ModalResult answer) {
    switch (answer) {
        case ModalResult::Yes: return "yes";
        case ModalResult::No: return "no";
        case ModalResult::Ok: return "ok";
        case ModalResult::None: break;
    }
    return "none";
}

// Confirmation, and any value not listed, prints "confirmation".
const char* KindName(BoxRecord::Kind kind) {
    switch (kind) {
        case BoxRecord::Kind::Plain: return "plain";
        case BoxRecord::Kind::Error: return "error";
        case BoxRecord::Kind::Confirmation: break;
    }
    return "confirmation";
}

}  // namespace

std::string BoxJson(const BoxRecord& box) {
    std::ostringstream out;
    {
        ObjectWriter object(out);
        object.Field("box", box.text);
        object.Field("kind", std::string(KindName(box.kind)));
        // Any button set other than YesNo prints as "ok".
        object.Field("buttons", std::string(box.buttons == DialogButtons::YesNo ? "yes-no" : "ok"));
        object.Field("answer", std::string(AnswerName(box.answer)));
    }
    return out.str();
}

std::string StateJson(const GameState& state, const HeadlessWindow& window) {
    std::ostringstream out;
    {
        ObjectWriter outer(out);
        // The whole object sits under one key, giving {"state":{...}}.
        ObjectWriter object(outer.Key("state"));
        object.Field("RollStep", state.RollStep);
        object.Field("GameNumber", state.GameNumber);
        object.Field("GameTotal", state.GameTotal);
        object.Field("GameActive", state.GameActive);
        object.Field("ExitNeedsConfirm", state.ExitNeedsConfirm);
        object.Field("JokerActive", state.JokerActive);
        object.Field("DieRoll", state.DieRoll);
        object.Field("DieFace", state.DieFace);
        object.Field("FaceList", state.FaceList);
        {
            ObjectWriter slots(object.Key("Slots"));
            // Each kScoreSlots entry pairs a name with a member pointer that is read from state
            // with .*, giving one field per slot in table order.
            for (const auto& named : kScoreSlots) slots.Field(named.name, state.*named.slot);
        }
        object.Field("Label1", window.prompt);
        object.Field("Button1", window.buttonCaption);
        object.Field("Image", window.image);
        object.Field("CheckBoxChecked", window.holdChecked);
        object.Field("CheckBoxEnabled", window.holdEnabled);
        object.Field("CheckBoxVisible", window.holdVisible);
        object.Field("RadioButtonChecked", window.selectorChecked);
        object.Field("RadioButtonEnabled", window.selectorEnabled);
        object.Field("StaticText", window.cells);
        // history and cells are not in their own block, so they close at the end of the outer
        // block: cells, then history, object and outer, which ends the line with four closing
        // braces.
        ObjectWriter history(object.Key("History"));
        history.Field("ColCount", window.historyColCount);
        ObjectWriter cells(history.Key("Cells"));
        // JSON keys must be strings, so column 2 is written as the key "2".
        for (const auto& [column, rows] : window.history) {
            // Only the columns that finished games have written.
            if (column != 0) cells.Field(std::to_string(column), rows);
        }
    }
    return out.str();
}

}  // namespace pentazo
