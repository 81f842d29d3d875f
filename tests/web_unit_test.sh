#!/usr/bin/env bash
# Runs a GoogleTest program built to WebAssembly under Node:
#   web_unit_test.sh NODE PROGRAM.js [ARGUMENT...]
# Passes if the program ran some tests and all passed.
set -euo pipefail
# shellcheck source=tests/gtest_summary.sh
source "$(dirname "${BASH_SOURCE[0]}")/gtest_summary.sh"
node=$1 program=$2
status=0
output=$("$node" "$program" "${@:3}" 2>&1) || status=$?
printf '%s\n' "$output"
expect_all_passed "$output" "$status"
