# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build: a GUI executable carrying its icon, manifest and version
# information, installed beside the Qt libraries and plugins it needs.
if(NOT TARGET ${PENTAZO_PROGRAM})
    return()
endif()

# The target itself is a GUI (WIN32) executable already.
# The resource script is the build's copy, with the version filled in.
target_sources(${PENTAZO_PROGRAM} PRIVATE ${PENTAZO_GENERATED_DIR}/pentazo.rc)
if(MSVC)
    # The resource script embeds the manifest; the linker's own would clash.
    target_link_options(${PENTAZO_PROGRAM} PRIVATE /MANIFEST:NO)
endif()

install(TARGETS ${PENTAZO_PROGRAM} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

# Help looks for its page by bare name in the working directory first, then
# beside the program, where it is installed. The compiled help is built from the
# help page when Microsoft's HTML Help Workshop is installed; a Pentazo.chm
# put into help/ by hand is taken as it is.
set(pentazo_chm ${PROJECT_SOURCE_DIR}/help/Pentazo.chm)
if(NOT EXISTS ${pentazo_chm})
    find_program(PENTAZO_HHC hhc PATHS "C:/Program Files (x86)/HTML Help Workshop")
    if(PENTAZO_HHC)
        set(pentazo_chm ${CMAKE_CURRENT_BINARY_DIR}/help/Pentazo.chm)
        add_custom_command(OUTPUT ${pentazo_chm}
            COMMAND ${CMAKE_COMMAND} -DHHC=${PENTAZO_HHC}
                    -DPROJECT_FILE=${CMAKE_CURRENT_LIST_DIR}/Pentazo.hhp
                    -DPAGE=${PROJECT_SOURCE_DIR}/help/Pentazo.html
                    -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/help
                    -P ${CMAKE_CURRENT_LIST_DIR}/compile_help.cmake
            DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Pentazo.hhp ${PROJECT_SOURCE_DIR}/help/Pentazo.html
            VERBATIM)
        add_custom_target(pentazo_chm ALL DEPENDS ${pentazo_chm})
    endif()
endif()
if(EXISTS ${pentazo_chm} OR TARGET pentazo_chm)
    install(FILES ${pentazo_chm} DESTINATION ${CMAKE_INSTALL_BINDIR})
else()
    message(STATUS "No Pentazo.chm and no HTML Help Workshop: the help is not installed")
endif()

# Copies the Qt DLLs and plugins (platform, SVG image and icon engine, style)
# next to the installed executable. Qt's deploy settings are directory-scoped,
# so Qt is looked up here too.
find_package(Qt6 REQUIRED COMPONENTS Core)
if(COMMAND qt_generate_deploy_app_script)
    if(Qt6_VERSION VERSION_GREATER_EQUAL 6.5)
        qt_generate_deploy_app_script(TARGET ${PENTAZO_PROGRAM}
            OUTPUT_SCRIPT pentazo_deploy_script NO_UNSUPPORTED_PLATFORM_ERROR)
    else()
        qt_generate_deploy_app_script(TARGET ${PENTAZO_PROGRAM}
            FILENAME_VARIABLE pentazo_deploy_script NO_UNSUPPORTED_PLATFORM_ERROR)
    endif()
    install(SCRIPT ${pentazo_deploy_script})
endif()
