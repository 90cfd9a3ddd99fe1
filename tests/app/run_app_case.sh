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
  *) fail "unknown case $case_name" ;;
esac
echo "app.$case_name passed"
