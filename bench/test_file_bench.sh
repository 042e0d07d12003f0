#!/usr/bin/env bash
# Opening a test at run time, measured in instructions (callgrind), which a shared machine does
# not disturb, and the teacher's check of a large set, in time and instructions:
# - instructions to the first frame painted and flushed (bench/first_frame.h) of the program's
#   start-up, offscreen, in startup_bench's environment: the built-in start (bench_main_window)
#   against `miv examples/plants.miv` (the built-in set packed: the same window and picture),
#   `miv examples/trees.miv` and the content/plants folder;
# - `miv --check` of a set of 30 items with 28 pictures (the built-in set's pictures, 1x and
#   2x), as a folder and packed: the mean and fastest wall time of 50 runs, and the instructions;
# - the launcher's own start, an upper bound of what it adds to a learner's start.
# Usage: bench/test_file_bench.sh [BUILD_DIR]
#   BUILD_DIR: a Release build with -DBUILD_BENCH=ON (default build-bench; scripts/bench.sh
#   makes it), whose targets miv, bench_main_window and test_files are built.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build-bench}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8 DBUS_SESSION_BUS_ADDRESS=disabled:
export XDG_RUNTIME_DIR="$work/runtime"
unset LANGUAGE

total() {  # the instructions of one callgrind dump
    awk '/^(summary|totals):/ { n = $2 } END { print n }' "$1"
}

# Instructions to the flushed first frame of bench_main_window [TEST].
frame_instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$work/frame" \
        "$build/bench/bench_main_window" "$@" >/dev/null 2>&1
    echo $(($(total "$work/frame.1") + $(total "$work/frame.2")))
    rm -f "$work"/frame*
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "instructions to the first frame painted and flushed, offscreen:"
builtin=$(frame_instructions)
printf "  %-36s %8.2f M\n" "built-in start (miv)" "$(echo "$builtin / 1000000" | bc -l)"
for test in "$build/examples/plants.miv" "$build/examples/trees.miv" "$root/content/plants"; do
    count=$(frame_instructions "$test")
    printf "  %-36s %8.2f M  %+6.1f %%\n" "miv ${test#"$root/"}" \
        "$(echo "$count / 1000000" | bc -l)" "$(echo "($count - $builtin) * 100 / $builtin" | bc -l)"
done

# A set of 30 items with 28 pictures: the built-in set's pictures 1 to 28, items 29 and 30
# without one.
set_dir="$work/thirty"
mkdir -p "$set_dir/pictures"
{
    printf 'site_address = "example.org"\ntitle = "30 items"\ninstruction = ["Pair them."]\n'
    for n in $(seq 30); do
        printf '\n[[item]]\nleft = "Left %d"\nright = "Right %d"\n' "$n" "$n"
        if [ "$n" -le 28 ]; then
            printf 'picture = "pictures/%d.jpg"\nexplanation = ["Line of item %d."]\n' "$n" "$n"
            cp "$root/content/plants/pictures/$n.jpg" "$root/content/plants/pictures/$n@2x.jpg" \
                "$set_dir/pictures/"
        fi
    done
} >"$set_dir/content.toml"
"$build/miv" --pack "$set_dir" -o "$work/thirty.miv" | tail -n 1

echo "miv --check of 30 items with 28 pictures (hyperfine: mean and fastest of 50 runs, after 5"
echo "warm-up runs, no shell between runs; instructions):"
for test in "$set_dir" "$work/thirty.miv"; do
    hyperfine --shell=none --warmup 5 --runs 50 --export-json "$work/times.json" \
        "$build/miv --check $test" >/dev/null
    # The mean and the fastest run, in ms.
    times=$(python3 -c 'import json, sys
r = json.load(open(sys.argv[1]))["results"][0]
print(r["mean"] * 1000, r["min"] * 1000)' "$work/times.json")
    valgrind --tool=callgrind --callgrind-out-file="$work/check" "$build/miv" --check "$test" \
        >/dev/null 2>&1
    printf "  %-12s %7.2f ms  %7.2f ms  %7.2f M\n" "$(basename "$test")" $times \
        "$(echo "$(total "$work/check") / 1000000" | bc -l)"
    rm -f "$work/check" "$work/times.json"
done

# The launcher's part in a learner's start: it reads its command line and becomes the player
# (execv). `miv --version` is its whole start and no more, an upper bound of what it adds.
valgrind --tool=callgrind --callgrind-out-file="$work/launcher" "$build/miv" --version \
    >/dev/null 2>&1
printf "the launcher's own start (miv --version): %.2f M instructions\n" \
    "$(echo "$(total "$work/launcher") / 1000000" | bc -l)"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
