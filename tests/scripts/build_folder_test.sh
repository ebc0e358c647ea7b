#!/usr/bin/env bash
# scripts/run.sh and scripts/test.sh configure one build folder. Whatever an
# earlier run, or a configure by hand, left in it, the tests' configure must
# give a build with every test in it: a cache that says "no tests" must not
# let the tests stage pass with none run.
set -euo pipefail
# shellcheck source=../../scripts/setup.sh
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../../scripts/setup.sh"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

# expect_tests CASE DIR: the tests' configure of DIR succeeds and its build
# holds the tests.
expect_tests() {
    local name="$1" dir="$2" listed
    if ! configure "$dir" "${TEST_OPTIONS[@]}" 2>"$work/err"; then
        echo "FAIL $name: the tests' configure failed:"
        sed 's/^/    /' "$work/err"
        failed=$((failed + 1))
        return
    fi
    listed="$(ctest --test-dir "$dir" -N 2>/dev/null)"
    if [[ "$listed" =~ Test\ +#[0-9]+:\ forms_test ]]; then
        echo "ok   $name"
        passed=$((passed + 1))
    else
        echo "FAIL $name: the build holds no tests"
        failed=$((failed + 1))
    fi
}

# run.sh's configure first: tests off in the cache.
configure "$work/after-run" "${RUN_OPTIONS[@]}"
expect_tests "after run.sh" "$work/after-run"

# Configured by hand with another generator (one that the set-up installs),
# tests off.
cmake -S "$QUORLIN_ROOT" -B "$work/by-hand" -G "Ninja Multi-Config" -DQUORLIN_TESTS=OFF >/dev/null
expect_tests "configured by hand with another generator" "$work/by-hand"

# Configured from another copy of the source, since moved or removed.
configure "$work/moved" "${RUN_OPTIONS[@]}"
sed -i "s|^CMAKE_HOME_DIRECTORY:INTERNAL=.*|CMAKE_HOME_DIRECTORY:INTERNAL=$work/gone|" \
    "$work/moved/CMakeCache.txt"
expect_tests "configured from another copy of the source" "$work/moved"

echo "build folder: $passed passed, $failed failed"
((failed == 0))
