# Where an installed game keeps its files.
#
# Debian puts the games it packages in /usr/games, apart from other programs;
# installed under any other prefix (~/.local for one user, /usr/local, /opt)
# the program goes to bin/, where the user's PATH looks. The prefix is known
# only when installing (`cmake --install --prefix`, or /usr when cpack makes
# the package), so the install script picks the program's folder then and
# keeps it in QUINTOR_PROGRAM_DIR for the program's install rule
# (cmake/Packaging.cmake). The launcher entry names the program without a
# folder: Debian's PATH holds /usr/games.
include(GNUInstallDirs)
set(QUINTOR_SYSTEM_PREFIX /usr)
set(QUINTOR_INSTALL_GAMES_DIR games)
set(QUINTOR_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/quintor)
set(QUINTOR_INSTALL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quintor)

if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
  message(FATAL_ERROR "CMAKE_INSTALL_BINDIR must be relative to the prefix, so that the program finds its data relative to itself: ${CMAKE_INSTALL_BINDIR}")
endif()

# This runs in the install script before any other install rule.
install(CODE "
  if(CMAKE_INSTALL_PREFIX MATCHES \"^${QUINTOR_SYSTEM_PREFIX}/*$\")
    set(QUINTOR_PROGRAM_DIR \"${QUINTOR_INSTALL_GAMES_DIR}\")
  else()
    set(QUINTOR_PROGRAM_DIR \"${CMAKE_INSTALL_BINDIR}\")
  endif()")

# The program finds its data relative to itself, so that a moved prefix still
# works; one way there must do from either of its folders.
file(RELATIVE_PATH QUINTOR_DATA_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/quintor)
file(RELATIVE_PATH QUINTOR_DATA_FROM_GAMES ${CMAKE_INSTALL_PREFIX}/${QUINTOR_INSTALL_GAMES_DIR} ${CMAKE_INSTALL_FULL_DATADIR}/quintor)
if(NOT QUINTOR_DATA_FROM_PROGRAM STREQUAL QUINTOR_DATA_FROM_GAMES)
  message(FATAL_ERROR "The data folder ${QUINTOR_INSTALL_DATA_DIR} must be as far from ${CMAKE_INSTALL_BINDIR}/ as from ${QUINTOR_INSTALL_GAMES_DIR}/")
endif()
