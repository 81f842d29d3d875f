#!/usr/bin/env bash
# Runs GoogleTest programs built for Windows under Wine, in one prefix made for the test run:
#   wine_unit_test.sh make-prefix FOLDER      a fresh prefix (seconds: Wine sets up its system)
#   wine_unit_test.sh run FOLDER PROGRAM [ARGUMENT...]
#                                             passes if the program ran some tests and all passed
#   wine_unit_test.sh remove-prefix FOLDER    ends the prefix's processes and deletes it
set -euo pipefail
# shellcheck source=tests/gtest_summary.sh
source "$(dirname "${BASH_SOURCE[0]}")/gtest_summary.sh"
action=$1 folder=$2

# The programs need no display: the window tests draw on Qt's offscreen platform.
source "${BASH_SOURCE[0]%/*}/wine_prefix.sh"
use_wine_prefix "$folder"
unset DISPLAY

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
  # Qt's offscreen platform on Windows reads its fonts from the one folder QT_QPA_FONTDIR names,
  # and Wine has none of the layout's faces: the faces that stand in for them on Linux serve here
  # too. Wine keeps Linux's QT_ variables from Windows programs, so the prefix's own environment
  # names the folder.
  mkdir -p "$folder/fonts"
  ln -s /usr/share/fonts/truetype/dejavu/*.ttf /usr/share/fonts/truetype/liberation/*.ttf \
    "$folder/fonts/"
  log=$(wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /t REG_SZ \
    /d "$(winepath -w "$folder/fonts")" /f 2>&1) ||
    { printf '%s\n' "$log" >&2; echo "FAIL: the prefix's environment" >&2; exit 1; }
  ;;
run)
  # The output goes into a file, not a pipe: Wine's own processes, which the first program to
  # start the prefix's server starts with it, would hold a pipe open until the prefix's last
  # program ends, and the test would wait for them.
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  status=0
  wine "$3" "${@:4}" >"$log" 2>&1 || status=$?
  output=$(<"$log")
  output=${output//$'\r'/}
  printf '%s\n' "$output"
  expect_all_passed "$output" "$status"
  ;;
remove-prefix)
  remove_prefix
  ;;
*)
  echo "wine_unit_test.sh: no action named $action" >&2
  exit 2
  ;;
esac
