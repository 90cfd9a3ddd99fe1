#!/usr/bin/env bash
# tools/soak/soak.sh [CYCLES] [PARKADE]: a long headless session on simulated time. Each
# cycle plays the menu and a level online, then the menu offline and back (ads, remote
# configuration and analytics all at work), about 40 simulated seconds; 20,000 cycles are
# some nine days of play. Every few seconds it prints the cycle reached, the simulated time
# and the game's resident memory, which must stay flat once the first minute has passed.
#
#   tools/soak/soak.sh 2000                    # release build, about 22 simulated hours
#   SOAK_EVERY=5 tools/soak/soak.sh 500 build/dev/app/parkade
set -uo pipefail
cycles=${1:-2000}
root=$(cd "$(dirname "$0")/../.." && pwd)
parkade=${2:-$root/build/release/app/parkade}
every=${SOAK_EVERY:-10}
[[ -x $parkade ]] || { echo "soak: no game at $parkade (cmake --preset release && cmake --build --preset release)"; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/parkade-soak-XXXXXX")
trap 'kill "$game" 2>/dev/null; rm -rf "$work"' EXIT

{
  echo "fps 30"
  echo "scene 0"
  echo "wait 12"
  for ((i = 1; i <= cycles; i++)); do
    echo "net online"
    echo "scene MainMenu"
    echo "wait 10"
    echo "scene Gameplay"
    echo "wait 15"
    echo "net offline"
    echo "scene MainMenu"
    echo "wait 5"
    echo "scene GameplayCity"
    echo "wait 10"
    # The console keeps what scripts check; a soak checks nothing.
    echo "log clear"
    echo "events clear"
    echo "pref int soakCycle $i"
  done
} >"$work/soak.pks"

PARKADE_DATA=${PARKADE_DATA:-$root/data} "$parkade" --data-dir "$work/data" \
  --script "$work/soak.pks" >"$work/out" 2>&1 &
game=$!
start=$SECONDS
printf '%8s %8s %12s %10s\n' "real s" cycle "simulated h" "RSS MB"
while kill -0 "$game" 2>/dev/null; do
  sleep "$every"
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$game/status" 2>/dev/null) || break
  [[ -n $rss ]] || break
  cycle=$(grep -a -o '"soakCycle"[^0-9]*[0-9]*' "$work/data/prefs.txt" 2>/dev/null | grep -o '[0-9]*$')
  cycle=${cycle:-0}
  printf '%8d %8d %12.2f %10.1f\n' $((SECONDS - start)) "$cycle" \
    "$(echo "(12 + $cycle * 40) / 3600" | bc -l)" "$(echo "$rss / 1024" | bc -l)"
done
wait "$game"
code=$?
tail -1 "$work/out"
for f in parkade.log parkade.log.1 parkade.log.2 analytics.jsonl analytics.jsonl.1; do
  [[ -f $work/data/$f ]] && printf '%-18s %8d KB\n' "$f" $(($(stat -c %s "$work/data/$f") / 1024))
done
exit $code
