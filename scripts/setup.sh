#!/usr/bin/env bash
# Installs the Debian packages Quorlin needs that are missing, then configures
# and builds. Sourced by run.sh and test.sh; BUILD_DIR names the build.
set -euo pipefail

QUORLIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$QUORLIN_ROOT/build}"
# The one generator the scripts configure with.
QUORLIN_GENERATOR=Ninja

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

# How run.sh and test.sh configure the build folder they share.
RUN_OPTIONS=(-DCMAKE_BUILD_TYPE=Release)
TEST_OPTIONS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORLIN_TESTS=ON)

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

# configure DIR [OPTION...]: configures the build in DIR. Each of the
# project's options is set every time, off unless OPTION turns it on, so that
# nothing an earlier configure left in DIR's cache carries over: run.sh
# switches the tests off, and test.sh must not inherit that.
configure() {
    local build_dir="$1"
    shift
    forget_foreign_cache "$build_dir"
    cmake -S "$QUORLIN_ROOT" -B "$build_dir" -G "$QUORLIN_GENERATOR" \
        -DQUORLIN_TESTS=OFF -DQUORLIN_SANITIZE=OFF -DQUORLIN_BENCHMARKS=OFF "$@" >/dev/null
}

configure_and_build() {
    configure "$@"
    cmake --build "$1" --parallel "$(nproc)"
}

# A build folder configured from another copy of the source, or for another
# generator, cannot be configured again in place: CMake stops with an error.
# Such a cache is forgotten (the build starts afresh in the same folder).
forget_foreign_cache() {
    local cache="$1/CMakeCache.txt"
    [[ -f "$cache" ]] || return 0
    local source generator
    source="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")"
    generator="$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$cache")"
    # The same folder by another path (a link) is the same source.
    if [[ ! "$source" -ef "$QUORLIN_ROOT" || "$generator" != "$QUORLIN_GENERATOR" ]]; then
        echo "Starting $1 afresh: it was configured for ${source:-another source} with ${generator:-another generator}"
        rm -rf "$cache" "$1/CMakeFiles"
    fi
}
