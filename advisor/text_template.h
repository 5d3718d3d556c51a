// SPDX-License-Identifier: GPL-3.0-or-later
// Sentences with numbered places, filled in: each sentence of the advisor's
// words stays whole, so that it can be given to a translator as it stands.

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace pentazo {

// `pattern` with each of %1 to %9 replaced by the value of that number, e.g.
// Filled("Turn %1 of %2", {"3", "13"}) is "Turn 3 of 13". A place without a
// value, and a % before anything else, stay as they are.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace pentazo
