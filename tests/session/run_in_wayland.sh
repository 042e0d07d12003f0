#!/usr/bin/env bash
# Runs a command as a Wayland client of a compositor, inside the desktop session of
# run_in_session.sh, with Qt on Wayland:
#   MIV_COMPOSITOR=weston|mutter|sway run_in_wayland.sh COMMAND [ARGUMENTS...]
# weston (the default), chosen further by
#   MIV_WESTON_BACKEND=headless|x11 and MIV_WESTON_RENDERER=gl|pixman:
#   headless (the default): weston draws into memory and has no input devices: enough for
#      start-up and sizes. x11: weston shows its output in a window on the session's X server.
#   gl (the default, as weston's own): weston draws with OpenGL ES, which Mesa's software driver
#      gives it on Xvfb and on the headless back end; pixman: weston draws with the CPU alone.
#   weston runs with its debug extension, so that weston-screenshooter may take its picture.
# mutter: GNOME's compositor, nested in a window on the session's X server.
# sway: the tiling compositor of wlroots, in a window on the session's X server; it refuses to run
#   as root, so there it runs as the user "nobody".
# A compositor's window on the X server takes the X pointer and keys (xdotool); its id is in
# MIV_COMPOSITOR_WINDOW: "xdotool mousemove --window $MIV_COMPOSITOR_WINDOW X Y" points at X, Y
# of the compositor's screen, which is 1024 x 768 on every one. The compositor's name is in
# MIV_COMPOSITOR. Without the compositor the test is skipped (77).
# MIV_WAYLAND_SESSION=COMPOSITOR[_BACKEND_RENDERER] sets the three at once, as the tests' names
# have them: weston_x11_gl, weston_headless_pixman, mutter, sway.
# A GoogleTest program asked only for its list of tests runs at once, without a session.
set -euo pipefail

for argument in "$@"; do
    if [ "$argument" = --gtest_list_tests ]; then
        QT_QPA_PLATFORM=offscreen exec "$@"
    fi
done
if [ -n "${MIV_WAYLAND_SESSION:-}" ]; then
    IFS=_ read -r MIV_COMPOSITOR MIV_WESTON_BACKEND MIV_WESTON_RENDERER <<<"$MIV_WAYLAND_SESSION"
