#!/usr/bin/env bash
# Unpacks the portable zip as a parent would and checks that its one folder, Tovix, holds the
# program and the licences: the GPL's whole text, and the notice of every library it carries.
# Usage: windows_zip_test.sh ZIP
set -euo pipefail
zip=$1
[[ -f $zip ]] || { echo "FAIL: no zip $zip" >&2; exit 1; }
source "${BASH_SOURCE[0]%/*}/script_checks.sh"
source "${BASH_SOURCE[0]%/*}/licence_checks.sh"

mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$zip") ||
  { echo "FAIL: cmake -E tar could not unpack $zip" >&2; exit 1; }
top=$(find "$work/unpacked" -mindepth 1 -maxdepth 1 -printf '%f ')
[[ $top == "Tovix " ]] || fail "the zip holds $top, not one folder Tovix"
[[ -f $work/unpacked/Tovix/bin/tovix.exe ]] || fail 'the zip holds no Tovix\bin\tovix.exe'

lacking=$(licences_complete "$work/unpacked/Tovix") || fail "the zip's folder has $lacking"

((failures == 0)) || exit 1
echo "the zip holds Tovix/bin/tovix.exe, COPYING.txt and the notice of each library in bin/"
