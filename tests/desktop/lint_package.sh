#!/usr/bin/env bash
# Packs a build tree into the Debian package with CPack and checks the package with lintian: any
# error or warning fails (info tags are shown with their explanations, and do not fail).
# Usage: tests/desktop/lint_package.sh BUILD_DIR   (a Release build, as the package is released)
set -euo pipefail
cd "$1"
rm -f ./*.deb
cpack -G DEB
packages=(./*.deb)
# Lintian says "running with root privileges is not recommended" under CI, which runs as root.
lintian --fail-on error,warning --info --display-info "${packages[@]}"
echo "lintian: no error, no warning in ${packages[*]}"
