# SPDX-License-Identifier: GPL-3.0-or-later
# Where a Linux desktop looks for a program, its menu entry, its software
# centre listing and its icons.
set(PENTAZO_DATA_DIR ${CMAKE_INSTALL_DATADIR}/${PENTAZO_PROGRAM})

if(TARGET ${PENTAZO_PROGRAM})
    install(TARGETS ${PENTAZO_PROGRAM} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The program looks for its help by bare name in the working directory; the
# desktop entry starts it in this folder.
install(FILES ${PROJECT_SOURCE_DIR}/help/Pentazo.html DESTINATION ${PENTAZO_DATA_DIR})

# The entry names absolute paths, so it is written at install time, when the
# prefix is final (cmake --install --prefix, or CPack's /usr).
install(CODE "
    set(PENTAZO_ENTRY_SOURCE \"${CMAKE_CURRENT_LIST_DIR}/${PENTAZO_APP_ID}.desktop.in\")
    set(PENTAZO_ENTRY_BUILT \"${CMAKE_CURRENT_BINARY_DIR}/${PENTAZO_APP_ID}.desktop\")
    set(PENTAZO_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(PENTAZO_INSTALL_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
    set(PENTAZO_DATA_DIR \"${PENTAZO_DATA_DIR}\")
    set(PENTAZO_PROGRAM \"${PENTAZO_PROGRAM}\")
    set(PENTAZO_APP_ID \"${PENTAZO_APP_ID}\")
")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install_desktop_entry.cmake)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/${PENTAZO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(PENTAZO_ICON_THEME ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/pentazo.svg
        DESTINATION ${PENTAZO_ICON_THEME}/scalable/apps RENAME ${PENTAZO_APP_ID}.svg)
foreach(size 16 24 32 48 64 128 256)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/${size}.png
            DESTINATION ${PENTAZO_ICON_THEME}/${size}x${size}/apps RENAME ${PENTAZO_APP_ID}.png)
endforeach()
