#!/bin/sh
# The game's start, memory, idle CPU and frame times next to a bare window, at 1280x720
# under a virtual X server with Mesa's CPU renderer on four threads. Builds the release
# preset first. Extra arguments go to bench_perf (--case NAME runs one case and the floor).
set -e
cd "$(dirname "$0")/../../.."
cmake --preset release >/dev/null
cmake --build --preset release --target bench_perf parkade >/dev/null
export LP_NUM_THREADS=4
exec xvfb-run -a -s "-screen 0 1280x720x24" build/release/tools/bench/perf/bench_perf "$@"
