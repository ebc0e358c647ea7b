#!/usr/bin/env bash
# Installs what is missing, builds Quorlin and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing "${QUORLIN_PACKAGES[@]}"
configure_and_build "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DQUORLIN_TESTS=OFF
exec "$BUILD_DIR/quorlin"
