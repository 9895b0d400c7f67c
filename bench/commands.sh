#!/usr/bin/env bash
# Command benchmark: `kestrova --version`, and the longest schedule written as CSV with
# its dates (weekly payments over 40 years, 1,939 rows) by a whole `kestrova mortgage`
# process, each against a bare QCoreApplication program that prints one line
# (bench/bare_core_program.cpp). The three run in turns, one of each a round, in one
# run; the medians give the ratios.
# Usage: bench/commands.sh [BUILD_DIR] [RUNS]   (goals: --version at most 2, CSV at most 2.2)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/bench/wholeruns.sh"
RUNS="${2:-31}"
BARE="$BUILD_DIR/bench/bare_core_program"
require_built "$PROGRAM" "$BARE"

WORST=(mortgage --all --frequency 1week --term 40 --dates 2026-01-15 --csv)
# The command must work before its time means anything.
rows=$("$PROGRAM" "${WORST[@]}" | wc -l)
[ "$rows" -eq 1940 ] || { echo "commands.sh: expected 1,939 rows and a heading, got $rows lines" >&2; exit 1; }

# A warm-up run of each, so that all find the libraries in the cache.
time_once "$BARE" >/dev/null
time_once "$PROGRAM" --version >/dev/null
time_once "$PROGRAM" "${WORST[@]}" >/dev/null

bare_times=()
version_times=()
command_times=()
for _ in $(seq "$RUNS"); do
    bare_times+=("$(time_once "$BARE")")
    version_times+=("$(time_once "$PROGRAM" --version)")
    command_times+=("$(time_once "$PROGRAM" "${WORST[@]}")")
done

bare=$(printf '%s\n' "${bare_times[@]}" | median)
version=$(printf '%s\n' "${version_times[@]}" | median)
command=$(printf '%s\n' "${command_times[@]}" | median)
status=0
report_ratio "bare QCoreApplication program" "$bare" "kestrova --version" "$version" 2 || status=1
report_ratio "bare QCoreApplication program" "$bare" \
    "kestrova mortgage ... --csv (1,939 rows)" "$command" 2.2 || status=1
exit $status
