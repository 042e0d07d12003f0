#!/usr/bin/env bash
# Runs a command as a Wayland client of the weston compositor, inside the desktop session of
# run_in_session.sh, with Qt on Wayland:
#   MIV_WESTON_BACKEND=headless|x11 MIV_WESTON_RENDERER=gl|pixman run_in_weston.sh COMMAND [ARGS...]
# headless (the default): weston draws into memory and has no input devices: enough for start-up
#      and sizes.
# x11: weston shows its output in a window on the session's X server, whose keys and pointer
#      (xdotool) reach weston's clients. The window's id is in MIV_WESTON_WINDOW: xdotool's
#      "mousemove --window $MIV_WESTON_WINDOW X Y" points at X, Y of weston's screen (the wrapper
#      has made weston's pointer follow the X pointer; see below).
# weston's screen is 1024 x 768 on both.
# gl (the default, as weston's own): weston draws with OpenGL ES, which Mesa's software driver
#      gives it on Xvfb and on the headless back end; pixman: weston draws with the CPU alone.
# weston runs with its debug extension, so that weston-screenshooter may take its picture.
# A GoogleTest program asked only for its list of tests runs at once, without a session.
set -euo pipefail

for argument in "$@"; do
    if [ "$argument" = --gtest_list_tests ]; then
        QT_QPA_PLATFORM=offscreen exec "$@"
    fi
done
backend=${MIV_WESTON_BACKEND:-headless}
case "$backend" in
    headless | x11) ;;
    *)
        echo "run_in_weston.sh: MIV_WESTON_BACKEND is headless or x11, not '$backend'" >&2
        exit 2
        ;;
esac
renderer=${MIV_WESTON_RENDERER:-gl}
case "$backend/$renderer" in
    */pixman) renderer_option=--use-pixman ;;
    headless/gl) renderer_option=--use-gl ;;  # headless draws nothing unless told
    x11/gl) renderer_option="" ;;  # weston's default there
    *)
        echo "run_in_weston.sh: MIV_WESTON_RENDERER is gl or pixman, not '$renderer'" >&2
        exit 2
        ;;
esac

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Without weston there is no Wayland session to test in: skipped (CTest's SKIP_RETURN_CODE), not
# failed, as run_in_session.sh does without Xvfb.
if ! command -v weston >/dev/null; then
    echo "run_in_weston.sh: weston is not installed; skipped" >&2
    exit 77
fi
# Qt's Wayland plugin leaves a few protocol objects at the end (a plain Qt program does the same):
# a build with the leak checker passes over them.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/wayland_leaks.supp"
exec "$here/run_in_session.sh" bash -c '
    set -euo pipefail
    backend=$1
    renderer_option=$2
    shift 2
    # No panel, no screen lock and no idle fade: the clients are the whole screen.
    config="$XDG_RUNTIME_DIR/weston.ini"
    printf "[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n" >"$config"
    log="$XDG_RUNTIME_DIR/weston.log"
    weston --backend="$backend-backend.so" $renderer_option --width=1024 --height=768 --socket=miv-weston \
        --config="$config" --debug --log="$log" 2>/dev/null &
    weston=$!
    trap "kill $weston 2>/dev/null; wait $weston 2>/dev/null || true" EXIT
    # weston listens once its back end and shell are loaded; thirty seconds at most.
    for _ in $(seq 600); do
        [ -S "$XDG_RUNTIME_DIR/miv-weston" ] && break
        kill -0 "$weston" 2>/dev/null || break
        sleep 0.05
    done
    if ! [ -S "$XDG_RUNTIME_DIR/miv-weston" ]; then
        echo "weston did not start:" >&2
        cat "$log" >&2
        exit 1
    fi
    if [ "$backend" = x11 ]; then
        MIV_WESTON_WINDOW=$(sed -n "s/.*x11 output .*window id \([0-9]*\).*/\1/p" "$log")
        export MIV_WESTON_WINDOW
        # The keys typed on the X server go to weston: its window is the active one (the window
        # manager may not have focused it yet); ten seconds at most.
        if ! timeout 10 xdotool windowactivate --sync "$MIV_WESTON_WINDOW"; then
            echo "weston'"'"'s window did not become the active one" >&2
            exit 1
        fi
        # weston moves its pointer by the motions of the X pointer, counted from where the X
        # pointer last entered its window, and puts it there at each entry. The entry that comes
        # with the mapping of its window under the pointer is now and then lost at start-up: the
        # pointer of weston then stays at the top-left corner of its screen and every motion
        # lands off by as much, so that a click meant for a client goes to the background of
        # weston. The pointer leaves the window (just past its bottom-right corner) and enters it
        # again, at the middle of the screen.
        xdotool mousemove --window "$MIV_WESTON_WINDOW" 1024 768 \
            mousemove --window "$MIV_WESTON_WINDOW" 512 384
    fi
    export WAYLAND_DISPLAY=miv-weston QT_QPA_PLATFORM=wayland MIV_WESTON_BACKEND="$backend"
    "$@"
' weston-session "$backend" "$renderer_option" "$@"
