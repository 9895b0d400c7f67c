#!/usr/bin/env bash
# Saves killed at random moments: `kestrova mortgage --save` is started again and again
# and killed with SIGKILL after a random delay, some while it writes. Counts the hidden
# temporary files left beside the file after the kills, and after one more save, which
# must remove them all. The file itself must always be whole.
# Usage: bench/killedsaves.sh [BUILD_DIR] [KILLS]   (goal: none left after the next save)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/bench/wholeruns.sh"
KILLS="${2:-100}"
[ -x "$PROGRAM" ] || { echo "killedsaves.sh: $PROGRAM not built" >&2; exit 2; }

DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
SAVE=(mortgage --principal 250000 --rate 5 --term 25 --save "$DIR/t.UMD")
"$PROGRAM" "${SAVE[@]}" >/dev/null
whole="$(cat "$DIR/t.UMD")"

torn=0
for _ in $(seq "$KILLS"); do
    "$PROGRAM" "${SAVE[@]}" >/dev/null 2>&1 &
    pid=$!
    # Anywhere from before the save to after it: the process lives some 20 ms.
    sleep "0.0$(printf '%02d' $((RANDOM % 40)))"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ "$(cat "$DIR/t.UMD")" = "$whole" ] || torn=$((torn + 1))
done
left=$(find "$DIR" -name '.kestrova-*' | wc -l)
"$PROGRAM" "${SAVE[@]}" >/dev/null
after=$(find "$DIR" -name '.kestrova-*' | wc -l)
echo "killedsaves: $KILLS kills, $torn files not whole, $left temporaries left," \
    "$after after the next save"
[ "$torn" -eq 0 ] && [ "$after" -eq 0 ]
