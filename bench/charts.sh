#!/usr/bin/env bash
# Chart benchmark: `kestrova savings --chart` of the 25-year table, in two and in three
# dimensions, each a whole process writing its PNG, against two yardsticks:
# `kestrova --version`, which starts the program and loads no library of Qt Gui, and a
# bare Qt Gui program (bench/bare_gui_chart.cpp) that starts a QGuiApplication on the
# offscreen platform, paints the same bars and texts into a picture of the same size and
# saves it with QImage::save, flat or in three dimensions. The five run in turns, one of
# each a round, in one run; the medians give the four ratios.
# Usage: bench/charts.sh [BUILD_DIR] [RUNS]   (goal: each ratio at most 1.5)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/bench/wholeruns.sh"
RUNS="${2:-31}"
GOAL=1.5
BARE="$BUILD_DIR/bench/bare_gui_chart"
require_built "$PROGRAM" "$BARE"

OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT
FLAT=(savings --chart "$OUT/flat.png" --color)
DEEP=(savings --chart "$OUT/deep.png" --color --3d)
BARE_FLAT=("$OUT/bare-flat.png")
BARE_DEEP=("$OUT/bare-deep.png" --3d)

# The charts must be drawn before their time means anything.
drawn() {
    "$@" || { echo "charts.sh: $* failed" >&2; exit 1; }
    local picture
    for picture in "$OUT"/*.png; do
        [ "$(head -c 4 "$picture" | tail -c 3)" = PNG ] ||
            { echo "charts.sh: $* wrote no PNG" >&2; exit 1; }
    done
    rm -f "$OUT"/*.png
}
drawn "$PROGRAM" "${FLAT[@]}"
drawn "$PROGRAM" "${DEEP[@]}"
drawn "$BARE" "${BARE_FLAT[@]}"
drawn "$BARE" "${BARE_DEEP[@]}"

# A warm-up run of each, so that all find the libraries in the cache.
time_once "$PROGRAM" --version >/dev/null
time_once "$PROGRAM" "${FLAT[@]}" >/dev/null
time_once "$PROGRAM" "${DEEP[@]}" >/dev/null
time_once "$BARE" "${BARE_FLAT[@]}" >/dev/null
time_once "$BARE" "${BARE_DEEP[@]}" >/dev/null

version_times=()
flat_times=()
deep_times=()
bare_flat_times=()
bare_deep_times=()
for _ in $(seq "$RUNS"); do
    version_times+=("$(time_once "$PROGRAM" --version)")
    flat_times+=("$(time_once "$PROGRAM" "${FLAT[@]}")")
    deep_times+=("$(time_once "$PROGRAM" "${DEEP[@]}")")
    bare_flat_times+=("$(time_once "$BARE" "${BARE_FLAT[@]}")")
    bare_deep_times+=("$(time_once "$BARE" "${BARE_DEEP[@]}")")
done

version=$(printf '%s\n' "${version_times[@]}" | median)
flat=$(printf '%s\n' "${flat_times[@]}" | median)
deep=$(printf '%s\n' "${deep_times[@]}" | median)
bare_flat=$(printf '%s\n' "${bare_flat_times[@]}" | median)
bare_deep=$(printf '%s\n' "${bare_deep_times[@]}" | median)
# Exit 1 when any ratio misses the goal.
status=0
report_ratio "kestrova --version" "$version" "kestrova savings --chart (2D)" "$flat" "$GOAL" ||
    status=1
report_ratio "kestrova --version" "$version" "kestrova savings --chart --3d" "$deep" "$GOAL" ||
    status=1
report_ratio "bare Qt Gui chart (2D)" "$bare_flat" "kestrova savings --chart (2D)" "$flat" \
    "$GOAL" || status=1
report_ratio "bare Qt Gui chart --3d" "$bare_deep" "kestrova savings --chart --3d" "$deep" \
    "$GOAL" || status=1
exit $status
