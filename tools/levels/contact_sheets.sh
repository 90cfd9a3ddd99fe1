#!/bin/sh
# Regenerates the contact sheets of the levels, one picture per mode, in docs/levels/: every
# level of the mode from above, in level order (left to right, top to bottom), with the
# autopilot's planned route (green ahead, red in reverse). Builds the release game first.
#
#     tools/levels/contact_sheets.sh
set -eu
cd "$(dirname "$0")/../.."
cmake --preset release >/dev/null
cmake --build --preset release --target parkade >/dev/null
mkdir -p docs/levels
for mode in Modern City multiLevel; do
  xvfb-run -a -s "-screen 0 3200x1800x24" build/release/app/parkade --map "$mode" all \
    --window 3200x1800 --screenshot "docs/levels/$mode.png" | grep -v '^\[info\]' || true
done
