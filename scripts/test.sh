#!/usr/bin/env bash
# Installs what is missing, builds Quorlin and runs every test: unit, window
# (offscreen) and end-to-end (the real program under Xvfb and openbox).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing "${QUORLIN_PACKAGES[@]}" "${QUORLIN_TEST_PACKAGES[@]}"
configure_and_build "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)"
