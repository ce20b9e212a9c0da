# The names the desktop knows the game by. The application id is the game's
# web address turned round (www.example.org/quintor), as the desktop's
# launchers, icon themes and software centres expect; it names the desktop
# entry, the icon and the AppStream metadata, and the program hands it to the
# window system so that a window is matched with its launcher.
set(QUINTOR_APP_ID org.example.quintor)

# Where an installed game keeps its data, and the way there from the program,
# which finds its data relative to itself so that a moved prefix still works.
include(GNUInstallDirs)
set(QUINTOR_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/quintor)
file(RELATIVE_PATH QUINTOR_DATA_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/quintor)

set(QUINTOR_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/app/BuildInfo.h.in ${QUINTOR_GENERATED_DIR}/app/BuildInfo.h @ONLY)
target_include_directories(quintor_ui PUBLIC ${QUINTOR_GENERATED_DIR})
