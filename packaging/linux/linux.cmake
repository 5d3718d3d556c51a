# SPDX-License-Identifier: GPL-3.0-or-later
# Where a Linux desktop looks for a program, its menu entry, its software
# centre listing, its icons, its man pages and its documents. The programs
# and their data go where packaging/CMakeLists.txt says (PENTAZO_PROGRAM_DIR,
# PENTAZO_DATA_DIR). Only what was built is installed: a build without the
# window installs the command-line programs, their data and pages alone.
set(PENTAZO_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${PENTAZO_PROGRAM})
set(pentazo_game_built FALSE)
if(TARGET ${PENTAZO_PROGRAM})
    set(pentazo_game_built TRUE)
endif()

set(pentazo_programs pentazo-replay pentazo-advisor)
if(pentazo_game_built)
    list(PREPEND pentazo_programs ${PENTAZO_PROGRAM})
endif()
install(TARGETS ${pentazo_programs} RUNTIME DESTINATION ${PENTAZO_PROGRAM_DIR})

# The coach's value table, read by the coach and pentazo-advisor from the data
# folder (packaging/data_places.h).
if(PENTAZO_CATALOGUES)
    # The catalogues of the program's languages, in the data folder's
    # translations/ (ui/desktop/translations.cpp).
    install(FILES ${PENTAZO_CATALOGUES} DESTINATION ${PENTAZO_DATA_DIR}/translations)
endif()
if(TARGET pentazo_value_table)
    install(FILES ${PENTAZO_VALUE_TABLE} DESTINATION ${PENTAZO_DATA_DIR})
endif()

if(pentazo_game_built)
    # Help looks for its page in the data folder first, found from the
    # program's folder (packaging/data_places.h), then beside the program,
    # the working folder last; the desktop entry also starts the program in
    # the data folder.
    # The page's pictures go beside it.
    # The page in each of the program's languages goes with it, its pictures
    # beside it (translations/CMakeLists.txt).
    install(FILES ${PROJECT_SOURCE_DIR}/help/Pentazo.html DESTINATION ${PENTAZO_DATA_DIR})
    list(TRANSFORM PENTAZO_HELP_PICTURES PREPEND ${PROJECT_SOURCE_DIR}/help/ OUTPUT_VARIABLE pentazo_help_pictures)
    list(TRANSFORM PENTAZO_TRANSLATED_HELP PREPEND ${PROJECT_SOURCE_DIR}/help/ OUTPUT_VARIABLE pentazo_translated_help)
    install(FILES ${pentazo_help_pictures} ${pentazo_translated_help} DESTINATION ${PENTAZO_DATA_DIR})

    # The entry names absolute paths, so it is written at install time, when
    # the prefix is final (cmake --install --prefix, or CPack's /usr).
    install(CODE "
        set(PENTAZO_ENTRY_SOURCE \"${CMAKE_CURRENT_LIST_DIR}/${PENTAZO_APP_ID}.desktop.in\")
        set(PENTAZO_ENTRY_BUILT \"${CMAKE_CURRENT_BINARY_DIR}/${PENTAZO_APP_ID}.desktop\")
        set(PENTAZO_INSTALL_GAMESDIR \"${PENTAZO_PROGRAM_DIR}\")
        set(PENTAZO_INSTALL_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
        set(PENTAZO_DATA_DIR \"${PENTAZO_DATA_DIR}\")
        set(PENTAZO_PROGRAM \"${PENTAZO_PROGRAM}\")
        set(PENTAZO_APP_ID \"${PENTAZO_APP_ID}\")
        set(PENTAZO_TITLE \"${PENTAZO_TITLE}\")
    ")
    install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install_desktop_entry.cmake)

    set(PENTAZO_METAINFO ${PENTAZO_GENERATED_DIR}/${PENTAZO_APP_ID}.metainfo.xml)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/${PENTAZO_APP_ID}.metainfo.xml.in ${PENTAZO_METAINFO} @ONLY)
    install(FILES ${PENTAZO_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    set(PENTAZO_ICON_THEME ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/pentazo.svg
            DESTINATION ${PENTAZO_ICON_THEME}/scalable/apps RENAME ${PENTAZO_APP_ID}.svg)
    foreach(size 16 24 32 48 64 128 256)
        install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/${size}.png
                DESTINATION ${PENTAZO_ICON_THEME}/${size}x${size}/apps RENAME ${PENTAZO_APP_ID}.png)
    endforeach()
endif()

# The release date as a Debian changelog writes it, "Wed, 16 Dec 2026 00:00:00
# +0000"; the weekday by Sakamoto's method.
if(NOT PENTAZO_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "PENTAZO_RELEASE_DATE must be YYYY-MM-DD, not '${PENTAZO_RELEASE_DATE}'")
endif()
set(year ${CMAKE_MATCH_1})
set(day_text ${CMAKE_MATCH_3})
math(EXPR month "1${CMAKE_MATCH_2} - 100")
math(EXPR day "1${CMAKE_MATCH_3} - 100")
math(EXPR month_index "${month} - 1")
set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(day_names Sun Mon Tue Wed Thu Fri Sat)
list(GET month_offsets ${month_index} month_offset)
list(GET month_names ${month_index} month_name)
set(y ${year})
if(month LESS 3)
    math(EXPR y "${year} - 1")
endif()
math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${month_offset} + ${day}) % 7")
list(GET day_names ${weekday} day_name)
set(PENTAZO_CHANGELOG_DATE "${day_name}, ${day_text} ${month_name} ${year} 00:00:00 +0000")

# Writes a document from its template, filling in the @NAMES@ and leaving out
# the template's own head comment (its leading '#' lines).
function(pentazo_document template output)
    file(READ ${template} text)
    string(REGEX REPLACE "^(#[^\n]*\n)+" "" text "${text}")
    file(CONFIGURE OUTPUT ${output} CONTENT "${text}" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template})
endfunction()

# Debian wants documents and man pages gzipped at the highest compression and
# without a name or time stamp, so that every build gives the same bytes.
function(pentazo_gzip file)
    execute_process(COMMAND gzip -9nkf ${file} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip could not compress ${file}")
    endif()
endfunction()

set(docs ${PENTAZO_GENERATED_DIR}/doc)
pentazo_document(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${docs}/changelog)
pentazo_gzip(${docs}/changelog)
pentazo_document(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${docs}/copyright)
install(FILES ${docs}/changelog.gz ${docs}/copyright DESTINATION ${PENTAZO_DOC_DIR})

foreach(page ${pentazo_programs})
    set(man_page ${PENTAZO_GENERATED_DIR}/man/${page}.6)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/man/${page}.6.in ${man_page} @ONLY)
    pentazo_gzip(${man_page})
    install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
