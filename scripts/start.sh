#!/usr/bin/env bash
# Builds the program (installing what is missing) and starts it.
# Usage: scripts/start.sh [TEST]
# Without a test it plays the built-in one; with a set folder, a content.toml or a packed test
# (docs/content-sets.md) it opens that test, as `miv TEST` does.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/prepare.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
exec "$root/build/miv" "$@"
