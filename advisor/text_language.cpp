// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the advisor's words, English unless a front end gives another.

#include "advisor/text_language.h"

#include <atomic>

namespace pentazo {
namespace {

std::atomic<const TextLanguage*> languageInUse{nullptr};

}  // namespace

void UseTextLanguage(const TextLanguage* language) { languageInUse.store(language); }

std::string Said(const char* group, std::string_view text) {
    std::string english(text);
    const TextLanguage* language = languageInUse.load();
    return language ? language->Translated(group, english.c_str()) : english;
}

std::string Decimal(std::string number) {
    const TextLanguage* language = languageInUse.load();
    if (!language) return number;
    const std::string::size_type point = number.find('.');
    if (point != std::string::npos) number.replace(point, 1, language->DecimalSeparator());
    return number;
}

}  // namespace pentazo