fi
compositor=${MIV_COMPOSITOR:-weston}
backend=${MIV_WESTON_BACKEND:-headless}
renderer=${MIV_WESTON_RENDERER:-gl}
case "$compositor/$backend/$renderer" in
    weston/*/pixman) renderer_option=--use-pixman ;;
    weston/headless/gl) renderer_option=--use-gl ;;  # headless draws nothing unless told
    weston/x11/gl) renderer_option="" ;;  # weston's default there
    mutter/* | sway/*) renderer_option="" ;;
    *)
        echo "run_in_wayland.sh: no such compositor, back end or renderer:" \
            "MIV_COMPOSITOR=$compositor MIV_WESTON_BACKEND=$backend MIV_WESTON_RENDERER=$renderer" >&2
        exit 2
        ;;
esac

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Without the compositor there is no Wayland session to test in: skipped (CTest's
# SKIP_RETURN_CODE), not failed, as run_in_session.sh does without Xvfb.
if ! command -v "$compositor" >/dev/null; then
    echo "run_in_wayland.sh: $compositor is not installed; skipped" >&2
    exit 77
fi
# Qt's Wayland plugin leaves a few protocol objects at the end (a plain Qt program does the same):
# a build with the leak checker passes over them.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/wayland_leaks.supp"
exec "$here/run_in_session.sh" bash -c '
    set -euo pipefail
    compositor=$1
    backend=$2
    renderer_option=$3
    shift 3
    log="$XDG_RUNTIME_DIR/compositor.log"
    socket_folder=$XDG_RUNTIME_DIR
    case "$compositor" in
        weston)
            # No panel, no screen lock and no idle fade: the clients are the whole screen.
            config="$XDG_RUNTIME_DIR/weston.ini"
            printf "[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n" >"$config"
            weston --backend="$backend-backend.so" $renderer_option --width=1024 --height=768 \
                --socket=miv-wayland --config="$config" --debug --log="$log" 2>/dev/null &
            ;;
        mutter)
            backend=x11
            MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 mutter --nested --wayland --no-x11 \
                --wayland-display=miv-wayland >"$log" 2>&1 &
            ;;
        sway)
            backend=x11
            # Its own runtime folder, which sway (as "nobody" under root) may own.
            socket_folder=$(mktemp -d)
            as_user=()
            if [ "$(id -u)" -eq 0 ]; then
                chown nobody "$socket_folder"
                as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
            fi
            printf "xwayland disable\noutput * resolution 1024x768\n" >"$socket_folder/sway.cfg"
            "${as_user[@]}" env XDG_RUNTIME_DIR="$socket_folder" WAYLAND_DISPLAY=miv-wayland \
                WLR_BACKENDS=x11 WLR_X11_OUTPUTS=1 WLR_RENDERER=pixman \
                sway --config "$socket_folder/sway.cfg" >"$log" 2>&1 &
            ;;
    esac
    server=$!
    trap "kill $server 2>/dev/null; wait $server 2>/dev/null || true
          [ \"$socket_folder\" = \"$XDG_RUNTIME_DIR\" ] || rm -rf \"$socket_folder\"" EXIT
    # The compositor listens once it is ready; thirty seconds at most. sway names its socket
    # itself (wayland-1).
    socket=""
    for _ in $(seq 600); do
        socket=$(find "$socket_folder" -maxdepth 1 -type s \( -name miv-wayland -o -name "wayland-*" \) | head -n 1)
        [ -n "$socket" ] && break
        kill -0 "$server" 2>/dev/null || break
        sleep 0.05
    done
    if [ -z "$socket" ]; then
        echo "$compositor did not start:" >&2
        cat "$log" >&2
        exit 1
    fi
    export WAYLAND_DISPLAY=$socket
    if [ "$backend" = x11 ]; then
        case "$compositor" in
            weston) MIV_COMPOSITOR_WINDOW=$(sed -n "s/.*x11 output .*window id \([0-9]*\).*/\1/p" "$log") ;;
            mutter) window_name="mutter\"" ;;&
            sway) window_name="wlroots - " ;;&
            mutter | sway)
                # Named a moment after the socket is there (xdotool finds neither name); ten
                # seconds at most.
                MIV_COMPOSITOR_WINDOW=""
                for _ in $(seq 200); do
                    MIV_COMPOSITOR_WINDOW=$(xwininfo -root -tree |
                        sed -n "s/^ *\(0x[0-9a-f]*\) \"$window_name.*/\1/p" | head -n 1)
                    [ -n "$MIV_COMPOSITOR_WINDOW" ] && break
                    sleep 0.05
                done
                ;;
        esac
        if [ -z "$MIV_COMPOSITOR_WINDOW" ]; then
            echo "the window of $compositor is not on the X server" >&2
            exit 1
        fi
        export MIV_COMPOSITOR_WINDOW
        # The keys typed on the X server go to the compositor: its window is the active one (the
        # window manager may not have focused it yet); ten seconds at most.
        if ! timeout 10 xdotool windowactivate --sync "$MIV_COMPOSITOR_WINDOW"; then
            echo "the window of $compositor did not become the active one" >&2
            exit 1
        fi
        # weston moves its pointer by the motions of the X pointer, counted from where the X
        # pointer last entered its window, and puts it there at each entry. The entry that comes
        # with the mapping of its window under the pointer is now and then lost at start-up: the
        # pointer of weston then stays at the top-left corner of its screen and every motion
        # lands off by as much, so that a click meant for a client goes to the background of
        # weston. The pointer leaves the window (just past its bottom-right corner) and enters it
        # again, at the middle of the screen (mutter needs the same).
        xdotool mousemove --window "$MIV_COMPOSITOR_WINDOW" 1024 768 \
            mousemove --window "$MIV_COMPOSITOR_WINDOW" 512 384
    fi
    export QT_QPA_PLATFORM=wayland MIV_COMPOSITOR="$compositor"
    "$@"
' wayland-session "$compositor" "$backend" "$renderer_option" "$@"
