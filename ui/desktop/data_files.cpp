// SPDX-License-Identifier: GPL-3.0-or-later
// The program's data places, from packaging/data_places.h, in Qt's file names.

#include "ui/desktop/data_files.h"

#include <QByteArray>
#include <QFile>
#include <filesystem>

#include "packaging/data_places.h"

namespace pentazo {

// Windows paths are built from wide characters; elsewhere QFile::encodeName gives the file
// system's own 8-bit bytes, so names outside ASCII keep naming the same file.
std::filesystem::path FilePath(const QString& path) {
#if defined(Q_OS_WIN)
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

namespace {

// The reverse of FilePath, so that each place handed back as a QString names the file
// DataFilePlaces built.
QString FileName(const std::filesystem::path& path) {
#if defined(Q_OS_WIN)
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

}  // namespace

QStringList DataFileCandidates(const QString& name, const QString& programFolder) {
    QStringList places;
    // The places keep DataFilePlaces' order unchanged; nothing is dropped or checked for existence
    // here.
    for (const std::filesystem::path& place : DataFilePlaces(FilePath(programFolder), FilePath(name))) {
        places << FileName(place);
    }
    return places;
}

}  // namespace pentazo
