#!/usr/bin/env bash
# Builds a release build with the benchmarks and prints Quorlin's speed and
# memory figures in one run:
#   1. start-up under Xvfb and openbox against a bare Qt window of the same
#      size (bench/reference_main.cpp): time to the first painted frame and
#      resident memory one second later, the two programs run in turns;
#   2. the Google Benchmark figures (bench/*_bench.cpp) on Qt's offscreen
#      platform.
#
# Usage: scripts/bench.sh
#   PAIRS (default 20) and WARMUPS (default 3) set the number of start-ups;
#   REPETITIONS (default 5) the Google Benchmark repetitions.
# Started with sh instead of bash, it carries on under bash.
[ -n "${BASH_VERSION:-}" ] || exec bash "$0" "$@"
set -euo pipefail
QUORLIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$QUORLIN_ROOT/build-bench}"
source "$QUORLIN_ROOT/scripts/setup.sh"

PAIRS="${PAIRS:-20}"
WARMUPS="${WARMUPS:-3}"
REPETITIONS="${REPETITIONS:-5}"

install_missing "${QUORLIN_PACKAGES[@]}" libx11-dev xvfb xauth openbox x11-utils wmctrl
configure_and_build "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DQUORLIN_BENCHMARKS=ON >/dev/null
BENCH="$BUILD_DIR/bench"

WORK="$(mktemp -d)"
PIDS=()
cleanup() {
    local index
    for ((index = ${#PIDS[@]} - 1; index >= 0; index--)); do
        kill "${PIDS[index]}" 2>/dev/null || true
        wait "${PIDS[index]}" 2>/dev/null || true
    done
    rm -rf "$WORK"
}
trap cleanup EXIT

echo "Machine: $(nproc) x $(grep -m1 '^model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'),"\
    "$(awk '/MemTotal/ {printf "%.0f GiB", $2 / 1048576}' /proc/meminfo); $(date -u '+%Y-%m-%d %H:%M UTC');"\
    "load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "Qt $(qtpaths6 --qt-version 2>/dev/null || echo '?'), build: $BUILD_DIR (Release)"
echo

# --- 1. Start-up against the floor ---------------------------------------

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
PIDS+=($!)
for _ in $(seq 100); do
    [[ -s "$WORK/display" ]] && break
    sleep 0.05
done
[[ -s "$WORK/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$WORK/display")"
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do
    wmctrl -m >/dev/null 2>&1 && break
    sleep 0.05
done
wmctrl -m >/dev/null 2>&1 || { echo "openbox did not start" >&2; exit 1; }

# The colours each program's first frame shows at the watched points, drawn
# offscreen by the same code; the start-up timer waits for them on screen.
mapfile -t quorlin_probes < <(QT_QPA_PLATFORM=offscreen "$BENCH/quorlin_frame_probe" quorlin 2>/dev/null)
mapfile -t reference_probes < <(QT_QPA_PLATFORM=offscreen "$BENCH/quorlin_frame_probe" reference 2>/dev/null)
if ((${#quorlin_probes[@]} == 0 || ${#reference_probes[@]} == 0)); then
    echo "quorlin_frame_probe gave no colours" >&2
    exit 1
fi

# Both programs start with Qt's own choice of platform, as a user starts them.
unset QT_QPA_PLATFORM
# One start-up: paint_ms map_ms rss_kib anon_kib file_kib threads cpu_ms.
start_up() {
    local title="$1" program="$2"
    shift 2
    local figures
    figures="$("$BENCH/quorlin_first_frame" "$title" "$@" -- "$program" 2>>"$WORK/programs.log")" || {
        echo "start-up of $program failed; its output:" >&2
        tail -n 20 "$WORK/programs.log" >&2
        exit 1
    }
    echo "$figures"
}
start_quorlin() {
    start_up Quorlin "$BUILD_DIR/quorlin" "${quorlin_probes[@]}"
}
start_reference() {
    start_up Reference "$BENCH/quorlin_reference" "${reference_probes[@]}"
}

for _ in $(seq "$WARMUPS"); do
    start_quorlin >/dev/null
    start_reference >/dev/null
done
# One line per pair, Quorlin's figures first.
for _ in $(seq "$PAIRS"); do
    quorlin="$(start_quorlin)"
    reference="$(start_reference)"
    echo "$quorlin $reference"
done >"$WORK/pairs"

awk -v warmups="$WARMUPS" '
    function median(values, count,    sorted, i, j, t) {
        for (i = 1; i <= count; i++) sorted[i] = values[i]
        for (i = 2; i <= count; i++)
            for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
                t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
            }
        return count % 2 ? sorted[(count + 1) / 2] : (sorted[count / 2] + sorted[count / 2 + 1]) / 2
    }
    function row(name, first,    i) {
        for (i = 1; i <= n; i++) {
            split(lines[i], f, " ")
            paint[i] = f[first]; mapped[i] = f[first + 1]; rss[i] = f[first + 2]
            anon[i] = f[first + 3]; file[i] = f[first + 4]; threads[i] = f[first + 5]; cpu[i] = f[first + 6]
        }
        printf "  %-27s %8.1f ms %8.1f ms %8.1f ms %8.1f MB %8.1f MB %8.1f MB %6d\n", name,
            median(paint, n), median(mapped, n), median(cpu, n), median(rss, n) * mb,
            median(anon, n) * mb, median(file, n) * mb, median(threads, n)
    }
    {
        n++
        lines[n] = $0
        ratio[n] = $1 / $8
        cpuRatio[n] = $7 / $14
        difference[n] = $3 - $10
    }
    END {
        mb = 1024 / 1e6
        printf "Start-up under Xvfb and openbox: %d pairs in turns after %d warm-ups, medians.\n", n, warmups
        printf "First frame: from fork until the window is mapped and shows its first painted pixels.\n"
        printf "Processor time: all threads, up to the first frame. Memory: one second after it.\n"
        printf "  %-27s %11s %11s %11s %11s %11s %11s %6s\n", "", "first frame", "mapped", "processor",
            "resident", "anonymous", "file-backed", "threads"
        row("Quorlin", 1)
        row("bare Qt window (reference)", 8)
        printf "  Start-up ratio Quorlin / reference (median of the pairs): %.2f, target at most 1.00\n", median(ratio, n)
        printf "  Processor-time ratio (median of the pairs):               %.2f\n", median(cpuRatio, n)
        printf "  Resident memory Quorlin minus reference (median):         %+.1f MB, target at most +4 MB\n", median(difference, n) * mb
    }' "$WORK/pairs"
echo

# --- 2. Google Benchmark ---------------------------------------------------

echo "Google Benchmark, offscreen, medians of $REPETITIONS repetitions:"
QT_QPA_PLATFORM=offscreen "$BENCH/quorlin_bench" --benchmark_repetitions="$REPETITIONS" \
    --benchmark_display_aggregates_only=true 2>/dev/null |
    grep -E '^(Benchmark|-+$)|_median ' | sed 's/_median / /'
echo "Target: one fill with its repaint under 1 ms. The pictures are drawn when the program is built."
