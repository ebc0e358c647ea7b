#!/usr/bin/env bash
# Code health: the formatting of every source file against .clang-format, and
# clang-tidy (the checks in .clang-tidy) over every source file of the
# program, its tests and its benchmarks. Any finding fails the script.
#
#   scripts/lint.sh [build-dir]
#
# clang-tidy compiles each file as the build does, from compile_commands.json.
# Without an argument the script configures (but does not build) a directory
# of its own, with the benchmarks switched on so that every file is covered.
# A given build directory is used as it is; files it does not compile get the
# formatting check only, and are named.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

if (($# > 0)); then
    lint_build_dir="$1"
else
    lint_build_dir="${BUILD_DIR}-lint"
    configure "$lint_build_dir" -DQUORLIN_TESTS=ON -DQUORLIN_BENCHMARKS=ON
fi
source_dirs=(forms board about pictures app tests bench)
jobs="$(nproc)"
cd "$QUORLIN_ROOT"

mapfile -t sources < <(find "${source_dirs[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)

status=0

echo "clang-format: ${#sources[@]} files"
unformatted=()
for file in "${sources[@]}"; do
    clang-format --dry-run -Werror "$file" 2>/dev/null || unformatted+=("$file")
done
if ((${#unformatted[@]} > 0)); then
    clang-format --dry-run -Werror "${unformatted[@]}" 2>&1 | head -n 60 || true
    echo "clang-format: not formatted (fix with clang-format -i): ${unformatted[*]}"
    status=1
fi

database="$lint_build_dir/compile_commands.json"

# Our own translation units that the build compiles; moc and resource output
# in the build directory is not ours.
mapfile -t compiled < <(grep -o '"file": *"[^"]*"' "$database" | sed 's/.*"\([^"]*\)"$/\1/' | sort -u)
units=()
skipped=()
for file in "${sources[@]}"; do
    [[ "$file" == *.cpp ]] || continue
    if printf '%s\n' "${compiled[@]}" | grep -qxF "$QUORLIN_ROOT/$file"; then
        units+=("$file")
    else
        skipped+=("$file")
    fi
done
if ((${#skipped[@]} > 0)); then
    echo "clang-tidy: not compiled in $lint_build_dir, skipped: ${skipped[*]}"
fi

# Largest first, so that no long file starts last and runs on alone.
mapfile -t units < <(stat -c '%s %n' "${units[@]}" | sort -rn | cut -d' ' -f2-)
echo "clang-tidy: ${#units[@]} files, $jobs at a time"
# Headers of the source tree only: generated headers in the build directory
# also sit under a folder named tests/ or forms/.
header_filter="^$QUORLIN_ROOT/($(
    IFS='|'
    echo "${source_dirs[*]}"
))/"
if ! printf '%s\n' "${units[@]}" |
    xargs -P "$jobs" -n 1 clang-tidy --quiet -p "$lint_build_dir" \
        --header-filter="$header_filter" --warnings-as-errors='*' \
        2> >(grep -v -E '^[0-9]+ (warnings?|errors?) (generated|treated as errors)\.$' >&2); then
    echo "clang-tidy: findings above"
    status=1
fi

if ((status == 0)); then
    echo "lint: clean"
fi
exit "$status"
