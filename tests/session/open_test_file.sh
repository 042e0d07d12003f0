#!/usr/bin/env bash
# A test file opened the way a file manager opens it: from the installed desktop entry and MIME
# database in a private XDG data folder, xdg-mime names the file's type, by its name and by its
# content alone, and xdg-open starts the program showing that test (checked by the window title
# on the session's X server). XDG_CURRENT_DESKTOP=XFCE: the session's window manager is Xfce's,
# and xdg-utils then asks GIO, as the Xfce file manager does.
#   open_test_file.sh BUILD_DIR TEST_FILE 'WINDOW TITLE'     (inside run_in_session.sh)
set -euo pipefail
build=$1 test_file=$2 title=$3

work=$(mktemp -d)
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
export XDG_DATA_HOME="$work/prefix/share" XDG_CONFIG_HOME="$work/config"
export XDG_DATA_DIRS=/usr/share XDG_CURRENT_DESKTOP=XFCE PATH="$work/prefix/bin:$PATH"
mkdir -p "$XDG_CONFIG_HOME"
update-mime-database "$XDG_DATA_HOME/mime"
update-desktop-database "$XDG_DATA_HOME/applications"
xdg-mime default io.github.miv_bilki.miv.desktop application/x-miv-test

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

cp "$test_file" "$work/trees.miv"
cp "$test_file" "$work/trees-without-extension"
type=$(xdg-mime query filetype "$work/trees.miv")
[ "$type" = application/x-miv-test ] || fail "xdg-mime query filetype trees.miv says '$type'"
type=$(xdg-mime query filetype "$work/trees-without-extension")
[ "$type" = application/x-miv-test ] || fail "by content alone the type is '$type'"
handler=$(xdg-mime query default application/x-miv-test)
[ "$handler" = io.github.miv_bilki.miv.desktop ] || fail "the default handler is '$handler'"

xdg-open "$work/trees.miv"
window=""
for _ in $(seq 400); do
    window=$(xdotool search --name "^$title\$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.05
done
[ -n "$window" ] || fail "no window titled '$title' after xdg-open"
program_pid=$(xdotool getwindowpid "$window")
program=$(readlink "/proc/$program_pid/exe")
# The installed program miv hands a test to play to its player, which takes over its process.
[ "$program" = "$work/prefix/libexec/miv/miv-player" ] || fail "the window belongs to $program"
tr '\0' ' ' <"/proc/$program_pid/cmdline" | grep -q -- "$work/trees.miv" ||
    fail "the program was not given the file: $(tr '\0' ' ' <"/proc/$program_pid/cmdline")"
echo "xdg-open $work/trees.miv: window '$title' of $program"
