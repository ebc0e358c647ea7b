#!/usr/bin/env bash
# Installs the Debian packages Quorlin needs that are missing, then configures
# and builds. Sourced by run.sh and test.sh; BUILD_DIR names the build.
set -euo pipefail

QUORLIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$QUORLIN_ROOT/build}"

# Building, the embedded fonts, and (for the tests) a real X server, window
# manager and the tools that drive it.
QUORLIN_PACKAGES=(
    cmake ninja-build g++ qt6-base-dev libgtest-dev libbenchmark-dev libx11-dev libfontconfig-dev
    fonts-liberation2 fonts-comic-neue
)
QUORLIN_TEST_PACKAGES=(
    xvfb xauth openbox xdotool wmctrl x11-utils imagemagick strace
    clang-format clang-tidy
)

install_missing() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if ((${#missing[@]} == 0)); then
        return
    fi
    echo "Installing: ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
    if ((EUID != 0)); then
        apt=(sudo "${apt[@]}")
    fi
    "${apt[@]}" update -qq
    "${apt[@]}" install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

configure_and_build() {
    local build_dir="$1"
    shift
    cmake -S "$QUORLIN_ROOT" -B "$build_dir" -G Ninja "$@" >/dev/null
    cmake --build "$build_dir" --parallel "$(nproc)"
}
