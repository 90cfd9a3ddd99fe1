#!/usr/bin/env bash
# parkade --check-levels: the shipped levels all pass (exit 0, the summary line); in a copy of
# the data with one level broken, that level is named with its field and the run fails.
set -uo pipefail
parkade=$1 data=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; cat "$work/out"; exit 1; }

PARKADE_DATA=$data "$parkade" --check-levels >"$work/out" 2>&1 || fail "the shipped levels do not pass"
grep -qx "130 of 130 levels are playable" "$work/out" || fail "no summary of 130 playable levels"
grep -qx "The free-drive map is playable" "$work/out" || fail "no line for the free-drive map"

cp -r "$data" "$work/data"
sed -i '0,/"kind": "car"/s//"kind": "bolard"/' "$work/data/levels/City/level07.json"
PARKADE_DATA=$work/data "$parkade" --check-levels >"$work/out" 2>&1 && fail "a broken level passed"
grep -q '^levels/City/level07.json: obstacles\[[0-9]*\]\.kind: unknown kind "bolard"' "$work/out" \
  || fail "the broken level is not named with its field"
grep -qx "129 of 130 levels are playable, 1 refused" "$work/out" || fail "no summary of the refusal"
echo "ok"
