# The names the desktop knows the game by. The application id is the game's
# web address turned round (www.example.org/quintor), as the desktop's
# launchers, icon themes and software centres expect; it names the desktop
# entry, the icon and the AppStream metadata, and the program hands it to the
# window system so that a window is matched with its launcher.
set(QUINTOR_APP_ID org.example.quintor)

# The way from the installed program to its data (QUINTOR_DATA_FROM_PROGRAM)
# comes from the install layout.
include(${CMAKE_CURRENT_LIST_DIR}/InstallLayout.cmake)

set(QUINTOR_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/app/BuildInfo.h.in ${QUINTOR_GENERATED_DIR}/app/BuildInfo.h @ONLY)
target_include_directories(quintor_ui PUBLIC ${QUINTOR_GENERATED_DIR})
