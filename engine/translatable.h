// SPDX-License-Identifier: GPL-3.0-or-later
// The marker of the engine's texts for the translators' catalogues, and the one blank some of them have.

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Marks a text a player reads, where the engine keeps it, for the translators'
// catalogues: lupdate takes it as Qt's QT_TRANSLATE_NOOP (translations/
// CMakeLists.txt tells it so). The text itself stays as it is: the engine
// works in English, and the window translates what it shows. CONTEXT names
// the group the translators find the text in.
#define PENTAZO_TRANSLATABLE(context, text) text

namespace pentazo {

// `pattern` with its blank, "%1", filled in with `value`: the form Qt's
// QString::arg gives a translated pattern, so that the window can fill in
// the translation as the engine filled in the English.
std::string FillBlank(std::string_view pattern, std::string_view value);

// What fills the blank of `pattern` in `text`, or nothing when `text` is not
// `pattern` with its blank filled in.
std::optional<std::string> BlankIn(std::string_view pattern, std::string_view text);

}  // namespace pentazo
