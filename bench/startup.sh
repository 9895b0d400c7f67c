#!/usr/bin/env bash
# Start-up benchmark: time from launch until the main menu is painted, against a bare Qt
# program that paints an empty QMdiArea window of the container's size (zoom 1), the two
# timed in turns in the same run.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (goal: ratio at most 1.3)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/bench/wholeruns.sh"
RUNS="${2:-21}"
BARE="$BUILD_DIR/bench/bare_mdi_window"
require_built "$PROGRAM" "$BARE"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$BUILD_DIR" "$RUNS"
fi

HOME_DIR="$(mktemp -d)"
trap 'rm -rf "$HOME_DIR"' EXIT
printf '"$",0,"Benchmark User"\r\n' > "$HOME_DIR/Personal.ksp"
MENU=("$PROGRAM" --home "$HOME_DIR" --zoom 1 --quit-after-show)

# One warm-up start of each, so that both read the libraries from the cache.
time_once "$BARE" >/dev/null
time_once "${MENU[@]}" >/dev/null

BARE_WINDOW=("$BARE")
{ read -r bare; read -r program; } < <(paired_medians "$RUNS" time_once BARE_WINDOW MENU)
report_ratio "bare QMdiArea window" "$bare" "kestrova menu" "$program" 1.3
