// SPDX-License-Identifier: GPL-3.0-or-later
// The places a data file of the program is looked for, as Qt file names.

#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>

namespace pentazo {

// A Qt file name as the standard library's path, in the file system's own
// encoding.
std::filesystem::path FilePath(const QString& path);

// Where the data file (or folder) `name` may be, in the one order every part
// of the program looks (packaging/data_places.h): the installation's data
// folder seen from `programFolder`, then beside the program, then the working
// folder.
QStringList DataFileCandidates(const QString& name, const QString& programFolder);

}  // namespace pentazo
