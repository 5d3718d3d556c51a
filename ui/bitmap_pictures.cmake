# SPDX-License-Identifier: GPL-3.0-or-later
# The pictures for a Qt without its SVG module: every SVG that pentazo.qrc lists,
# rendered to PNG at build time and listed under the same resource name in a
# generated pentazo.qrc, which Q_INIT_RESOURCE(pentazo) loads as it does the other.
find_program(PENTAZO_RSVG_CONVERT rsvg-convert REQUIRED)

# Sizes in pixels. The picture box scales its bitmap down smoothly, so the dice
# (38) and the About box's program icon (49) are rendered at twice their size,
# for high-DPI screens; the menu icons at 16, and at 32 as the "@2x" file
# that QIcon picks on such screens.
set(pentazo_bitmap_sizes_dice 76)
set(pentazo_bitmap_sizes_icons 98)
set(pentazo_bitmap_sizes_menu "16" "@2x:32")

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pentazo.qrc)
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/pentazo.qrc pentazo_qrc)
string(REGEX MATCHALL "<file alias=\"[^\"]+\">[^<]+</file>" pentazo_qrc_files "${pentazo_qrc}")
set(pentazo_bitmap_files)
foreach(entry IN LISTS pentazo_qrc_files)
    if(NOT entry MATCHES "alias=\"([a-z]+)/([^\"/]+)\\.svg\">([^<]+)<")
        message(FATAL_ERROR "pentazo.qrc: no SVG picture in ${entry}")
    endif()
    set(folder ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    set(svg ${CMAKE_CURRENT_SOURCE_DIR}/${CMAKE_MATCH_3})
    if(NOT DEFINED pentazo_bitmap_sizes_${folder})
        message(FATAL_ERROR "bitmap_pictures.cmake: no size for the pictures in ${folder}/")
    endif()
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/bitmaps/${folder})
    foreach(variant IN LISTS pentazo_bitmap_sizes_${folder})
        set(suffix "")
        set(size ${variant})
        if(variant MATCHES "^(.+):([0-9]+)$")
            set(suffix ${CMAKE_MATCH_1})
            set(size ${CMAKE_MATCH_2})
        endif()
        set(png ${CMAKE_CURRENT_BINARY_DIR}/bitmaps/${folder}/${name}${suffix}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${PENTAZO_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${svg}
            DEPENDS ${svg}
            VERBATIM)
        # The SVG's own name: the code asks for the same pictures either way.
        string(APPEND pentazo_bitmap_files "    <file alias=\"${folder}/${name}${suffix}.svg\">${png}</file>\n")
    endforeach()
endforeach()
set(pentazo_bitmap_qrc ${CMAKE_CURRENT_BINARY_DIR}/bitmaps/pentazo.qrc)
file(CONFIGURE OUTPUT ${pentazo_bitmap_qrc} @ONLY CONTENT [[<RCC version="1.0">
  <qresource prefix="/">
@pentazo_bitmap_files@  </qresource>
</RCC>
]])
qt_add_resources(pentazo_bitmap_sources ${pentazo_bitmap_qrc})
target_sources(pentazo_ui PRIVATE ${pentazo_bitmap_sources})
