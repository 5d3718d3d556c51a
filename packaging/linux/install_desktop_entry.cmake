# SPDX-License-Identifier: GPL-3.0-or-later
# Run by the install step: fills the desktop entry's paths from the prefix in
# force then, and installs it.
set(PENTAZO_GAMESDIR_FULL "${CMAKE_INSTALL_PREFIX}/${PENTAZO_INSTALL_GAMESDIR}")
set(PENTAZO_DATA_DIR_FULL "${CMAKE_INSTALL_PREFIX}/${PENTAZO_DATA_DIR}")
configure_file("${PENTAZO_ENTRY_SOURCE}" "${PENTAZO_ENTRY_BUILT}" @ONLY)
file(INSTALL "${PENTAZO_ENTRY_BUILT}"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/${PENTAZO_INSTALL_DATADIR}/applications")
