#!/usr/bin/env bash
# Screenshots of the driving display in a level (Modern 1, started from the splash so that the
# ads run and the Gameplay banner shows), at each window size given (default 1280x720 and
# 1920x1080): the right- and left-hand layouts with the wheel and with the left-right
# buttons, each of the five camera angles (the main one on its second visit, with the rear
# ease), the orbit view and the settings panel. Look at them after a change to the controls,
# the cameras or the banners: no control may cover the car, the banner or another control.
# Other window shapes are worth a look too: 1920x1200 (16:10), 1600x1200 (4:3), 2400x1080.
#
#     tools/screens/driving_shots.sh [OUT_DIR] [WxH ...]
#
# PARKADE selects the game binary (default build/release/app/parkade, built first).
set -uo pipefail
cd "$(dirname "$0")/../.."
out=${1:-build/shots/driving}
shift || true
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(1280x720 1920x1080)
parkade=${PARKADE:-}
if [[ -z $parkade ]]; then
  cmake --preset release >/dev/null && cmake --build --preset release --target parkade >/dev/null || exit 1
  parkade=build/release/app/parkade
fi
mkdir -p "$out"

press=$'call CameraAngles.CamSwitching\n'
declare -A shots=(
  [right-wheel]=""
  [left-wheel]=$'call GameManager.LeftHandControls\n'
  [right-buttons]=$'call GameManager.btnControl\n'
  [left-buttons]=$'call GameManager.btnControl\ncall GameManager.LeftHandControls\n'
  [angle1-main-second-visit]="$press$press$press$press$press"
  [angle2-high-behind]="$press"
  [angle3-front]="$press$press"
  [angle4-left]="$press$press$press"
  [angle5-right]="$press$press$press$press"
  [orbit]=$'call CameraMove.ChangeCam\nset field CameraMove.x 60\nset field CameraMove.y 35\n'
  [settings]=$'press GameManager.settingsBtn\n'
)

shoot() {
  local name=$1 size=$2 work
  work=$(mktemp -d)
  {
    printf 'wait 6\npref string thisModeSelected Modern\n'
    printf 'set field MenuManager.levelselectionnumber 1\nscene Gameplay\nwait 3\n'
    printf '%s' "${shots[$name]}"
    printf 'wait 3\n'
  } >"$work/lines"
  SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} xvfb-run -a -s "-screen 0 ${size%x*}x${size#*x}x24" \
    "$parkade" --data-dir "$work/data" --window "$size" --console "$work/lines" \
    --screenshot "$out/$name-$size.png" --frames 900 >"$work/log" 2>&1
  local code=$?
  if [[ $code -ne 0 ]] || grep -q "console line failed" "$work/log"; then
    echo "FAILED: $name at $size (see $work/log)"
    return 1
  fi
  rm -rf "$work"
  echo "$out/$name-$size.png"
}

failed=0
for size in "${sizes[@]}"; do
  for name in "${!shots[@]}"; do shoot "$name" "$size" || failed=1; done
done
exit $failed
