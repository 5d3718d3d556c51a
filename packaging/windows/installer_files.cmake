# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the installer's file lists (installer_files.nsh) from the install
# manifest of a `cmake --install` into a fresh folder: the macro
# PENTAZO_INSTALL_FILES with a File line for each installed file, and
# PENTAZO_REMOVE_FILES, which deletes exactly those and then their folders,
# the deepest first, each only when it is empty. The define
# PENTAZO_INSTALLED_KB is their size for the system's list of programs.
# Called as: cmake -DMANIFEST=... -DPREFIX=... -DOUTPUT=... -P installer_files.cmake
file(STRINGS "${MANIFEST}" installed)
if(NOT installed)
    message(FATAL_ERROR "${MANIFEST} lists no installed file")
endif()
list(SORT installed)

set(install_lines)
set(remove_lines)
set(folders)
set(current_folder "-")
set(bytes 0)
foreach(path IN LISTS installed)
    file(RELATIVE_PATH relative "${PREFIX}" "${path}")
    if(relative MATCHES "^\\.\\./")
        message(FATAL_ERROR "${path} lies outside ${PREFIX}")
    endif()
    file(SIZE "${path}" size)
    math(EXPR bytes "${bytes} + ${size}")
    # NSIS reads $ in a path on the player's machine as the start of a
    # variable, $$ as a dollar sign; the paths of the files it packs are taken
    # as they are.
    string(REPLACE "$" "$$" relative "${relative}")
    get_filename_component(folder "${relative}" DIRECTORY)
    string(REPLACE "/" "\\" windows_relative "${relative}")
    if(folder STREQUAL "")
        set(target "$INSTDIR")
    else()
        string(REPLACE "/" "\\" windows_folder "${folder}")
        set(target "$INSTDIR\\${windows_folder}")
        # Every folder above this one is removed too, after it.
        set(above "${folder}")
        while(NOT above STREQUAL "")
            list(APPEND folders "${above}")
            get_filename_component(above "${above}" DIRECTORY)
        endwhile()
    endif()
    if(NOT folder STREQUAL current_folder)
        list(APPEND install_lines "    SetOutPath \"${target}\"")
        set(current_folder "${folder}")
    endif()
    list(APPEND install_lines "    File \"${path}\"")
    list(APPEND remove_lines "    Delete \"$INSTDIR\\${windows_relative}\"")
endforeach()

# The deepest folders first: sorted, a folder comes before the folders in it,
# so the reverse order has each folder after those in it.
list(REMOVE_DUPLICATES folders)
list(SORT folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" windows_folder "${folder}")
    list(APPEND remove_lines "    RMDir \"$INSTDIR\\${windows_folder}\"")
endforeach()

math(EXPR kilobytes "(${bytes} + 1023) / 1024")
list(JOIN install_lines "\n" install_text)
list(JOIN remove_lines "\n" remove_text)
file(WRITE "${OUTPUT}" "; Written by installer_files.cmake from ${MANIFEST}.
!define PENTAZO_INSTALLED_KB ${kilobytes}
!macro PENTAZO_INSTALL_FILES
${install_text}
!macroend
!macro PENTAZO_REMOVE_FILES
${remove_text}
!macroend
")
