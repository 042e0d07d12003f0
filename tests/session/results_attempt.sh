#!/usr/bin/env bash
# A school lab's results folder, set once in the configuration file: the program started as a
# learner starts it asks the name first (typed on the session's X server), writes the attempt's
# record into the folder, and when the learner closes the window (Alt+F4, through the window
# manager) finishes the record and ends with status 0.
#   results_attempt.sh PROGRAM TEST_FILE 'WINDOW TITLE'     (inside run_in_session.sh)
set -euo pipefail
[ -n "${MIV_TRACE:-}" ] && set -x
program=$1 test_file=$2 title=$3

work=$(mktemp -d)
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

mkdir -p "$work/config/miv" "$work/class"
printf '# the lab'"'"'s results folder\nresults = %s\n' "$work/class" >"$work/config/miv/miv.conf"
XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/none" "$program" "$test_file" &
program_pid=$!

# The name window comes first, alone: the main window is shown once the name is given.
window=""
for _ in $(seq 400); do
    window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.05
done
[ -n "$window" ] || fail "no name window titled '$title'"
[ -z "$(ls "$work/class")" ] || fail "a record was written before the name was given"
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool type --delay 20 "Ana Petrova"
xdotool key Return

record=""
for _ in $(seq 400); do
    record=$(ls "$work/class"/miv-result-*.json 2>/dev/null | head -n 1 || true)
    [ -n "$record" ] && break
    sleep 0.05
done
[ -n "$record" ] || fail "no record in the lab's results folder after the name was given"
grep -q '"learner": "Ana Petrova"' "$record" || fail "the record does not name the learner: $(cat "$record")"
grep -q '"finished": false' "$record" || fail "a running attempt's record is finished"

main=""
for _ in $(seq 400); do
    main=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1 || true)
    [ -n "$main" ] && [ "$main" != "$window" ] && break
    sleep 0.05
done
[ -n "$main" ] && [ "$main" != "$window" ] || fail "no main window after the name was given"
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key alt+F4
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" = 0 ] || fail "the program ended with status $status"
grep -q '"finished": true' "$record" || fail "the record was not finished at the end: $(cat "$record")"
[ "$(ls -A "$work/class" | wc -l)" = 1 ] || fail "more than the one record: $(ls -A "$work/class")"
echo "the lab's results folder holds $(basename "$record"), finished"
