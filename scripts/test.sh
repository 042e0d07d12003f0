#!/usr/bin/env bash
# Builds and runs every test (installing what is missing): the core suite under valgrind
# memcheck in a plain build, lintian on the Debian package of a Release build, every suite with
# AddressSanitizer and UndefinedBehaviorSanitizer, one CTest entry a test case, the picture and
# icon tools compiled beside them, then the checks that hold for any content set played on the
# second set examples/trees, opened at run time, and a minute of the test reader's fuzz target (its regression
# inputs first). Under CI, warnings are errors. For a quick run in an existing build:
# cd build-test && ctest -L quick. A selection that matches no test fails.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
werror=OFF
[ -n "${CI:-}" ] && werror=ON

"$root/scripts/prepare.sh" --tests "$root/build-memcheck" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMEMCHECK=ON -DWERROR="$werror" --target core_tests
(cd "$root/build-memcheck" && ctest --output-on-failure --no-tests=error -R core_memcheck)

# The Debian package as released: the program alone in Release, packed by CPack, then lintian.
"$root/scripts/prepare.sh" --tests "$root/build-package" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DWERROR="$werror"
"$root/tests/desktop/lint_package.sh" "$root/build-package"

"$root/scripts/prepare.sh" --tests "$root/build-test" -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON \
    -DWERROR="$werror" -DBUILD_TOOLS=ON
cd "$root/build-test"
ctest --output-on-failure --no-tests=error --parallel "$(nproc)"

# A second content set, examples/trees, opened at run time as a teacher's test is: the core checks
# that hold for any set (the label any_set, tests/core/CMakeLists.txt) play it, one end-to-end run
# among them (all pairs right gives 100 %); no build of its own.
MIV_TEST_SET="$root/examples/trees" ctest --output-on-failure --no-tests=error \
    --parallel "$(nproc)" -L any_set

# The test reader's fuzz target, a minute (scripts/fuzz.sh SECONDS runs it for longer).
"$root/scripts/fuzz.sh" 60
