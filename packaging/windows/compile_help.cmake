# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the help page into Pentazo.chm with Microsoft's HTML Help compiler.
# Called as: cmake -DHHC=... -DPROJECT_FILE=... -DPAGE=... -DWORK_DIR=... -P compile_help.cmake
file(MAKE_DIRECTORY "${WORK_DIR}")
file(COPY "${PROJECT_FILE}" "${PAGE}" DESTINATION "${WORK_DIR}")
get_filename_component(project_name "${PROJECT_FILE}" NAME)
execute_process(COMMAND "${HHC}" "${project_name}" WORKING_DIRECTORY "${WORK_DIR}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
# The compiler reports success with 1 and failure with 0.
if(NOT result EQUAL 1)
    message(FATAL_ERROR "hhc could not compile the help:\n${output}")
endif()
