#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer (installing what is
# missing) and runs them all. Under CI, warnings are errors.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
werror=OFF
[ -n "${CI:-}" ] && werror=ON
"$root/scripts/prepare.sh" "$root/build-test" -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON \
    -DWERROR="$werror"
(cd "$root/build-test" && ctest --output-on-failure)

# The core suite once more under valgrind memcheck, in a build without sanitizers.
"$root/scripts/prepare.sh" "$root/build-memcheck" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMEMCHECK=ON -DWERROR="$werror" --target core_tests
cd "$root/build-memcheck"
ctest --output-on-failure -R core_memcheck
