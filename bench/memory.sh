#!/usr/bin/env bash
# Memory benchmark: the peak resident memory of `kestrova` showing the largest schedule
# (weekly payments over 40 years with dates, every payment, 1,939 rows, opened from a
# mortgage file) until its window is painted, against the bare QMdiArea window of the
# start-up benchmark, the two measured in turns in the same run.
# Usage: bench/memory.sh [BUILD_DIR] [RUNS]   (goal: ratio at most 1.4)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/bench/wholeruns.sh"
RUNS="${2:-11}"
BARE="$BUILD_DIR/bench/bare_mdi_window"
require_built "$PROGRAM" "$BARE" "$BUILD_DIR/bench/peak_memory"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$BUILD_DIR" "$RUNS"
fi

HOME_DIR="$(mktemp -d)"
trap 'rm -rf "$HOME_DIR"' EXIT
printf '"$",0,"Benchmark User"\r\n' > "$HOME_DIR/Personal.ksp"
SCHEDULE="$HOME_DIR/Largest.UMD"
"$PROGRAM" mortgage --all --frequency 1week --term 40 --dates 2026-01-15 --save "$SCHEDULE"
SHOWN=("$PROGRAM" --home "$HOME_DIR" --zoom 1 --quit-after-show "$SCHEDULE")

BARE_WINDOW=("$BARE")
{ read -r bare; read -r program; } < <(paired_medians "$RUNS" peak_kb BARE_WINDOW SHOWN)
report_ratio "bare QMdiArea window" "$bare" "kestrova, largest schedule shown" "$program" 1.4 MiB
