#!/usr/bin/env bash
# Command benchmark: the longest schedule written as CSV with its dates (weekly payments
# over 40 years, 1,939 rows) by a whole `kestrova mortgage` process, against
# `kestrova --version`, which loads the same libraries and does nothing else. The two
# run in turns, pair by pair, in one run; the medians give the ratio.
# Usage: bench/commands.sh [BUILD_DIR] [RUNS]   (goal: ratio at most 1.2)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/bench/wholeruns.sh"
RUNS="${2:-31}"
[ -x "$PROGRAM" ] || { echo "commands.sh: $PROGRAM not built" >&2; exit 2; }

WORST=(mortgage --all --frequency 1week --term 40 --dates 2026-01-15 --csv)
# The command must work before its time means anything.
rows=$("$PROGRAM" "${WORST[@]}" | wc -l)
[ "$rows" -eq 1940 ] || { echo "commands.sh: expected 1,939 rows and a heading, got $rows lines" >&2; exit 1; }

# A warm-up run of each, so that both find the libraries in the cache.
time_once "$PROGRAM" --version >/dev/null
time_once "$PROGRAM" "${WORST[@]}" >/dev/null

version_times=()
command_times=()
for _ in $(seq "$RUNS"); do
    version_times+=("$(time_once "$PROGRAM" --version)")
    command_times+=("$(time_once "$PROGRAM" "${WORST[@]}")")
done

version=$(printf '%s\n' "${version_times[@]}" | median)
command=$(printf '%s\n' "${command_times[@]}" | median)
report_ratio "kestrova --version" "$version" "kestrova mortgage ... --csv (1,939 rows)" "$command" 1.2
