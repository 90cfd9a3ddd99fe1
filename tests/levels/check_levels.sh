#!/usr/bin/env bash
# parkade --check-levels: the shipped levels all pass (exit 0, the summary line); in a copy of
# the data with one level broken, that level is named with its field and the run fails, and
# the level scene, asked for it, says it cannot be played (its neighbour plays as ever).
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

cat >"$work/refused.pks" <<'SCRIPT'
net offline
scene 0
frames 2
pref string thisModeSelected City
set field MenuManager.levelselectionnumber 6
scene GameplayCity
frames 2
expect field LevelRoot.problem ""
expect active /GameCanvas/RefusedLevelNotice false
set field MenuManager.levelselectionnumber 7
scene GameplayCity
frames 2
expect active /GameCanvas/RefusedLevelNotice true
press GameManager.gamemanagerbtn Home
wait 3.2
frames 2
expect scene MainMenu
SCRIPT
PARKADE_DATA=$work/data "$parkade" --script "$work/refused.pks" >"$work/out" 2>&1 \
  || fail "the refused level's scene"
echo "ok"
