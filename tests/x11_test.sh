#!/usr/bin/env bash
# Runs the real program on a private X server (Xvfb, on a display it picks itself) of 1920 x 1080
# at Qt's 2x scale, as on a high-density laptop, and reads the window as a window manager and a
# task bar see it: named "Tovix" for the task bar (its icon name) and wholly on the screen.
# Ends the program and the server in every case.
# Usage: x11_test.sh TOVIX
set -euo pipefail
tovix=$1
wait_seconds=60
screen_width=1920 screen_height=1080

for tool in Xvfb xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
tovix_pid=
stop() {
  local pid=$1
  if [[ -n $pid ]] && kill "$pid" 2>/dev/null; then
    wait "$pid" 2>/dev/null || true
  fi
}
cleanup() {
  stop "$tovix_pid"
  stop "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

Xvfb -displayfd 3 -nolisten tcp -screen 0 "${screen_width}x${screen_height}x24" \
  3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for ((i = 0; i < wait_seconds * 10; i++)); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 "$tovix" >/dev/null 2>"$work/tovix.log" &
tovix_pid=$!
window=
for ((i = 0; i < wait_seconds * 10; i++)); do
  window=$(xdotool search --onlyvisible --name '^Tovix$' 2>/dev/null | head -n1 || true)
  [[ -n $window ]] && break
  kill -0 "$tovix_pid" 2>/dev/null || break
  sleep 0.1
done
if [[ -z $window ]]; then
  echo "FAIL: no Tovix window appeared" >&2
  cat "$work/tovix.log" >&2
  exit 1
fi

icon_name=$(xprop -id "$window" _NET_WM_ICON_NAME)
[[ $icon_name == '_NET_WM_ICON_NAME(UTF8_STRING) = "Tovix"' ]] ||
  fail "the task bar would not name the program Tovix: $icon_name"

info=$(xwininfo -id "$window")
value() { sed -n "s/^ *$1: *\(-\?[0-9]*\)$/\1/p" <<<"$info"; }
left=$(value 'Absolute upper-left X') top=$(value 'Absolute upper-left Y')
width=$(value Width) height=$(value Height)
if ((left < 0 || top < 0 || left + width > screen_width || top + height > screen_height)); then
  fail "the window ${width}x${height} at $left,$top runs off the ${screen_width}x${screen_height} screen"
fi

((failures == 0)) || exit 1
echo "the window ${width}x${height} at $left,$top is on the screen, and its icon name is Tovix"
