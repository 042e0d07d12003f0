#!/usr/bin/env bash
# Starts the program on a virtual X screen (Xvfb), drives it and saves PNG screenshots of its
# windows into docs/screenshots/ (installing the tools it needs when they are missing).
# Usage: scripts/screenshots.sh [PROGRAM]
#   PROGRAM defaults to build/miv, which it builds first (Release, no tests) in any case.
# To add a shot: write a function shot_NAME that drives the program with click_at / press and
# ends with take, and add NAME to the list `shots` at the end.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$root/docs/screenshots

# Builds build/miv (Release, no tests), installing what is missing and the tools used here.
MIV_EXTRA_PACKAGES="xvfb x11-apps imagemagick xdotool" \
    "$root/scripts/prepare.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
program=${1:-$root/build/miv}

# A virtual screen of its own, at 96 dots per inch as the design's twips assume; Xvfb picks a
# free display number and writes it to file descriptor 3.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -dpi 96 -nolisten tcp 3>"$display_file" &
xvfb_pid=$!
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null
    rm -f "$display_file"
}
trap cleanup EXIT
for _ in $(seq 50); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
if [ ! -s "$display_file" ]; then
    echo "Xvfb did not start" >&2
    exit 1
fi
DISPLAY=":$(cat "$display_file")"
export DISPLAY

QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!
# The main window's title ends in "билки в България".
main_window=$(timeout 20 xdotool search --sync --onlyvisible --name "билки в България" | head -n 1)
settle() { sleep "${SETTLE_SECONDS:-0.3}"; }  # lets the program paint what the last action changed
settle

# The main window has no frame here (no window manager); its client area, where the design's
# controls stand at (twips / 15) pixels, starts below the menu bar, whose height is what the
# window has above the client area's 467 pixels.
window_height=$(xdotool getwindowgeometry --shell "$main_window" | sed -n 's/^HEIGHT=//p')
menu_height=$((window_height - 467))

# Clicks at X, Y pixels of the main window's client area.
click_at() {
    click_in "$main_window" "$1" "$2"
}
# Clicks at X, Y pixels of the client area of WINDOW (its menu bar is as high as the main one's).
click_in() {
    xdotool mousemove --window "$1" "$2" $(($3 + menu_height)) click 1
    settle
}
# Clicks at X, Y pixels of WINDOW's menu bar.
click_menu() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    settle
}
# Presses keys (xdotool names, e.g. space, Return, alt+F4) in the focused window.
press() {
    xdotool key "$@"
    settle
}
# Saves the window (default: the main window) as docs/screenshots/NAME.png.
take() {
    mkdir -p "$out"
    xwd -silent -id "${2:-$main_window}" | convert xwd:- "$out/$1.png"
    echo "$out/$1.png"
}

# Saves the screen's top-left WIDTH x HEIGHT pixels as docs/screenshots/NAME.png.
take_screen() {
    mkdir -p "$out"
    xwd -silent -root | convert xwd:- -crop "$2x$3+0+0" +repage "$out/$1.png"
    echo "$out/$1.png"
}

shot_main_window() {
    take main-window
}

# The thumbnail opens the picture window; without a window manager it would cover the main
# window's corner, so it is moved beside it.
shot_picture_window() {
    click_at 60 356
    local picture_window
    picture_window=$(xdotool search --onlyvisible --name "MIV picture" | head -n 1)
    xdotool windowmove "$picture_window" 770 0
    settle
    take_screen picture-window 900 520
}

# Pairs "Алое, сабур" with "Aloe" (correct), then the first entries of both lists 22 times,
# then grades: the per cent and the verdict of the first chosen pair show.
shot_graded() {
    local pair
    click_at 300 60  # "Aloe", the second right entry
    click_at 120 292 # "Избрах"
    for pair in $(seq 22); do
        click_at 60 42   # first left entry
        click_at 300 42  # first right entry
        click_at 120 292 # "Избрах"
    done
    click_at 600 292 # "Оцени"
    take graded
}

# "Color" opens the colour window beside the main window; the window background becomes a dark
# teal, the list background a pale blue, the size 14; then "Запис" gives the main window that look.
shot_colour_window() {
    click_menu "$main_window" 70 10 # "Color"
    local colour_window
    colour_window=$(timeout 10 xdotool search --sync --onlyvisible --name "Формиране" | head -n 1)
    slider_keys() { # slider (0 red, 1 green, 2 blue), then keys
        local row=$1
        shift
        click_in "$colour_window" 130 $((110 + 32 * row))
        press "$@"
    }
    slider_keys 0 Home
    slider_keys 1 Home Prior Prior Prior Prior
    slider_keys 2 Home Prior Prior Prior Prior Prior Prior
    click_in "$colour_window" 268 145 # "Фон текст"
    slider_keys 0 Home Prior Prior Prior Prior Prior Prior Prior Prior Prior Prior Prior Prior Prior
    slider_keys 1 End Next
    click_in "$colour_window" 270 262 # the size list
    press End
    take_screen colour-window 1140 520
    click_menu "$colour_window" 20 10 # "Запис"
    take after-save
}

shots=(main_window picture_window graded colour_window)
for shot in "${shots[@]}"; do
    "shot_$shot"
done
