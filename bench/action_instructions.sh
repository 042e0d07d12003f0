#!/usr/bin/env bash
# The instructions of each learner action, alone and with its repaint, counted by callgrind: a
# measure that a busy or shared machine does not disturb. Runs actions_bench under callgrind,
# which counts only the timed actions, and prints the instructions per action of each benchmark.
# Usage: bench/action_instructions.sh [ACTIONS_BENCH] [BENCHMARK_FILTER]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-$root/build-bench/bench/actions_bench}
filter=${2:-.}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$dir/counts" \
    "$program" --benchmark_filter="$filter" --benchmark_min_time=0.3 >/dev/null 2>&1
# Google Benchmark runs each benchmark with more and more runs; the longest run of each counts.
echo "instructions per action (repaint:0 handler and view updates, repaint:1 with the repaint)"
for dump in "$dir"/counts.*; do
    awk '/^desc: Trigger: Client Request: / { name = $5; runs = $6 }
         /^summary:/ { count = $2 }
         END { if (runs > 0) print name, runs, count }' "$dump"
done | sort -k1,1 -k2,2n | awk '{ last[$1] = $0 } END { for (n in last) print last[n] }' | sort |
    awk '{ printf "  %-28s %6.2f M  (%d runs)\n", $1, $3 / $2 / 1e6, $2 }'
