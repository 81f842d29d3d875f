# shellcheck shell=bash
# Sourced by the test scripts, after `set -euo pipefail`: a private work folder, removed when the
# script ends; the programs the script starts, stopped then by their own ids, the last started
# first; and checks that count their failures, so that one run reports every one of them.

work=$(mktemp -d)
started_pids=()
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Ends a program this script started, by its id, and waits for it.
stop() {
  local pid=$1
  if [[ -n $pid ]] && kill "$pid" 2>/dev/null; then
    wait "$pid" 2>/dev/null || true
  fi
}

# Has the program just started in the background, by its id, stopped when the script ends.
stop_at_exit() {
  started_pids+=("$1")
}

end_script() {
  local i
  for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
    stop "${started_pids[i]}"
  done
  rm -rf "$work"
}
trap end_script EXIT
