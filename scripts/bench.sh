#!/usr/bin/env bash
# Builds the benchmarks in Release (installing what is missing) and runs them: first the start-up
# benchmark (the main window against a bare Qt window, offscreen and under an Xvfb server of its
# own, then under callgrind), then the learner-action benchmarks, timed and then counted in
# instructions by callgrind, and last opening a test file (bench/test_file_bench.sh).
# startup_bench's headline is the first frame painted and flushed (time and instructions, B/A
# against the bare window, B/C against the same frame drawn plainly with stock widgets). Arguments go to startup_bench,
# e.g. scripts/bench.sh --pairs 40 --memory. Run it on a quiet machine: it prints the load
# average before and after, and the figures to trust on a busy one are the instruction counts.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
MIV_EXTRA_PACKAGES="libbenchmark-dev valgrind xvfb hyperfine" \
    "$root/scripts/prepare.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DBUILD_BENCH=ON --target startup_bench --target actions_bench \
    --target test_files
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
"$root/build-bench/bench/startup_bench" "$@"
echo
# Five runs of each action; the medians are the figures to compare (the machine may be shared).
"$root/build-bench/bench/actions_bench" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true
echo
"$root/bench/action_instructions.sh" "$root/build-bench/bench/actions_bench"
echo
# Opening a test file against the built-in start, and --check of a large set.
"$root/bench/test_file_bench.sh" "$root/build-bench"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
