#!/usr/bin/env bash
# Installs what is missing, builds Quorlin and runs every test: unit, window
# (offscreen) and end-to-end (the real program under Xvfb and openbox); then
# the offscreen tests again in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the code-health checks. Every stage runs
# even when an earlier one fails; the script fails if any did.
# Started with sh instead of bash, it carries on under bash.
[ -n "${BASH_VERSION:-}" ] || exec bash "$0" "$@"
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

SANITIZE_BUILD_DIR="${SANITIZE_BUILD_DIR:-${BUILD_DIR}-asan}"

failed=()
stage() {
    local name="$1"
    shift
    local started=$SECONDS
    local status
    echo "=== $name"
    # In a subshell of its own so that -e still stops the stage at its first
    # failing command (it would be ignored inside an if).
    set +e
    (
        set -e
        "$@"
    )
    status=$?
    set -e
    if ((status == 0)); then
        echo "=== $name: passed ($((SECONDS - started)) s)"
    else
        echo "=== $name: FAILED ($((SECONDS - started)) s)"
        failed+=("$name")
    fi
}

install_missing "${QUORLIN_PACKAGES[@]}" "${QUORLIN_TEST_PACKAGES[@]}"

stage "build" configure_and_build "$BUILD_DIR" "${TEST_OPTIONS[@]}"
# A build without tests must fail here, not pass with none run.
stage "tests" ctest --test-dir "$BUILD_DIR" --output-on-failure --no-tests=error --parallel "$(nproc)"

# The end-to-end test drives the real program under a real X server; the
# sanitizers' part of it is the same code the offscreen tests already run.
# The build-folder test runs no program code.
stage "sanitizer build" configure_and_build "$SANITIZE_BUILD_DIR" \
    "${TEST_OPTIONS[@]}" -DQUORLIN_SANITIZE=ON
stage "sanitizer tests" ctest --test-dir "$SANITIZE_BUILD_DIR" -E '^(e2e|build_folder)$' --output-on-failure \
    --no-tests=error --parallel "$(nproc)"

stage "lint" "$QUORLIN_ROOT/scripts/lint.sh"

if ((${#failed[@]} > 0)); then
    echo "Failed: ${failed[*]}"
    exit 1
fi
echo "All passed in $SECONDS s"
