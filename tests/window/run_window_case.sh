#!/usr/bin/env bash
# One window test: run_window_case.sh CASE PARKADE CHECKER WORKDIR
set -uo pipefail
case_name=$1 parkade=$2 checker=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
# Each case on an X display of its own (see with_display.sh).
xvfb=("$(dirname "$0")/with_display.sh")
game=("$parkade" --data-dir "$work/data" --scene RenderSample)

fail() { echo "FAIL: $*"; echo "--- stdout"; cat "$work/out" 2>/dev/null; echo "--- stderr"; cat "$work/err" 2>/dev/null; exit 1; }

case "$case_name" in
  screenshot)
    "${xvfb[@]}" "${game[@]}" --screenshot "$work/shot.png" --frames 3 >"$work/out" 2>"$work/err" \
      || fail "parkade exited $?"
    "$checker" "$work/shot.png" || fail "the screenshot does not show the sample"
    ;;
  testdrive)
    # The drive scene from the chase camera after the car has rolled a little.
    "${xvfb[@]}" "$parkade" --data-dir "$work/data" --scene TestDrive --screenshot "$work/shot.png" \
      --frames 30 >"$work/out" 2>"$work/err" || fail "parkade exited $?"
    "$checker" "$work/shot.png" testdrive || fail "the screenshot does not show the test drive"
    ;;
  level|levelleft|levelcomplete)
    # A parking level: Modern level 1 from the chase camera at its start point with the bay
    # ahead, the wheel on the left and the pedals on the right (levelleft: the other way
    # round); then, won, the level-complete panel with its buttons.
    printf 'pref string thisModeSelected Modern\nset field MenuManager.levelselectionnumber 1\nscene Gameplay\n' >"$work/lines"
    frames=40
    [[ $case_name == levelleft ]] && printf 'call GameManager.LeftHandControls\n' >>"$work/lines"
    if [[ $case_name == levelcomplete ]]; then
      printf 'wait 0.5\nset field GameManager.iswin true\nwait 4.5\n' >>"$work/lines"
      frames=400
    fi
    "${xvfb[@]}" "$parkade" --data-dir "$work/data" --scene Gameplay --console "$work/lines" \
      --screenshot "$work/shot.png" --frames $frames >"$work/out" 2>"$work/err" || fail "parkade exited $?"
    "$checker" "$work/shot.png" $case_name || fail "the screenshot does not show the $case_name"
    ;;
  console)
    # The developer console over the game: its lines run and it answers in the window.
    printf 'help\nwait 1\n' >"$work/lines"
    "${xvfb[@]}" "$parkade" --data-dir "$work/data" --scene TestDrive --console "$work/lines" \
      --screenshot "$work/shot.png" --frames 20 >"$work/out" 2>"$work/err" || fail "parkade exited $?"
    "$checker" "$work/shot.png" console || fail "the screenshot does not show the console"
    ;;
  interstitial)
    # From the splash: the player taps start once the gate opens and the splash interstitial
    # covers the game with its close button, waiting for the player.
    printf 'wait 10.5\npress LoadScene.LoadScene1\nwait 3\n' >"$work/lines"
    "${xvfb[@]}" "$parkade" --data-dir "$work/data" --console "$work/lines" \
      --screenshot "$work/shot.png" --frames 950 >"$work/out" 2>"$work/err" || fail "parkade exited $?"
    grep -q "Interstitial Splash ad full screen content opened." "$work/out" "$work/err" \
      || fail "the splash interstitial did not open"
    "$checker" "$work/shot.png" interstitial || fail "the screenshot does not show the ad"
    ;;
  rewarded|rewardlands)
    # In the menu a doubled-coins video is asked for; it plays for 5 s with its countdown and
    # skip button. "rewarded" takes its picture 2 s in: nothing is paid yet. "rewardlands"
    # closes it after its end as the player does: the balance doubles and the panel opens.
    printf '{"all": {"fill": true, "latency": [0.3, 0.8], "viewLength": 5}}\n' >"$work/sandbox.json"
    lines='wait 3\nscene MainMenu\nwait 2\npref int Winscore 1250\n'
    lines+='set field AdsManager.currentRewardAdType DoubleCoins\ncall AdsManager.ShowRewardedAdPriority\n'
    if [ "$case_name" = rewarded ]; then
      lines+='wait 2\nexpect pref Winscore 1250\n'; frames=520
    else
      lines+='wait 6\nexpect pref Winscore 1250\nads close\nwait 1\nexpect pref Winscore 2500\n'
      lines+='expect active /AdsManager/AdsCanvas/CoinsDoubled true\n'; frames=900
    fi
    printf "$lines" >"$work/lines"
    "${xvfb[@]}" "$parkade" --data-dir "$work/data" --ads-sandbox "$work/sandbox.json" \
      --console "$work/lines" --screenshot "$work/shot.png" --frames $frames \
      >"$work/out" 2>"$work/err" || fail "parkade exited $?"
    grep -q "Rewarded ad full screen content opened." "$work/err" || fail "the rewarded ad did not open"
    ! grep -q "console line failed" "$work/err" || fail "a console line failed"
    if [ "$case_name" = rewarded ]; then
      ! grep -q "HandleRewardedAdRewarded" "$work/err" || fail "the reward came before the end"
      "$checker" "$work/shot.png" rewarded || fail "the screenshot does not show the rewarded ad"
    else
      grep -q "HandleRewardedAdRewarded event received. Give Reward To User" "$work/err" \
        || fail "the reward did not land"
      "$checker" "$work/shot.png" coinsdoubled || fail "the screenshot does not show the coins-doubled panel"
    fi
    ;;
  coinsdoubled)
    # A won level: the end panel's interstitial is closed, the double-coins button asks for a
    # video, which plays to its end and is closed; the balance doubles and the coins-doubled
    # panel opens over the end panel, with no ad over it (the rectangle hides while it is open).
    printf '{"all": {"fill": true, "latency": [0.3, 0.8], "viewLength": 2}}\n' >"$work/sandbox.json"
    lines='wait 2\npref string thisModeSelected Modern\nset field MenuManager.levelselectionnumber 1\n'
    lines+='set field FirebaseManager.danceobj false\nscene Gameplay\nwait 0.5\npref int Winscore 1250\n'
    lines+='set field GameManager.iswin true\nwait 4.5\nads close\nwait 0.5\n'
    lines+='press GameManager.gamemanagerbtn Rewarded\nwait 3\nads close\nwait 0.5\n'
    lines+='expect pref Winscore 2900\nexpect active /AdsManager/AdsCanvas/CoinsDoubled true\n'
    printf "$lines" >"$work/lines"
    "${xvfb[@]}" "$parkade" --data-dir "$work/data" --ads-sandbox "$work/sandbox.json" \
      --console "$work/lines" --screenshot "$work/shot.png" --frames 760 \
      >"$work/out" 2>"$work/err" || fail "parkade exited $?"
    ! grep -q "console line failed" "$work/err" || fail "a console line failed"
    grep -q "HandleRewardedAdRewarded event received. Give Reward To User" "$work/err" \
      || fail "the reward did not land"
    "$checker" "$work/shot.png" coinsdoubled || fail "the screenshot does not show the coins-doubled panel"
    ;;
  appfocus)
    # The window's input focus is the app's foreground. With the remote appopenad on, the
    # first app-open ad shows as soon as it loads; the player closes it with its corner button
    # (AdOverlayLayout::cornerButton at 1280x720); the window losing the focus (to the root
    # window) and gaining it again then shows the next one. With it off (its default), nothing
    # follows the focus.
    sed 's/"appopenad": false/"appopenad": true/' "$PARKADE_DATA/sdk/remote_config.json" >"$work/remote_on.json"
    for flag in on off; do
      remote=()
      [[ $flag == on ]] && remote=(--remote-config "file://$work/remote_on.json")
      "${xvfb[@]}" bash -c '
        until_logged() { for _ in $(seq 250); do grep -q "$1" "$log" && return 0; sleep 0.1; done; return 1; }
        shown_twice() { for _ in $(seq 250); do [[ $(grep -c "Displayed app open ad" "$log") -ge 2 ]] && return 0; sleep 0.1; done; return 1; }
        focus() { xdotool windowfocus "$1"; for _ in $(seq 50); do [[ $(xdotool getwindowfocus) == "$1" ]] && return 0; sleep 0.1; done; return 1; }
        parkade=$1 work=$2 flag=$3; shift 3
        log=$work/err_$flag
        "$parkade" --data-dir "$work/data_$flag" "$@" >"$work/out_$flag" 2>"$log" &
        game=$!
        until_logged "Sound:" || exit 3
        if [[ $flag == on ]]; then
          until_logged "Displayed app open ad" || exit 4
          sleep 0.5
          xdotool mousemove 1235 45 click 1
          until_logged "Closed app open ad" || exit 5
        else
          sleep 5
        fi
        sleep 1
        window=$(xdotool search --name Parkade | head -1)
        root=$(xwininfo -root | awk "/Window id/ {print \$4}")
        focus "$(printf %d "$root")" || exit 6
        sleep 1
        focus "$window" || exit 7
        if [[ $flag == on ]]; then shown_twice || exit 8; else sleep 2; fi
        kill -TERM $game
        wait $game' _ "$parkade" "$work" $flag "${remote[@]}" || fail "the $flag run exited $?"
    done
    grep -q "App State is Background" "$work/err_on" || fail "losing the focus was not the background"
    grep -q "App State is Foreground" "$work/err_on" || fail "gaining the focus was not the foreground"
    background=$(grep -n "App State is Background" "$work/err_on" | head -1 | cut -d: -f1)
    second=$(grep -n "Displayed app open ad" "$work/err_on" | sed -n 2p | cut -d: -f1)
    [[ -n $background && -n $second && $background -lt $second ]] \
      || fail "coming back to the foreground did not show the next app-open ad"
    ! grep -q "App State is" "$work/err_off" || fail "with appopenad off the focus was followed"
    ! grep -q "App Open" "$work/err_off" || fail "with appopenad off an app-open ad loaded"
    ;;
  quickclick)
    # TAP TO START on the splash, then GARAGE on the menu, each clicked as a touchpad's
    # tap-to-click does: press and release 1 ms apart, so both reach the game between two
    # frames. Offline, so that no ad covers either. The menu, then the garage, must open.
    "${xvfb[@]}" bash -c '
      click() { xdotool mousemove "$1" "$2" mousedown 1 sleep 0.001 mouseup 1; }
      until_logged() { for _ in $(seq 150); do grep -q "$1" "$log" && return 0; sleep 0.1; done; return 1; }
      log=$2/err
      "$1" --data-dir "$2/data" --offline >"$2/out" 2>"$log" &
      game=$!
      until_logged "Sound:"
      sleep 11  # the splash offers its button after 10 s
      click 640 561
      until_logged "Low-end device check" && { sleep 1; click 640 367; until_logged Garage_Button_Selected; }
      kill -TERM $game
      wait $game' _ "$parkade" "$work" || fail "parkade exited $?"
    grep -q "Low-end device check" "$work/err" || fail "a 1 ms click on TAP TO START did not start"
    grep -q "Garage_Button_Selected" "$work/err" || fail "a 1 ms click on GARAGE did not open it"
    ;;
  nodisplay)
    # No display at all: one line that points at --headless, exit 1, no crash.
    env -u DISPLAY -u WAYLAND_DISPLAY "${game[@]}" --frames 1 >"$work/out" 2>"$work/err"
    code=$?
    [[ $code -eq 1 ]] || fail "exit code $code, not 1"
    [[ $(wc -l <"$work/err") -eq 1 ]] || fail "not one line on stderr"
    grep -q -- "--headless" "$work/err" || fail "the line does not point at --headless"
    ;;
  badgl)
    # A driver that offers less than OpenGL 3.3: a clear line, exit 1.
    MESA_GL_VERSION_OVERRIDE=2.1 MESA_GLSL_VERSION_OVERRIDE=120 \
      "${xvfb[@]}" "${game[@]}" --frames 1 >"$work/out" 2>"$work/err"
    code=$?
    [[ $code -eq 1 ]] || fail "exit code $code, not 1"
    grep -q "OpenGL" "$work/err" || fail "no line about OpenGL"
    grep -q -- "--headless" "$work/err" || fail "the line does not point at --headless"
    ;;
  nofont)
    # No fonts: an error line, and the game still draws and exits cleanly.
    PARKADE_FONT_DIR="$work/no-fonts" "${xvfb[@]}" "${game[@]}" --screenshot "$work/shot.png" --frames 2 \
      >"$work/out" 2>"$work/err" || fail "parkade exited $?"
    grep -q "Font missing" "$work/err" || fail "no line about the missing font"
    [[ -s "$work/shot.png" ]] || fail "no screenshot"
    ;;
  *) fail "unknown case $case_name" ;;
esac
echo "window.$case_name passed"
