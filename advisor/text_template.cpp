// SPDX-License-Identifier: GPL-3.0-or-later
// Filling in the numbered places of a sentence.

#include "advisor/text_template.h"

#include <vector>

namespace pentazo {

// Copies the pattern character by character; a % followed by 1 to 9 whose value was given becomes
// that value and both characters are used up, e.g. "%%1" with {"x"} gives "%x", while "%3" with
// two values stays "%3".
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> given(values);
    std::string text;
    text.reserve(pattern.size() + 16 * given.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < given.size()) {
            text += given[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace pentazo
