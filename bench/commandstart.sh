#!/usr/bin/env bash
# Command-line benchmark: the worst-case CSV command (every payment of 40 years of weekly
# payments, with dates) against `kestrova --version`, both started in turns in one run.
# Usage: bench/commandstart.sh [BUILD_DIR] [RUNS]   (goal: ratio at most 1.2)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${1:-${KESTROVA_BUILD_DIR:-}}"
if [ -z "$BUILD_DIR" ]; then
    for candidate in "$ROOT/build/release" "$ROOT/build"; do
        [ -x "$candidate/app/kestrova" ] && BUILD_DIR="$candidate" && break
    done
fi
RUNS="${2:-21}"
PROGRAM="$BUILD_DIR/app/kestrova"
[ -x "$PROGRAM" ] || { echo "commandstart.sh: $PROGRAM not built" >&2; exit 2; }

# Microseconds one run of the given command takes, its output thrown away.
time_once() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

WORST=("$PROGRAM" mortgage --all --frequency 1week --term 40 --dates 2026-01-15 --csv)
VERSION=("$PROGRAM" --version)
# One warm-up run of each, so that both read the libraries from the cache.
time_once "${WORST[@]}" >/dev/null
time_once "${VERSION[@]}" >/dev/null

worst=()
version=()
for ((i = 0; i < RUNS; i++)); do
    worst+=("$(time_once "${WORST[@]}")")
    version+=("$(time_once "${VERSION[@]}")")
done
w=$(printf '%s\n' "${worst[@]}" | median)
v=$(printf '%s\n' "${version[@]}" | median)
ratio=$(awk -v w="$w" -v v="$v" 'BEGIN { printf "%.2f", w / v }')
echo "mortgage --all --dates --csv (1,939 rows): ${w} us; --version: ${v} us; ratio ${ratio} (goal: at most 1.2)"
awk -v r="$ratio" 'BEGIN { exit !(r <= 1.2) }'
