// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the build translates into, for the suites that go through each.

#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace pentazo {

// The build's languages (PENTAZO_LANGUAGES in translations/CMakeLists.txt),
// and "C", the English of the sources, first when `withEnglish`.
inline std::vector<std::string> BuiltLanguages(bool withEnglish) {
    std::vector<std::string> languages;
    if (withEnglish) languages.push_back("C");
    for (const QString& language : QString(PENTAZO_LANGUAGES).split(' ', Qt::SkipEmptyParts)) {
        languages.push_back(language.toStdString());
    }
    return languages;
}

}  // namespace pentazo
