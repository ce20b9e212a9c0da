#!/bin/sh
# Installs the Debian packages Quintor needs to build, test and run,
# skipping those already present.
set -e
# desktop-file-utils and appstream validate the installed desktop entry and
# AppStream metadata in the install test; dpkg-dev lets cpack work out the
# package's library dependencies; lintian checks the package in the tests;
# qt6-l10n-tools (lupdate, lrelease) and qt6-tools-dev (their CMake support)
# build the translations; qt6-translations-l10n holds Qt's own texts
# (the "Usage:" of --help) in the game's languages. The music is stored as
# Ogg Vorbis: libvorbis-dev (libvorbisenc for the generator, libvorbisfile
# for the game) and pkg-config to find it; the game plays it through the
# sound server with libpulse-dev, in pieces large enough to let it sleep.
# xvfb, dbus, at-spi2-core, python3-gi and gir1.2-atspi-2.0 let the screen
# reader test play the game through AT-SPI on a display and a session bus of
# its own.
packages="cmake ninja-build g++ ccache pkg-config qt6-base-dev qt6-multimedia-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev libvorbis-dev libpulse-dev fonts-lobster desktop-file-utils appstream dpkg-dev lintian xvfb dbus at-spi2-core python3-gi gir1.2-atspi-2.0"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
