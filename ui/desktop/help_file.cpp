// SPDX-License-Identifier: GPL-3.0-or-later
// The help page looked for in the program's data places, in their order.

#include "ui/desktop/help_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

#include "packaging/data_places.h"

namespace pentazo {
namespace {

std::filesystem::path FilePath(const QString& path) {
#if defined(Q_OS_WIN)
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString FileName(const std::filesystem::path& path) {
#if defined(Q_OS_WIN)
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

}  // namespace

QString FindHelpFile(const QString& name, const QString& programFolder) {
    for (const std::filesystem::path& place : DataFilePlaces(FilePath(programFolder), FilePath(name))) {
        const QFileInfo page(FileName(place));
        if (page.isFile()) return QDir::cleanPath(page.absoluteFilePath());
    }
    return {};
}

}  // namespace pentazo
