// SPDX-License-Identifier: GPL-3.0-or-later
// The help page looked for in the program's data places, in their order.

#include "ui/desktop/help_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "ui/desktop/data_files.h"

namespace pentazo {

QString LocalHelpName(const QString& name, const QString& language) {
    if (language.isEmpty()) return name;
    const QFileInfo file(name);
    const QString suffix = file.suffix().isEmpty() ? QString() : '.' + file.suffix();
    return file.completeBaseName() + '_' + language + suffix;
}

QString FindHelpFile(const QString& name, const QString& programFolder, const QString& language) {
    // In each place the player's language first, then English.
    QStringList names{name};
    if (!language.isEmpty()) names.prepend(LocalHelpName(name, language));
    for (const QString& place : DataFileCandidates(name, programFolder)) {
        const QDir folder = QFileInfo(place).dir();
        for (const QString& candidate : names) {
            const QFileInfo page(folder.filePath(candidate));
            if (page.isFile()) return QDir::cleanPath(page.absoluteFilePath());
        }
    }
    return {};
}

}  // namespace pentazo
