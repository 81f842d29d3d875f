# shellcheck shell=bash
# Sourced by the test scripts, after `set -euo pipefail`: a private work folder, removed when the
# script ends; the programs the script starts, stopped then by their own ids, the last started
# first; checks that count their failures, so that one run reports every one of them; and the
# private X server and the program's window that the X11 and screen reader tests both need, and the
# private Wine prefix of the tests of the Windows program.

work=$(mktemp -d)
# Generous: on a busy machine a server, or the program's first frame, can take seconds.
wait_seconds=60
started_pids=()
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Ends a program this script started, by its id, and waits for it: asked first, then killed if it
# is still there after `stop_seconds`. Orca, asked to end after the game had closed, once waited
# in its own shutdown on a loaded machine until the test's time ran out.
stop_seconds=10
stop() {
  local pid=$1 killer
  [[ -n $pid ]] && kill "$pid" 2>/dev/null || return 0
  (sleep "$stop_seconds" && kill -KILL "$pid" 2>/dev/null) >/dev/null 2>&1 &
  killer=$!
  wait "$pid" 2>/dev/null || true
  kill "$killer" 2>/dev/null || true
}

# Has the program just started in the background, by its id, stopped when the script ends.
stop_at_exit() {
  started_pids+=("$1")
}

end_script() {
  local i
  # Every Wine process of the private prefix ends with its server.
  if [[ -d ${WINEPREFIX:-} ]]; then wineserver -k 2>/dev/null || true; fi
  for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
    stop "${started_pids[i]}"
  done
  rm -rf "$work"
}
trap end_script EXIT

# Waits until the file has a first line, or ends the script: WHAT did not start.
wait_for_line() { # FILE WHAT
  local i
  for ((i = 0; i < wait_seconds * 10; i++)); do
    [[ -s $1 ]] && return 0
    sleep 0.1
  done
  echo "FAIL: $2 did not start" >&2
  exit 1
}

# Starts a private X server with one screen of this size, on a display it picks itself, stopped
# when the script ends, and points DISPLAY at it.
start_xvfb() { # WIDTHxHEIGHT
  Xvfb -displayfd 3 -nolisten tcp -screen 0 "${1}x24" 3>"$work/display" 2>/dev/null &
  stop_at_exit $!
  wait_for_line "$work/display" Xvfb
  DISPLAY=:$(head -n1 "$work/display")
  export DISPLAY
}

# Sets `window` to the X id of the program's visible window named Tovix, once it appears; ends the
# script with the program's errors if it does not, or if the program ends first.
wait_for_tovix_window() { # PID ERRORS_FILE
  local i
  window=
  for ((i = 0; i < wait_seconds * 10; i++)); do
    window=$(xdotool search --onlyvisible --name '^Tovix$' 2>/dev/null | head -n1 || true)
    [[ -n $window ]] && return 0
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  echo "FAIL: no Tovix window appeared" >&2
  cat "$2" >&2
  exit 1
}

# Makes a fresh Wine prefix in the work folder, whose processes end with the script.
source "${BASH_SOURCE[0]%/*}/wine_prefix.sh"
start_wine_prefix() {
  use_wine_prefix "$work"
  mkdir -p "$HOME"
  wineboot -i >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log" >&2; exit 1; }
}

# The path on this machine of a Windows path in the private prefix, written with the variables of
# Windows' command line. Wine quotes an argument with spaces, and echo prints the quotes.
unix_path() { # WINDOWS_PATH
  local path
  path=$(wine cmd /c echo "$1" | tr -d '\r"')
  [[ $path != *%* ]] || { echo "FAIL: Wine does not know the folder $1" >&2; exit 1; }
  winepath -u "$path" 2>/dev/null
}
