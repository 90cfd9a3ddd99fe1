#!/usr/bin/env bash
# One end-to-end case of the parkade program: run_app_case.sh CASE PARKADE WORKDIR
set -uo pipefail
case_name=$1 parkade=$2 work=$3
rm -rf "$work" && mkdir -p "$work"

fail() { echo "FAIL: $*"; echo "--- stdout"; cat "$work/out" 2>/dev/null; echo "--- stderr"; cat "$work/err" 2>/dev/null; exit 1; }

# refused OPTION VALUE ARGS...: the game exits 2 at once with one line naming both.
refused() {
  local option=$1 value=$2; shift 2
  timeout 30 "$parkade" --headless --data-dir "$work/data" "$@" >"$work/out" 2>"$work/err"
  local code=$?
  [[ $code -eq 2 ]] || fail "$* exited $code, not 2"
  [[ $(wc -l <"$work/err") -eq 1 ]] || fail "$*: not one line on stderr"
  grep -qF -- "$option" "$work/err" && grep -qF -- "$value" "$work/err" \
    || fail "$*: the line does not name $option and $value"
}

case "$case_name" in
  command_line)
    for v in nan inf 1e300; do refused --fps "$v" --fps "$v" --seconds 1; done
    for v in nan 1e300; do refused --seed "$v" --seed "$v" --seconds 1; done
    mkdir -p "$work/folder"
    refused --script "$work/folder" --script "$work/folder"
    refused --remote-config "not a url" --remote-config "not a url" --offline --seconds 1
    refused --frames 4294967297 --frames 4294967297
    ;;
  second_copy)
    # A second copy on the same data folder says so and stops; a script (its own fresh
    # folder) runs beside it; once the first has gone the folder is free again.
    "$parkade" --headless --data-dir "$work/data" --seconds 100000 >"$work/first" 2>&1 &
    first=$!
    for _ in $(seq 300); do [[ -f $work/data/parkade.lock ]] && grep -q "Running headless" "$work/first" && break; sleep 0.1; done
    timeout 30 "$parkade" --headless --data-dir "$work/data" --seconds 1 >"$work/out" 2>"$work/err"
    code=$?
    printf 'frames 2\n' >"$work/ok.pks"
    timeout 60 "$parkade" --script "$work/ok.pks" >"$work/script" 2>&1
    script=$?
    kill "$first"; wait "$first" 2>/dev/null
    [[ $code -eq 1 ]] || fail "the second copy exited $code, not 1"
    [[ $(wc -l <"$work/err") -eq 1 ]] || fail "not one line on stderr"
    grep -q "another copy of the game is running on $work/data" "$work/err" || fail "the line does not say why"
    [[ $script -eq 0 ]] || { cat "$work/script"; fail "a script beside the game exited $script"; }
    timeout 30 "$parkade" --headless --data-dir "$work/data" --seconds 1 >"$work/out" 2>"$work/err" \
      || fail "the folder stayed locked after the first copy ended"
    ;;
  script_folder)
    # A script's temporary data folder goes however the run ends: passed, failed, Ctrl+C,
    # killed, crashed.
    export TMPDIR=$work/tmp
    mkdir -p "$TMPDIR"
    leftovers() { find "$TMPDIR" -maxdepth 1 -name 'parkade-script-*' | wc -l; }
    printf 'frames 2\n' >"$work/pass.pks"
    printf 'frames 2\nexpect scene NoSuchScene\n' >"$work/fail.pks"
    printf 'wait 10000000\n' >"$work/long.pks"
    timeout 60 "$parkade" --script "$work/pass.pks" >"$work/out" 2>&1 || fail "the passing script failed"
    [[ $(leftovers) -eq 0 ]] || fail "a passed script left its folder"
    timeout 60 "$parkade" --script "$work/fail.pks" >"$work/out" 2>&1
    [[ $? -eq 1 ]] || fail "the failing script did not exit 1"
    [[ $(leftovers) -eq 0 ]] || fail "a failed script left its folder"
    # Job control, so that the background runs take Ctrl+C's signal as a terminal's would
    # (without it, bash starts them ignoring SIGINT).
    set -m
    for sig in INT TERM KILL ABRT; do
      "$parkade" --script "$work/long.pks" >"$work/out" 2>&1 &
      keeper=$!
      for _ in $(seq 300); do [[ $(leftovers) -eq 1 ]] && [[ -n $(ps -o pid= --ppid "$keeper") ]] && break; sleep 0.1; done
      [[ $(leftovers) -eq 1 ]] || fail "no temporary folder while the script runs"
      sleep 0.5
      if [[ $sig == INT || $sig == TERM ]]; then
        kill -"$sig" "$keeper"  # as Ctrl+C or a stop would
      else
        kill -"$sig" $(ps -o pid= --ppid "$keeper")  # the game itself dies
      fi
      wait "$keeper"
      code=$?
      [[ $(leftovers) -eq 0 ]] || fail "the folder stayed after SIG$sig"
      [[ $code -ne 0 ]] || fail "SIG$sig ended the run with exit 0"
    done
    ;;
  *) fail "unknown case $case_name" ;;
esac
echo "app.$case_name passed"
