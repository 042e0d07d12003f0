#!/usr/bin/env bash
# Builds and runs every test (installing what is missing): the core suite under valgrind
# memcheck in a plain build, then every suite with AddressSanitizer and UndefinedBehaviorSanitizer,
# one CTest entry a test case, the picture and icon tools compiled beside them. Under CI, warnings
# are errors. For a quick run in an existing build: cd build-test && ctest -LE long
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
werror=OFF
[ -n "${CI:-}" ] && werror=ON

"$root/scripts/prepare.sh" --tests "$root/build-memcheck" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMEMCHECK=ON -DWERROR="$werror" --target core_tests
(cd "$root/build-memcheck" && ctest --output-on-failure -R core_memcheck)

"$root/scripts/prepare.sh" --tests "$root/build-test" -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON \
    -DWERROR="$werror" -DBUILD_TOOLS=ON
cd "$root/build-test"
ctest --output-on-failure --parallel "$(nproc)"
