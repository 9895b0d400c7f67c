#!/usr/bin/env bash
# Start-up benchmark: time from launch until the main menu is on screen, against a
# bare Qt program that shows an empty QMdiArea window, both timed in the same run.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (goal: ratio at most 1.5)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${1:-${KESTROVA_BUILD_DIR:-}}"
if [ -z "$BUILD_DIR" ]; then
    for candidate in "$ROOT/build/release" "$ROOT/build"; do
        [ -x "$candidate/app/kestrova" ] && BUILD_DIR="$candidate" && break
    done
fi
RUNS="${2:-10}"
PROGRAM="$BUILD_DIR/app/kestrova"
BARE="$BUILD_DIR/bench/bare_mdi_window"
for exe in "$PROGRAM" "$BARE"; do
    [ -x "$exe" ] || { echo "startup.sh: $exe not built (build with the tests on)" >&2; exit 2; }
done

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$BUILD_DIR" "$RUNS"
fi

HOME_DIR="$(mktemp -d)"
trap 'rm -rf "$HOME_DIR"' EXIT
printf '"$",0,"Benchmark User"\r\n' > "$HOME_DIR/Personal.ksp"

# Milliseconds one start of the given command takes (it ends itself once painted).
time_once() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One warm-up start of each, so that both read the libraries from the cache.
time_once "$BARE" >/dev/null
time_once "$PROGRAM" --home "$HOME_DIR" --quit-after-show >/dev/null

bare_times=()
program_times=()
for _ in $(seq "$RUNS"); do
    bare_times+=("$(time_once "$BARE")")
    program_times+=("$(time_once "$PROGRAM" --home "$HOME_DIR" --quit-after-show)")
done

bare=$(printf '%s\n' "${bare_times[@]}" | median)
program=$(printf '%s\n' "${program_times[@]}" | median)
echo "bare QMdiArea window: ${bare_times[*]} ms (median $bare)"
echo "kestrova menu:        ${program_times[*]} ms (median $program)"
awk -v p="$program" -v b="$bare" 'BEGIN { printf "ratio: %.2f (goal: at most 1.5)\n", (b > 0 ? p / b : 0) }'
