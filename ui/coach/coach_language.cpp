// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor's words through the application's catalogues and the spoken language's numbers.

#include "ui/coach/coach_language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include "advisor/text_language.h"
#include "ui/desktop/translations.h"

namespace pentazo {
namespace {

class CatalogueLanguage final : public TextLanguage {
public:
    std::string Translated(const char* group, const char* text) const override {
        // Without a catalogue, the text as it came: the English byte for byte.
        return QCoreApplication::translate(group, text).toStdString();
    }

    std::string DecimalSeparator() const override {
        // Never the desktop's own locale: the numbers go with the words.
        const QString language = SpokenLanguage();
        if (language.isEmpty()) return ".";
        // Asked for every number the coach shows: the locale is looked up
        // once a language.
        thread_local QString separatorOf;
        thread_local std::string separator;
        if (language != separatorOf) {
            separator = QLocale(language).decimalPoint().toStdString();
            separatorOf = language;
        }
        return separator;
    }
};

}  // namespace

void SpeakTheProgramsLanguage() {
    static const CatalogueLanguage language;
    UseTextLanguage(&language);
}

}  // namespace pentazo
