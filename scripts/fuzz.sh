#!/usr/bin/env bash
# Builds the fuzz targets (libFuzzer with clang-14, AddressSanitizer and UndefinedBehaviorSanitizer;
# tests/fuzz) in build-fuzz and runs each for SECONDS (default 60): the test reader on the seed
# corpus, the regression inputs of tests/fuzz/regressions and the corpus it grew before, then the
# GIFT and the Moodle XML readers on tests/fuzz/exchange_seeds and their own grown corpora, and the
# result record's reader on tests/fuzz/record_seeds and its own.
# An input that fails is written to build-fuzz/fuzz-artifacts/ and the script fails; copy it into
# tests/fuzz/regressions/ with the mend. For hours: scripts/fuzz.sh 7200
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
build="$root/build-fuzz"
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target content_reader_fuzz gift_fuzz moodle_xml_fuzz \
    record_fuzz
mkdir -p "$build/fuzz-corpus" "$build/fuzz-artifacts" "$build/gift-corpus" "$build/xml-corpus" \
    "$build/record-corpus"
"$build/tests/fuzz/content_reader_fuzz" -max_len=100000 -timeout=10 -rss_limit_mb=2048 \
    -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/" \
    "$build/fuzz-corpus" "$build/tests/fuzz/seeds" "$root/tests/fuzz/regressions"
for target in gift xml; do
    name=$([ "$target" = gift ] && echo gift_fuzz || echo moodle_xml_fuzz)
    "$build/tests/fuzz/$name" -max_len=200000 -timeout=10 -rss_limit_mb=2048 \
        -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/" \
        "$build/$target-corpus" "$root/tests/fuzz/exchange_seeds/$target"
done
# A record is at most 256 kB; longer inputs are refused before parsing.
"$build/tests/fuzz/record_fuzz" -max_len=300000 -timeout=10 -rss_limit_mb=2048 \
    -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/" \
    "$build/record-corpus" "$root/tests/fuzz/record_seeds"
