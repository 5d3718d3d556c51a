// SPDX-License-Identifier: GPL-3.0-or-later
// The language the advisor's words are made in: the English they are written
// in, or the player's, given by a front end that can translate them.

#pragma once

#include <string>
#include <string_view>

namespace pentazo {

// What a front end gives to have the advisor's words in the player's
// language. The advisor writes its texts in English and marks each where it
// lives for the translators' catalogues (PENTAZO_TRANSLATABLE,
// engine/translatable.h); as it makes its words, it asks for every marked
// text through Said() and writes every number with a fraction through
// Decimal(), so that each sentence is put together from translated parts.
class TextLanguage {
public:
    virtual ~TextLanguage() = default;
    // `text`, marked in `group`, in the language, as UTF-8: the text itself
    // where the language has none for it.
    virtual std::string Translated(const char* group, const char* text) const = 0;
    // What the language writes between a number's whole part and its
    // fraction: "." in English, "," in German.
    virtual std::string DecimalSeparator() const = 0;
};

// The language the advisor's words are made in from now on, on every thread;
// nullptr for the English they are written in, as at the start. The
// language must live as long as it is in use.
void UseTextLanguage(const TextLanguage* language);

// `text`, marked in `group`, in the language in use.
std::string Said(const char* group, std::string_view text);

// `number`, written with "." before its fraction, with the separator of the
// language in use instead.
std::string Decimal(std::string number);

}  // namespace pentazo
