// SPDX-License-Identifier: GPL-3.0-or-later
// The player's language: chosen from the desktop's settings, and its catalogues loaded.

#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QCoreApplication;

namespace pentazo {

// The languages the desktop asks for, the preferred first, as the desktop
// writes them ("de_DE.UTF-8", "fr", "es-ES"). On Windows, the user's
// interface languages. Elsewhere, as GNU gettext reads them: the list in
// LANGUAGE (colon-separated), or else the first of LC_ALL, LC_MESSAGES and
// LANG that is set.
QStringList DesktopLanguages();

// The language to translate into for `languages`, as its catalogue is named
// ("de", or "pt_BR"), or an empty string for English. Each language is tried
// in turn, its region first ("de_AT", then "de"); the first that
// `hasCatalogue` says is translated wins. English, "C" and "POSIX" end the
// search: the program is written in English, which needs no catalogue.
QString ChooseLanguage(const QStringList& languages, const std::function<bool(const QString&)>& hasCatalogue);

// The folders the game's catalogues (pentazo_LANGUAGE.qm) are looked for in,
// in order: the data folder of the program's installation
// (`<prefix>/share/halvorn-pentazo/translations` for a program in
// `<prefix>/bin` or `<prefix>/games`), then `translations` beside the
// program, where the build and the Windows package put them.
QStringList CatalogueFolders(const QString& programFolder);

// Loads the game's catalogue for the desktop's language and Qt's own for the
// same language (the standard buttons' texts), and installs both in `app`,
// which owns them. Under English, or a language without a catalogue, nothing
// is loaded. Returns the language now spoken, empty for English.
QString InstallTranslations(QCoreApplication& app, const QString& programFolder,
                            const QStringList& languages = DesktopLanguages());

// The language the last InstallTranslations installed, empty for English:
// the help page is looked for in it.
QString SpokenLanguage();

}  // namespace pentazo
