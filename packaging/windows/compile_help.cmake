# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the help page and its pictures into Pentazo.chm with an HTML Help
# compiler: Microsoft's hhc on Windows, or chmcmd (Free Pascal's, in Debian's
# fp-utils) anywhere.
# Called as: cmake -DCOMPILER=... -DPROJECT_FILE=... -DPAGE=... -DCONTENTS=... -DINDEX=...
#            -DWORK_DIR=... -P compile_help.cmake
file(MAKE_DIRECTORY "${WORK_DIR}")
# The page's pictures lie beside it; the project file lists those it takes.
get_filename_component(help_dir "${PAGE}" DIRECTORY)
file(GLOB pictures "${help_dir}/*.png")
file(COPY "${PROJECT_FILE}" "${PAGE}" "${CONTENTS}" "${INDEX}" ${pictures} DESTINATION "${WORK_DIR}")
get_filename_component(project_name "${PROJECT_FILE}" NAME)
execute_process(COMMAND "${COMPILER}" "${project_name}" WORKING_DIRECTORY "${WORK_DIR}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
# hhc reports success with 1 and failure with 0; chmcmd the usual way round.
get_filename_component(compiler_name "${COMPILER}" NAME_WE)
if(compiler_name STREQUAL "hhc")
    set(success 1)
else()
    set(success 0)
endif()
if(NOT result EQUAL success OR NOT EXISTS "${WORK_DIR}/Pentazo.chm")
    message(FATAL_ERROR "${compiler_name} could not compile the help:\n${output}")
endif()
