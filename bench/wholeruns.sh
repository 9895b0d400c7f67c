# Shared by the benchmarks that time or measure whole runs of programs (startup.sh, charts.sh,
# commands.sh, memory.sh):
# source it after setting ROOT. Sets BUILD_DIR from the first argument, the environment
# or the usual build folders.
BUILD_DIR="${1:-${KESTROVA_BUILD_DIR:-}}"
if [ -z "$BUILD_DIR" ]; then
    for candidate in "$ROOT/build/release" "$ROOT/build"; do
        [ -x "$candidate/app/kestrova" ] && BUILD_DIR="$candidate" && break
    done
fi
PROGRAM="$BUILD_DIR/app/kestrova"

# Microseconds one run of the given command takes (bash's own clock: no process to time it).
time_once() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1
    local end=$EPOCHREALTIME
    echo $((${end/./} - ${start/./}))
}

# Kilobytes the given command held in memory at its peak (its largest resident set).
peak_kb() { "$BUILD_DIR/bench/peak_memory" "$@"; }

# Ends the benchmark unless every program named is built.
require_built() {
    local exe
    for exe in "$@"; do
        [ -x "$exe" ] || { echo "$(basename "$0"): $exe not built (build with the tests on)" >&2; exit 2; }
    done
}

# The median of the numbers on standard input, one a line.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs the commands held in the arrays named REFERENCE and MEASURED in turns, ROUNDS
# times, each through the function MEASURE (time_once, peak_kb); prints the median of the
# reference, then that of the measured side, one a line.
# paired_medians ROUNDS MEASURE REFERENCE MEASURED
paired_medians() {
    local -n reference_command=$3 measured_command=$4
    local reference=() measured=()
    for _ in $(seq "$1"); do
        reference+=("$("$2" "${reference_command[@]}")")
        measured+=("$("$2" "${measured_command[@]}")")
    done
    printf '%s\n' "${reference[@]}" | median
    printf '%s\n' "${measured[@]}" | median
}

# Prints the medians and their ratio against its goal; fails when the ratio misses it.
# report_ratio REFERENCE_LABEL REFERENCE MEASURED_LABEL MEASURED GOAL [UNIT]
# UNIT: ms for times in microseconds (the default), MiB for sizes in kilobytes.
report_ratio() {
    awk -v rl="$1" -v r="$2" -v ml="$3" -v m="$4" -v goal="$5" -v unit="${6:-ms}" 'BEGIN {
        scale = unit == "MiB" ? 1024 : 1000
        printf "%-46s median %.1f %s\n", rl ":", r / scale, unit
        printf "%-46s median %.1f %s\n", ml ":", m / scale, unit
        ratio = r > 0 ? m / r : 0
        printf "ratio: %.2f (goal: at most %s)\n", ratio, goal
        exit (r > 0 && ratio <= goal + 0) ? 0 : 1
    }'
}
