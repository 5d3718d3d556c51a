# SPDX-License-Identifier: GPL-3.0-or-later
# Lists what `cmake --install` would put where for the build in BUILD_DIR,
# without building or installing anything: the build's own install scripts
# run with file(INSTALL) and configure_file() only saying what they would do.
#     cmake -DBUILD_DIR=DIR -P install_list.cmake
# prints one line a file, "installed: DESTINATION/NAME", the destination
# under the prefix /prefix.
if(NOT BUILD_DIR)
    message(FATAL_ERROR "usage: cmake -DBUILD_DIR=DIR -P install_list.cmake")
endif()
set(CMAKE_INSTALL_PREFIX /prefix)

# Nothing is written, the install manifest included.
function(file)
    if(NOT ARGV0 STREQUAL "INSTALL")
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg "OPTIONAL;MESSAGE_NEVER;USE_SOURCE_PERMISSIONS"
        "DESTINATION;TYPE;RENAME" "FILES;PERMISSIONS;FILE_PERMISSIONS;DIRECTORY_PERMISSIONS")
    # The files come after FILES, or first of all (file(INSTALL <files> DESTINATION <dir>)).
    foreach(installed IN LISTS arg_UNPARSED_ARGUMENTS arg_FILES)
        if(arg_RENAME)
            set(name ${arg_RENAME})
        else()
            get_filename_component(name ${installed} NAME)
        endif()
        message("installed: ${arg_DESTINATION}/${name}")
    endforeach()
endfunction()

# The desktop entry is written at install time; here only its name counts.
function(configure_file)
endfunction()

include(${BUILD_DIR}/cmake_install.cmake)
