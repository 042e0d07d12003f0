#!/usr/bin/env bash
# A test that does not pass the checks, opened as a learner opens it (miv TEST on the session's X
# server): a message box lists its problems and no test window shows; OK ends the program with
# status 1, and standard error holds the same lines. Under the C locale: the words are English,
# which the reader's messages keep whatever their translation (the Qt tests pin the Bulgarian).
#   broken_test_file.sh PROGRAM     (inside run_in_session.sh)
set -euo pipefail
program=$1
work=$(mktemp -d)
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

mkdir "$work/broken"
printf 'site_address = "x.example"\ntitle = "Счупен"\ninstruction = ["А"]\n\n[[item]]\nleft = ""\nright = "B"\n' \
    >"$work/broken/content.toml"
env -u LANGUAGE -u LC_MESSAGES LC_ALL=C.UTF-8 "$program" "$work/broken" 2>"$work/stderr" &
pid=$!
box=""
for _ in $(seq 400); do
    box=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
    [ -n "$box" ] && break
    sleep 0.05
done
[ -n "$box" ] || fail "no message box"
[ "$(xdotool getwindowname "$box")" = MIV ] || fail "the window is '$(xdotool getwindowname "$box")'"
windows=$(xdotool search --onlyvisible --pid "$pid" | wc -l)
[ "$windows" -eq 1 ] || fail "$windows windows show, the message box alone should"
sleep 0.3
# The key goes in as a learner's would, to the focused window: the box, the only one there is.
# (An event sent to the window id found above may meet a window the toolkit has since replaced.)
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 1 ] || fail "exit status $status"
expected="The test '$work/broken' cannot be opened:
$work/broken/content.toml:6:8: item 1: \"left\" is empty; write the text between the quotes"
[ "$(head -n 2 "$work/stderr")" = "$expected" ] || fail "standard error: $(cat "$work/stderr")"
echo "message box, no test window, status 1, the problems on standard error"
