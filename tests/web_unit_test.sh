#!/usr/bin/env bash
# Runs a GoogleTest program built to WebAssembly under Node:
#   web_unit_test.sh NODE PROGRAM.js [ARGUMENT...]
# Passes if the program ran some tests and all passed.
set -euo pipefail
node=$1 program=$2
status=0
output=$("$node" "$program" "${@:3}" 2>&1) || status=$?
printf '%s\n' "$output"
# A program that started and ran nothing must not pass: GoogleTest's summary must count the same
# tests run as passed, and more than none.
pattern=$'\\[==========\\] ([0-9]+) tests? from [^\n]* ran\\.[^\n]*\n\\[  PASSED  \\] ([0-9]+) tests?\\.'
[[ $output =~ $pattern ]] || { echo "FAIL: no GoogleTest summary" >&2; exit 1; }
ran=${BASH_REMATCH[1]} passed=${BASH_REMATCH[2]}
((status == 0)) || { echo "FAIL: exit status $status" >&2; exit 1; }
((ran > 0 && passed == ran)) || { echo "FAIL: $passed of $ran tests passed" >&2; exit 1; }
