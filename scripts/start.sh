#!/usr/bin/env bash
# Builds the program (installing what is missing) and starts it.
# Usage: scripts/start.sh [SET_FOLDER]
# With a content set folder (docs/content-sets.md) it builds that set's program in build-SET and
# starts it; without, the built-in set's program in build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if (($# == 0)); then
    "$root/scripts/prepare.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    exec "$root/build/miv"
fi
set_dir=$(cd "$1" && pwd)
build="$root/build-$(basename "$set_dir")"
"$root/scripts/prepare.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DMIV_CONTENT_SET="$set_dir"
# The program takes its name from the set's [program] table.
program=$(sed -n 's/^set(MIV_SET_PROGRAM \[\[\(.*\)\]\])$/\1/p' "$build/content_set/content_set.cmake")
exec "$build/$program"
