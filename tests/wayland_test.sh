#!/usr/bin/env bash
# Runs the real program natively on Wayland: starts a private headless weston (its own runtime
# folder and socket), starts tovix on it through Qt's Wayland platform, and reads the client's
# protocol log for the window: an xdg toplevel with the program's app id and the title "Tovix",
# whose surface is committed with a buffer attached, that is, drawn. Ends both in every case.
# Usage: wayland_test.sh TOVIX APP_ID
set -euo pipefail
tovix=$1 app_id=$2

command -v weston >/dev/null || { echo "FAIL: weston is not installed" >&2; exit 1; }

source "${BASH_SOURCE[0]%/*}/script_checks.sh"
runtime=$work # the runtime folder of weston and its client alone
chmod 700 "$runtime"
socket=tovix-test-$$

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" \
  --idle-time=0 --no-config >"$runtime/weston.log" 2>&1 &
weston_pid=$!
stop_at_exit "$weston_pid"
for ((i = 0; i < wait_seconds * 10; i++)); do
  [[ -S $runtime/$socket ]] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [[ ! -S $runtime/$socket ]]; then
  echo "FAIL: weston did not open its socket" >&2
  cat "$runtime/weston.log" >&2
  exit 1
fi

log=$runtime/client.log
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
  WAYLAND_DEBUG=client "$tovix" >/dev/null 2>"$log" &
tovix_pid=$!
stop_at_exit "$tovix_pid"

# The first id of the form NAME@N in the log's lines that contain the fixed text WHAT. Wayland's
# log writes NAME#N from version 1.23 on.
first_id() {
  grep -F -- "$2" "$log" | grep -o -m1 -- "$1[@#][0-9]*" | head -n1 || true
}

# Succeeds once the log shows the program's toplevel, titled, drawn.
window_drawn() {
  local toplevel xdg surface
  toplevel=$(first_id xdg_toplevel ".set_app_id(\"$app_id\")")
  [[ -n $toplevel ]] || return 1
  grep -qF -- "$toplevel.set_title(\"Tovix\")" "$log" || return 1
  xdg=$(first_id xdg_surface ".get_toplevel(new id $toplevel)")
  [[ -n $xdg ]] || return 1
  surface=$(grep -F -- "get_xdg_surface(new id $xdg," "$log" | grep -o -m1 "wl_surface[@#][0-9]*" || true)
  [[ -n $surface ]] || return 1
  # A buffer attached to the window's surface, then a commit that shows it.
  sed -n "/$surface\.attach(wl_buffer[@#]/,\$p" "$log" | grep -qF -- "$surface.commit()"
}

for ((i = 0; i < wait_seconds * 10; i++)); do
  window_drawn && break
  kill -0 "$tovix_pid" 2>/dev/null || break
  sleep 0.1
done
if ! window_drawn; then
  echo "FAIL: no window with app id $app_id and title Tovix was drawn on Wayland" >&2
  grep -v '^\[' "$log" >&2 || true
  grep -E 'set_app_id|set_title|get_toplevel|attach|commit' "$log" | head -n 20 >&2 || true
  exit 1
fi
kill -0 "$tovix_pid" 2>/dev/null || { echo "FAIL: tovix ended by itself" >&2; exit 1; }
echo "tovix drew its window on Wayland as $app_id, titled Tovix"
