#!/usr/bin/env bash
# Runs a command in a desktop session of its own, as a learner's program meets it: an Xvfb
# server, the xfwm4 window manager, a D-Bus session bus with the accessibility bus on it, and Qt
# on the X server (xcb) with its accessibility bridge on.
#   run_in_session.sh COMMAND [ARGUMENTS...]
# A GoogleTest program asked only for its list of tests runs at once, without a session. Without
# the X server, the window manager or the session bus the test cannot run: the wrapper says so
# and ends with 77, which CTest reports as skipped (SKIP_RETURN_CODE in CMakeLists.txt).
set -euo pipefail
skipped=77

for argument in "$@"; do
    if [ "$argument" = --gtest_list_tests ]; then
        QT_QPA_PLATFORM=offscreen exec "$@"
    fi
done

for tool in Xvfb xfwm4 xprop dbus-run-session; do
    if ! command -v "$tool" >/dev/null; then
        echo "run_in_session.sh: $tool is not installed: skipped" >&2
        exit "$skipped"
    fi
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number: tests may run side by side.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 600); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0

dbus-run-session -- bash -c '
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    # The window manager is up once it has claimed the screen. On a busy machine a start of xfwm4
    # now and then never gets there: one that has ended, or has not claimed the screen within ten
    # seconds, is started again.
    managed() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]]; }
    wm=""
    for attempt in $(seq 1200); do
        managed && break
        if [ -z "$wm" ] || ! kill -0 "$wm" 2>/dev/null || [ $((attempt % 200)) -eq 0 ]; then
            kill "$wm" 2>/dev/null || true  # gone already, or hung
            xfwm4 --compositor=off --sm-client-disable >/dev/null 2>&1 &
            wm=$!
        fi
        sleep 0.05
    done
    if ! managed; then
        echo "xfwm4 did not start" >&2
        exit 1
    fi
    "$@"
' session "$@" 2> >(grep -v "Failed to set fd limit" >&2)
