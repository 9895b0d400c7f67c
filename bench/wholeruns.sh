# Shared by the benchmarks that time whole runs of programs (startup.sh, commands.sh):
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

# The median of the numbers on standard input, one a line.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Prints the medians in milliseconds and their ratio against its goal:
# report_ratio REFERENCE_LABEL REFERENCE_US MEASURED_LABEL MEASURED_US GOAL
report_ratio() {
    awk -v rl="$1" -v r="$2" -v ml="$3" -v m="$4" -v goal="$5" 'BEGIN {
        printf "%-42s median %.1f ms\n", rl ":", r / 1000
        printf "%-42s median %.1f ms\n", ml ":", m / 1000
        printf "ratio: %.2f (goal: at most %s)\n", (r > 0 ? m / r : 0), goal
    }'
}
