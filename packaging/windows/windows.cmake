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

install(TARGETS ${PENTAZO_PROGRAM} RUNTIME DESTINATION ${PENTAZO_PROGRAM_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
# The coach's value table, read from the data folder, which here is the
# program's own (packaging/data_places.h).
if(TARGET pentazo_value_table)
    install(FILES ${PENTAZO_VALUE_TABLE} DESTINATION ${PENTAZO_DATA_DIR})
endif()

# The catalogues go into `translations` in the data folder, the program's own
# here, with Qt's own catalogue of the standard buttons for each language:
# Windows has none of Qt's. Qt's catalogues are the building machine's (Debian's
# qt6-translations-l10n), from the same Qt release the cross build's Qt was
# built from.
if(PENTAZO_CATALOGUES)
    install(FILES ${PENTAZO_CATALOGUES} DESTINATION ${PENTAZO_DATA_DIR}/translations)
    foreach(language IN LISTS PENTAZO_LANGUAGES)
        find_file(PENTAZO_QT_CATALOGUE_${language} qtbase_${language}.qm
            PATHS ${QT_HOST_PATH}/share/qt6/translations /usr/share/qt6/translations
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
        if(NOT PENTAZO_QT_CATALOGUE_${language})
            message(FATAL_ERROR "Qt's catalogue qtbase_${language}.qm was not found: install qt6-translations-l10n")
        endif()
        install(FILES ${PENTAZO_QT_CATALOGUE_${language}} DESTINATION ${PENTAZO_DATA_DIR}/translations)
    endforeach()
endif()

# Help looks for its page in the data folder, the program's own here, before
# the working folder. The compiled help is built from the help page, its pictures,
# its contents and its index with an HTML Help compiler: Microsoft's HTML Help Workshop on
# Windows, or chmcmd (Free Pascal) on any system. A Pentazo.chm put into help/
# by hand is taken as it is.
set(pentazo_chm ${PROJECT_SOURCE_DIR}/help/Pentazo.chm)
if(NOT EXISTS ${pentazo_chm})
    find_program(PENTAZO_HHC NAMES hhc chmcmd PATHS "C:/Program Files (x86)/HTML Help Workshop")
    if(PENTAZO_HHC)
        set(pentazo_chm ${CMAKE_CURRENT_BINARY_DIR}/help/Pentazo.chm)
        set(pentazo_help ${PROJECT_SOURCE_DIR}/help/Pentazo)
        list(TRANSFORM PENTAZO_HELP_PICTURES PREPEND ${PROJECT_SOURCE_DIR}/help/ OUTPUT_VARIABLE pentazo_help_pictures)
        add_custom_command(OUTPUT ${pentazo_chm}
            COMMAND ${CMAKE_COMMAND} -DCOMPILER=${PENTAZO_HHC} -DPROJECT_FILE=${pentazo_help}.hhp
                    -DPAGE=${pentazo_help}.html -DCONTENTS=${pentazo_help}.hhc -DINDEX=${pentazo_help}.hhk
                    -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/help
                    -P ${CMAKE_CURRENT_LIST_DIR}/compile_help.cmake
            DEPENDS ${pentazo_help}.hhp ${pentazo_help}.html ${pentazo_help}.hhc ${pentazo_help}.hhk
                    ${pentazo_help_pictures} ${CMAKE_CURRENT_LIST_DIR}/compile_help.cmake
            VERBATIM)
        add_custom_target(pentazo_chm ALL DEPENDS ${pentazo_chm})
    endif()
endif()
if(EXISTS ${pentazo_chm} OR TARGET pentazo_chm)
    install(FILES ${pentazo_chm} DESTINATION ${PENTAZO_DATA_DIR})
else()
    message(STATUS "No Pentazo.chm and no HTML Help compiler: the help is not installed")
endif()

# The Qt DLLs and plugins (platform, style, SVG image format and icon engine)
# go next to the installed executable. Qt's deploy settings are
# directory-scoped, so Qt is looked up here too; a cross build may lack Qt SVG,
# as the program's own (ui/CMakeLists.txt) does.
if(CMAKE_CROSSCOMPILING)
    find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets OPTIONAL_COMPONENTS Svg)
else()
    find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Svg)
endif()
if(CMAKE_CROSSCOMPILING)
    # Qt's deploy tool runs only on Windows: here the DLLs the program and the
    # plugins import are found with objdump, in Qt's and MinGW's folders
    # (deploy_dlls.cmake).
    set(pentazo_plugins
        platforms Qt6::QWindowsIntegrationPlugin
        styles Qt6::QWindowsVistaStylePlugin)
    set(pentazo_dll_dirs $<TARGET_FILE_DIR:Qt6::Core>)
    if(TARGET Qt6::Svg)
        list(APPEND pentazo_plugins imageformats Qt6::QSvgPlugin iconengines Qt6::QSvgIconPlugin)
        list(APPEND pentazo_dll_dirs $<TARGET_FILE_DIR:Qt6::Svg>)
    endif()
    foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                        OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
        get_filename_component(runtime_dir "${runtime_path}" DIRECTORY)
        list(APPEND pentazo_dll_dirs ${runtime_dir})
    endforeach()
    set(pentazo_plugin_files)
    while(pentazo_plugins)
        list(POP_FRONT pentazo_plugins folder plugin)
        install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${CMAKE_INSTALL_BINDIR}/${folder})
        list(APPEND pentazo_plugin_files $<TARGET_FILE:${plugin}>)
    endwhile()
    install(CODE "
        set(OBJDUMP \"${CMAKE_OBJDUMP}\")
        set(STRIP \"${CMAKE_STRIP}\")
        set(PROGRAMS \"$<TARGET_FILE:${PENTAZO_PROGRAM}>;${pentazo_plugin_files}\")
        set(DLL_DIRS \"${pentazo_dll_dirs}\")
        set(DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        include(\"${CMAKE_CURRENT_LIST_DIR}/deploy_dlls.cmake\")
    ")
elseif(COMMAND qt_generate_deploy_app_script)
    if(Qt6_VERSION VERSION_GREATER_EQUAL 6.5)
        qt_generate_deploy_app_script(TARGET ${PENTAZO_PROGRAM}
            OUTPUT_SCRIPT pentazo_deploy_script NO_UNSUPPORTED_PLATFORM_ERROR)
    else()
        qt_generate_deploy_app_script(TARGET ${PENTAZO_PROGRAM}
            FILENAME_VARIABLE pentazo_deploy_script NO_UNSUPPORTED_PLATFORM_ERROR)
    endif()
    install(SCRIPT ${pentazo_deploy_script})
endif()

# The installer, built by `cmake --build BUILD --target installer` where NSIS's
# makensis is found: the install rules above run into a fresh folder, whose
# install manifest lists what the installer installs and its uninstaller
# removes. The zip of scripts/windows stays the portable form.
find_program(PENTAZO_MAKENSIS makensis)
if(PENTAZO_MAKENSIS)
    set(stage ${CMAKE_CURRENT_BINARY_DIR}/installer-stage)
    add_custom_target(installer
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
        COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${stage} --strip
        COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt -DPREFIX=${stage}
                -DOUTPUT=${PENTAZO_INSTALLER_FILES} -P ${CMAKE_CURRENT_LIST_DIR}/installer_files.cmake
        COMMAND ${PENTAZO_MAKENSIS} -V2 -NOCD ${PENTAZO_GENERATED_DIR}/installer.nsi
        BYPRODUCTS ${PENTAZO_INSTALLER}
        COMMENT "Building ${PENTAZO_INSTALLER_NAME}"
        VERBATIM)
    add_dependencies(installer ${PENTAZO_PROGRAM})
    if(TARGET pentazo_chm)
        add_dependencies(installer pentazo_chm)
    endif()
endif()
