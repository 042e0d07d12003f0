#!/usr/bin/env bash
# Installs what the build needs and is missing (Debian/Ubuntu), then configures and builds.
# Usage: scripts/prepare.sh [--tests] BUILD_DIR [cmake arguments...] [--target TARGET]
# --tests also installs what the test suites and the tools need.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
usage="Usage: scripts/prepare.sh [--tests] BUILD_DIR [cmake arguments...] [--target TARGET]"
packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev fonts-liberation2
    # The archive module: libzip for packed tests; the test reader: ICU for the texts' normal form.
    libzip-dev libicu-dev
    # msgfmt compiles the messages' Bulgarian catalogue (po/).
    gettext
    # The few Wayland requests the program sends itself (src/qt/widgets/wayland_shell.cpp): the
    # client library and wayland-scanner, the protocols' XML, Qt's platform native interface.
    libwayland-dev wayland-protocols qt6-base-private-dev)
if [ "${1:-}" = --tests ]; then
    # The test suites, the package checks, and the picture and icon tools the test build compiles.
    packages+=(googletest libgtest-dev valgrind desktop-file-utils appstream lintian dpkg-dev
        qt6-svg-dev qt6-translations-l10n
        locales-all  # bg_BG.UTF-8, under which the tests read the Bulgarian messages
        xvfb xfwm4 dbus-daemon at-spi2-core x11-utils  # the desktop session of tests/session
        xdotool  # the keys the session tests type on its X server
        xdg-utils shared-mime-info libglib2.0-bin  # a test file opened as a file manager opens it
        weston qt6-wayland  # the session tests under the weston compositor, with Qt on Wayland
        libgl1-mesa-dri libegl-mesa0  # Mesa's software OpenGL for weston's default gl renderer
        mutter sway  # the session tests under GNOME's compositor and under sway
        orca speech-dispatcher  # the screen reader the session tests listen to
        clang-14 libclang-rt-14-dev)  # the test reader's fuzz target (scripts/fuzz.sh)
    shift
fi
if (($# == 0)); then
    echo "$usage" >&2
    exit 2
fi
build_dir=$1
shift
cmake_args=()
build_args=()
while (($#)); do
    if [ "$1" = --target ]; then
        build_args+=(--target "$2")
        shift 2
    else
        cmake_args+=("$1")
        shift
    fi
done

# A caller may ask for more packages, e.g. MIV_EXTRA_PACKAGES="xvfb xdotool".
read -ra extra_packages <<<"${MIV_EXTRA_PACKAGES:-}"
packages+=("${extra_packages[@]}")
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if ((${#missing[@]})); then
    if ! command -v apt-get >/dev/null; then
        echo "Please install: ${missing[*]}" >&2
        exit 1
    fi
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi

cmake -S "$root" -B "$build_dir" "${cmake_args[@]}"
cmake --build "$build_dir" --parallel "$(nproc)" "${build_args[@]}"
