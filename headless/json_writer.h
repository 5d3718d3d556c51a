// SPDX-License-Identifier: GPL-3.0-or-later
// A small JSON writer for pentazo-replay's one-line objects.

#pragma once

#include <string>
#include <string_view>

namespace pentazo {

// A JSON string literal for the text, quotes included.
std::string JsonString(std::string_view text);

}  // namespace pentazo
