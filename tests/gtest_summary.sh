# Sourced by the scripts that run a GoogleTest program under another system (Wine, Node).
# expect_all_passed OUTPUT STATUS: fails, saying why, unless the program exited with 0 and its
# summary counts as many tests passed as ran, and more than none: a program that started and ran
# nothing must not pass.
expect_all_passed() {
  local output=$1 status=$2
  local pattern=$'\\[==========\\] ([0-9]+) tests? from [^\n]* ran\\.[^\n]*\n\\[  PASSED  \\] ([0-9]+) tests?\\.'
  [[ $output =~ $pattern ]] || { echo "FAIL: no GoogleTest summary" >&2; exit 1; }
  local ran=${BASH_REMATCH[1]} passed=${BASH_REMATCH[2]}
  ((status == 0)) || { echo "FAIL: exit status $status" >&2; exit 1; }
  ((ran > 0 && passed == ran)) || { echo "FAIL: $passed of $ran tests passed" >&2; exit 1; }
}
