#!/usr/bin/env bash
# Start-up benchmark: time from launch until the main menu is on screen, against a
# bare Qt program that shows an empty QMdiArea window, both timed in the same run.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (goal: ratio at most 1.5)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/bench/wholeruns.sh"
RUNS="${2:-10}"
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
report_ratio "bare QMdiArea window" "$bare" "kestrova menu" "$program" 1.5
