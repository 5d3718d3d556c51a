# The Windows build: a GUI executable carrying its icon, manifest and version
# information, installed beside the Qt libraries and plugins it needs.
if(NOT TARGET ${PENTAZO_PROGRAM})
    return()
endif()

set_target_properties(${PENTAZO_PROGRAM} PROPERTIES WIN32_EXECUTABLE ON)
target_sources(${PENTAZO_PROGRAM} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pentazo.rc)
if(MSVC)
    # The resource script embeds the manifest; the linker's own would clash.
    target_link_options(${PENTAZO_PROGRAM} PRIVATE /MANIFEST:NO)
endif()

install(TARGETS ${PENTAZO_PROGRAM} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The program looks for its help by bare name in the working directory, which
# a shortcut sets to the program's folder. Only the compiled help belongs
# there; the HTML page is the help of the other platforms.
if(EXISTS ${PROJECT_SOURCE_DIR}/help/Pentazo.chm)
    install(FILES ${PROJECT_SOURCE_DIR}/help/Pentazo.chm DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# Copies the Qt DLLs and plugins (platform, SVG image and icon engine, style)
# next to the installed executable.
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
