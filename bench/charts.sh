#!/usr/bin/env bash
# Chart benchmark: `kestrova savings --chart` of the 25-year table, in two and in three
# dimensions, each a whole process writing its PNG, against `kestrova --version`, which
# loads the same libraries and does nothing else. The three run in turns, one of each a
# round, in one run; the medians give the two ratios.
# Usage: bench/charts.sh [BUILD_DIR] [RUNS]   (goal: each ratio at most 1.5)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/bench/wholeruns.sh"
RUNS="${2:-31}"
GOAL=1.5
[ -x "$PROGRAM" ] || { echo "charts.sh: $PROGRAM not built" >&2; exit 2; }

OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT
FLAT=(savings --chart "$OUT/flat.png" --color)
DEEP=(savings --chart "$OUT/deep.png" --color --3d)

# The charts must be drawn before their time means anything.
for chart in FLAT DEEP; do
    declare -n args=$chart
    "$PROGRAM" "${args[@]}"
    [ "$(head -c 4 "${args[2]}" | tail -c 3)" = PNG ] ||
        { echo "charts.sh: ${args[*]} wrote no PNG" >&2; exit 1; }
done

# A warm-up run of each, so that all find the libraries in the cache.
time_once "$PROGRAM" --version >/dev/null
time_once "$PROGRAM" "${FLAT[@]}" >/dev/null
time_once "$PROGRAM" "${DEEP[@]}" >/dev/null

version_times=()
flat_times=()
deep_times=()
for _ in $(seq "$RUNS"); do
    version_times+=("$(time_once "$PROGRAM" --version)")
    flat_times+=("$(time_once "$PROGRAM" "${FLAT[@]}")")
    deep_times+=("$(time_once "$PROGRAM" "${DEEP[@]}")")
done

version=$(printf '%s\n' "${version_times[@]}" | median)
flat=$(printf '%s\n' "${flat_times[@]}" | median)
deep=$(printf '%s\n' "${deep_times[@]}" | median)
report_ratio "kestrova --version" "$version" "kestrova savings --chart (2D)" "$flat" "$GOAL"
report_ratio "kestrova --version" "$version" "kestrova savings --chart --3d" "$deep" "$GOAL"
# Exit 1 when either misses the goal.
awk -v v="$version" -v f="$flat" -v d="$deep" -v goal="$GOAL" \
    'BEGIN { exit (v > 0 && f / v <= goal && d / v <= goal) ? 0 : 1 }'
