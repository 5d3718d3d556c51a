#pragma once

#include <string>
#include <string_view>

namespace pentazo {

// A JSON string literal for the text, quotes included.
std::string JsonString(std::string_view text);

}  // namespace pentazo
