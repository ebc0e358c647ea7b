#!/usr/bin/env bash
# Installs what is missing, builds Quorlin and starts it.
# Started with sh instead of bash, it carries on under bash.
[ -n "${BASH_VERSION:-}" ] || exec bash "$0" "$@"
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing "${QUORLIN_PACKAGES[@]}"
configure_and_build "$BUILD_DIR" "${RUN_OPTIONS[@]}"
exec "$BUILD_DIR/quorlin"
