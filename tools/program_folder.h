// SPDX-License-Identifier: GPL-3.0-or-later
// The folder the running program was started from, for the files shipped beside it.

#pragma once

#include <filesystem>
#include <iterator>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace pentazo {

// Empty when the system does not tell.
inline std::filesystem::path ProgramFolder() {
#ifdef _WIN32
    wchar_t name[32768];
    const DWORD length = GetModuleFileNameW(nullptr, name, static_cast<DWORD>(std::size(name)));
    if (length == 0 || length == std::size(name)) return {};
    return std::filesystem::path(std::wstring(name, length)).parent_path();
#else
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
#endif
}

}  // namespace pentazo
