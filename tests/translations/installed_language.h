// SPDX-License-Identifier: GPL-3.0-or-later
// A language's catalogues installed for as long as a test needs them.

#pragma once

#include <QCoreApplication>
#include <QTranslator>

#include "ui/desktop/translations.h"

namespace pentazo {

// Installs the build's catalogues of `language` (from `translations` beside
// the test program, where the build puts them) as the program does at
// start-up, and takes every translator out again when it goes, so that the
// next test sees the English of the sources. Windows made while it lives
// speak the language.
class InstalledLanguage {
public:
    explicit InstalledLanguage(const QString& language)
        : spoken(
              InstallTranslations(*QCoreApplication::instance(), QCoreApplication::applicationDirPath(), {language})) {}
    ~InstalledLanguage() { RemoveTranslators(); }
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;

    static void RemoveTranslators() {
        QCoreApplication* app = QCoreApplication::instance();
        for (QTranslator* translator : app->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        // English again for the help page as well.
        InstallTranslations(*app, QCoreApplication::applicationDirPath(), {"C"});
    }

    const QString spoken;  // the language installed, empty if none was
};

}  // namespace pentazo
