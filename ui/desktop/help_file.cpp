// SPDX-License-Identifier: GPL-3.0-or-later
// The places where the help page is looked for, in order.

#include "ui/desktop/help_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace pentazo {
namespace {

// Where the install rules put the help page, seen from the program's folder:
// the program goes to <prefix>/bin or <prefix>/games, its data to
// <prefix>/share/halvorn-pentazo.
constexpr const char* kInstalledData = "../share/halvorn-pentazo";

}  // namespace

QString LocalHelpName(const QString& name, const QString& language) {
    if (language.isEmpty()) return name;
    const QFileInfo file(name);
    const QString suffix = file.suffix().isEmpty() ? QString() : '.' + file.suffix();
    return file.completeBaseName() + '_' + language + suffix;
}

QString FindHelpFile(const QString& name, const QString& programFolder, const QString& language) {
    const QDir program(programFolder);
    // The installation's own page comes first: a page can carry script, and a
    // file of the same name that happens to lie in the working folder (a
    // downloads folder, say) must not decide what opens.
    const QDir places[] = {QDir(program.filePath(kInstalledData)), program, QDir::current()};
    // In each place the player's language first, then English.
    QStringList names{name};
    if (!language.isEmpty()) names.prepend(LocalHelpName(name, language));
    for (const QDir& place : places) {
        for (const QString& candidate : names) {
            const QFileInfo page(place.filePath(candidate));
            if (page.isFile()) return QDir::cleanPath(page.absoluteFilePath());
        }
    }
    return {};
}

}  // namespace pentazo
