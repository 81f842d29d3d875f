#!/usr/bin/env bash
# Runs GoogleTest programs built for Windows under Wine, in one prefix made for the test run:
#   wine_unit_test.sh make-prefix FOLDER      a fresh prefix (seconds: Wine sets up its system)
#   wine_unit_test.sh run FOLDER PROGRAM      passes if the program ran some tests and all passed
#   wine_unit_test.sh remove-prefix FOLDER    ends the prefix's processes and deletes it
set -euo pipefail
action=$1 folder=$2

# Wine keeps the prefix and its caches to itself, under the folder: the home and desktop of
# whoever runs the suite stay untouched. Neither Mono nor Gecko is asked for, nor Wine's menu
# builder started, and the programs need no display.
export WINEPREFIX=$folder/prefix HOME=$folder/home WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME

remove_prefix() {
  # wineserver fails when no server of the prefix runs, which is fine here
  if [[ -d $WINEPREFIX ]]; then wineserver -k 2>/dev/null || true; fi
  rm -rf "$folder"
}

case $action in
make-prefix)
  remove_prefix
  mkdir -p "$HOME"
  log=$(wineboot -i 2>&1) || { printf '%s\n' "$log" >&2; echo "FAIL: wineboot" >&2; exit 1; }
  ;;
run)
  status=0
  output=$(wine "$3" 2>&1) || status=$?
  output=${output//$'\r'/}
  printf '%s\n' "$output"
  # A program that started and ran nothing must not pass: GoogleTest's summary must count the
  # same tests run as passed, and more than none.
  pattern=$'\\[==========\\] ([0-9]+) tests? from [^\n]* ran\\.[^\n]*\n\\[  PASSED  \\] ([0-9]+) tests?\\.'
  [[ $output =~ $pattern ]] || { echo "FAIL: no GoogleTest summary" >&2; exit 1; }
  ran=${BASH_REMATCH[1]} passed=${BASH_REMATCH[2]}
  ((status == 0)) || { echo "FAIL: exit status $status" >&2; exit 1; }
  ((ran > 0 && passed == ran)) || { echo "FAIL: $passed of $ran tests passed" >&2; exit 1; }
  ;;
remove-prefix)
  remove_prefix
  ;;
*)
  echo "wine_unit_test.sh: no action named $action" >&2
  exit 2
  ;;
esac
