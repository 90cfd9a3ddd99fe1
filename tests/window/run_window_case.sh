#!/usr/bin/env bash
# One window test: run_window_case.sh CASE PARKADE CHECKER WORKDIR
set -uo pipefail
case_name=$1 parkade=$2 checker=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
xvfb=(xvfb-run -a -s "-screen 0 1280x720x24")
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
