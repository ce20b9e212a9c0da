# The installed program and the Debian package made from the install tree
# (`cpack -G DEB` in the build folder). The data, the desktop files, the
# manual page, the copyright and the changelog are installed by data/. The
# headless player and the dice statistics are tools for developing the game,
# not for playing it, and stay out of the install tree.

# /usr/games in the package, bin/ under any other prefix: the folder is picked
# by the install script (cmake/InstallLayout.cmake), so its name is read there
# and not now.
install(TARGETS quintor RUNTIME DESTINATION "\${QUINTOR_PROGRAM_DIR}")

set(CPACK_PACKAGE_NAME quintor)
set(CPACK_PACKAGE_VENDOR "Ivel Games")
set(CPACK_PACKAGE_CONTACT "Ivel Games <quintor@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D dice game for one to five players")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.example.org/quintor")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# quintor_<version>_<architecture>.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The pictures are plain bitmaps, which xz packs to two thirds of what gzip
# does; the music is already compressed.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The summary above becomes the description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[One to five players, people or the computer, take turns with five dice:
throw them into a tray drawn in 3D, set some aside, throw the others again
and record the dice in one of twelve categories of a score card. A Classic
Game gives every player a card; in a Professional Game two players share
one. Two looks, music and sounds.]])
# The libraries come from the program's own links; the script font of every
# text on screen is loaded by name at run time, so no link shows it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-lobster)
# Qt's own texts in the game's languages (--help's "Usage:"); without them
# those few stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)
