// SPDX-License-Identifier: GPL-3.0-or-later
// The places where the help page is looked for, in order.

#include "ui/desktop/help_file.h"

#include <QDir>
#include <QFileInfo>

namespace pentazo {
namespace {

// Where the install rules put the help page, seen from the program's folder:
// the program goes to <prefix>/bin or <prefix>/games, its data to
// <prefix>/share/halvorn-pentazo.
constexpr const char* kInstalledData = "../share/halvorn-pentazo";

}  // namespace

QString FindHelpFile(const QString& name, const QString& programFolder) {
    const QDir program(programFolder);
    // The installation's own page comes first: a page can carry script, and a
    // file of the same name that happens to lie in the working folder (a
    // downloads folder, say) must not decide what opens.
    const QString places[] = {
        program.filePath(QString(kInstalledData) + '/' + name),
        program.filePath(name),
        QDir::current().filePath(name),
    };
    for (const QString& place : places) {
        const QFileInfo page(place);
        if (page.isFile()) return QDir::cleanPath(page.absoluteFilePath());
    }
    return {};
}

}  // namespace pentazo
