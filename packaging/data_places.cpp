// SPDX-License-Identifier: GPL-3.0-or-later
// The places data files are looked for, from the install rules' layout.

#include "packaging/data_places.h"

#include <algorithm>
#include <system_error>

namespace pentazo {

const char* DataFolderFromProgram() { return PENTAZO_DATA_FROM_PROGRAM; }

std::vector<std::filesystem::path> DataFilePlaces(const std::filesystem::path& programFolder,
                                                  const std::filesystem::path& name) {
    std::vector<std::filesystem::path> places;
    const auto add = [&places](const std::filesystem::path& place) {
        // Compared as written, "bin/./x" as "bin/x"; the place itself keeps
        // its "..", which the file system resolves as the folders really lie.
        const auto same = [&place](const std::filesystem::path& known) {
            return known.lexically_normal() == place.lexically_normal();
        };
        if (std::none_of(places.begin(), places.end(), same)) places.push_back(place);
    };
    add(programFolder / DataFolderFromProgram() / name);
    add(programFolder / name);
    std::error_code error;
    const std::filesystem::path working = std::filesystem::current_path(error);
    if (!error) add(working / name);
    return places;
}

}  // namespace pentazo
