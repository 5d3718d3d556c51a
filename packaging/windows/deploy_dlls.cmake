# SPDX-License-Identifier: GPL-3.0-or-later
# Copies into DESTINATION the DLLs that PROGRAMS (the executable and its
# plugins) import, and what those import in turn, when found in DLL_DIRS (Qt's
# and MinGW's folders); the rest is Windows' own (kernel32.dll and the like).
# Windows compares DLL names without case, and so does this: file(GET_RUNTIME_
# DEPENDENCIES) lowercases the names and then misses Qt6Core.dll on Linux.
# With cmake --install --strip, every DLL in DESTINATION is stripped (STRIP),
# the plugins too: MinGW's libstdc++-6.dll alone carries 20 MB of symbols.
# Set: OBJDUMP, STRIP, PROGRAMS, DLL_DIRS, DESTINATION; then include() this file.
set(_dlls_by_name)
foreach(_dir IN LISTS DLL_DIRS)
    file(GLOB _found LIST_DIRECTORIES false "${_dir}/*.dll")
    foreach(_dll IN LISTS _found)
        get_filename_component(_name "${_dll}" NAME)
        string(TOLOWER "${_name}" _name)
        if(NOT DEFINED _dll_${_name})
            set(_dll_${_name} "${_dll}")
        endif()
    endforeach()
endforeach()

set(_queue ${PROGRAMS})
set(_seen)
while(_queue)
    list(POP_FRONT _queue _file)
    execute_process(COMMAND "${OBJDUMP}" -p "${_file}" OUTPUT_VARIABLE _headers RESULT_VARIABLE _result)
    if(NOT _result EQUAL 0)
        message(FATAL_ERROR "objdump cannot read ${_file}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" _imports "${_headers}")
    foreach(_import IN LISTS _imports)
        string(REGEX REPLACE "^DLL Name: " "" _name "${_import}")
        string(TOLOWER "${_name}" _name)
        # Install scripts run under old policies: no IN_LIST.
        list(FIND _seen "${_name}" _at)
        if(NOT _at EQUAL -1)
            continue()
        endif()
        list(APPEND _seen "${_name}")
        if(DEFINED _dll_${_name})
            file(INSTALL "${_dll_${_name}}" DESTINATION "${DESTINATION}")
            list(APPEND _queue "${_dll_${_name}}")
        endif()
    endforeach()
endwhile()

if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE _installed "${DESTINATION}/*.dll")
    foreach(_dll IN LISTS _installed)
        execute_process(COMMAND "${STRIP}" --strip-unneeded "${_dll}" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()
