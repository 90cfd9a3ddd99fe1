#!/usr/bin/env bash
# with_display.sh CMD...: runs CMD on an X display of its own. Xvfb picks a free display
# number itself (-displayfd), so any number of window tests, from any number of build trees,
# can run at once without two of them taking the same display.
set -uo pipefail
fifo=$(mktemp -u "${TMPDIR:-/tmp}/parkade-xvfb-XXXXXX")
mkfifo "$fifo" || exit 1
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
display=""
read -r -t 30 display <"$fifo"
rm -f "$fifo"
if [[ -z "$display" ]]; then
  kill "$xvfb" 2>/dev/null
  echo "with_display.sh: Xvfb did not start" >&2
  exit 1
fi
DISPLAY=":$display" "$@"
code=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
exit $code
