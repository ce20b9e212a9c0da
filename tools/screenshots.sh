#!/bin/sh
# Remakes the pictures that software centres and the README show, from the
# real program of a build, so that they can be made again whenever the
# pictures of the game change:
#
#   tools/screenshots.sh [BUILD_DIR [OUT_DIR]]
#
# BUILD_DIR defaults to build/, OUT_DIR to data/screenshots/. It writes four
# 800 x 600 PNG files:
#
#   menu.png          the main menu (the program's own --screenshot)
#   classic-game.png  a Classic game after two throws, a category lit
#   stone-game.png    the same in the Stone theme
#   results.png       the results of a short Stone game of three players
#
# RESULTS_THEME=classic makes results.png from the Classic game instead, to
# compare the two tables.
#
# The game runs in a virtual X server (xvfb-run) and is played with the mouse
# and keys through xdotool; ImageMagick's import takes the window's picture.
# Debian packages: xvfb xauth xdotool imagemagick. The dice fall differently
# on every run, so the pictures do too.
#
# The game runs with a scratch home, settings and data folder: the settings
# of whoever runs this are neither read nor changed.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
out=${2:-$here/data/screenshots}
program=$build/bin/quintor
results_theme=${RESULTS_THEME:-stone}

if [ "${QUINTOR_SCREENSHOTS_INSIDE:-}" != 1 ]; then
    for tool in xvfb-run xdotool import identify; do
        command -v "$tool" >/dev/null || { echo "$0: $tool is missing (apt-get install xvfb xauth xdotool imagemagick)" >&2; exit 1; }
    done
    [ -x "$program" ] || { echo "$0: no program at $program; build it first" >&2; exit 1; }
    mkdir -p "$out"
    out=$(cd "$out" && pwd)
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT INT TERM
    mkdir -p "$scratch/home" "$scratch/config" "$scratch/data" "$scratch/cache" "$scratch/runtime"
    chmod 700 "$scratch/runtime"
    # The window is 800 x 600 on any screen at least that large.
    env HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
        XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime" \
        QUINTOR_SCREENSHOTS_INSIDE=1 SCRATCH="$scratch" RESULTS_THEME="$results_theme" \
        xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" "$build" "$out"
    for shot in menu classic-game stone-game results; do
        size=$(identify -format '%wx%h' "$out/$shot.png")
        [ "$size" = 800x600 ] || { echo "$0: $shot.png is $size, not 800x600" >&2; exit 1; }
    done
    echo "Wrote menu.png classic-game.png stone-game.png results.png in $out"
    exit 0
fi

# ---- Inside the virtual X server, with the scratch folders ------------------

settings=$XDG_CONFIG_HOME/Ivel/Quintor.ini

# Sets a value of the settings file.
set_value() {
    sed -i "s/^$1=.*/$1=$2/" "$settings"
}

# Settings of a fresh player in theme THEME1 $1 (1 Classic, 0 Stone), with
# three names. No sound or music: the virtual server has no one to hear it.
write_settings() {
    set_value Theme1 "$1"
    set_value Sound 0
    set_value Music 0
    set_value Player1 Anna
    set_value Player2 Ben
    set_value Player3 Clara
}

game=""
window=""

start_game_window() {
    "$program" >"$SCRATCH/game.log" 2>&1 &
    game=$!
    window=$(xdotool search --sync --onlyvisible --name '^Quintor$' | head -n 1)
    # Keys go to the window with the focus; there is no window manager to
    # give it.
    xdotool windowfocus --sync "$window"
    sleep 2
}

stop_game_window() {
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
}

# A click at a point of the window's client area.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep "${3:-0.6}"
}

shoot() {
    import -window "$window" "$1"
}

# Where things stand on the 800 x 600 window: the menu items (MenuScreens),
# the set-up boxes (ControlLayout) and the rows of the score sheet at its
# usual place (16, 150), row R's band from 157 + 21 R.
classic_game_item_y=225
exit_item_y=525
start_game_x=690
start_game_y=565
player_box_x=220
player_box_y() { echo $((156 + 40 * $1)); }
row_x=96
row_y() { echo $((167 + 21 * $1)); }
end_game_x=68
end_game_y=506
tray_x=470
tray_y=300
# Dice thrown come to rest within this many seconds.
settle=7

throw() {
    click "$tray_x" "$tray_y" "$settle"
}

# Plays one Classic game in THEME1 $1 with three players: a tray picture
# after two throws of the first turn, then three rounds, then End Game and
# the results.
play() {
    write_settings "$1"
    start_game_window
    click 400 "$classic_game_item_y" 1
    # Players 2 and 3 join; their names come from the settings.
    click "$player_box_x" "$(player_box_y 2)"
    click "$player_box_x" "$(player_box_y 3)"
    click "$start_game_x" "$start_game_y" 1.5

    # The first turn: throw, keep the two leftmost dice, throw the others
    # again, and point at Bonus to show what it would score.
    throw
    xdotool key 1 2
    sleep 0.5
    xdotool key r
    sleep 0.5
    throw
    xdotool mousemove --window "$window" "$row_x" "$(row_y 11)"
    sleep 1
    shoot "$2"

    # Three rounds, each player recording a different row each time.
    for row in 11 6 5; do
        for player in 1 2 3; do
            [ "$row$player" = 111 ] || throw
            click "$row_x" "$(row_y "$row")" 1
        done
    done
    # End Game, at the bottom left, asks first; Enter says yes, and the
    # results come up.
    click "$end_game_x" "$end_game_y" 1
    xdotool key Return
    sleep 1.5
    [ -z "${3:-}" ] || shoot "$3"
    stop_game_window
}

# The settings file as the game writes it: a first run, left at once by the
# main menu's Exit, writes every value with its default.
start_game_window
click 400 "$exit_item_y"
wait "$game" || true
[ -s "$settings" ] || { echo "$0: the game wrote no settings" >&2; exit 1; }
write_settings 1
"$program" --screenshot="$out/menu.png"
if [ "$RESULTS_THEME" = classic ]; then
    play 1 "$out/classic-game.png" "$out/results.png"
    play 0 "$out/stone-game.png"
else
    play 1 "$out/classic-game.png"
    play 0 "$out/stone-game.png" "$out/results.png"
fi
