# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows with Debian's mingw-w64 (posix threads);
# programs built here run on this machine under Wine, which ctest uses.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PENTAZO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PENTAZO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PENTAZO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${PENTAZO_MINGW_TRIPLET}-windres)

# Libraries, headers and packages come from the MinGW tree (or a package's
# own <Name>_DIR, or Qt's toolchain file); programs such as python3 from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${PENTAZO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian installs the 64-bit Wine loader outside PATH.
find_program(PENTAZO_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(PENTAZO_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PENTAZO_WINE})
endif()
