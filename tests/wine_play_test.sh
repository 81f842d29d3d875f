#!/usr/bin/env bash
# Plays the Windows program under Wine, in a fresh prefix of its own on a private X server, as a
# child at the keyboard: `tovix.exe --version` prints the version; the window titled "Tovix"
# appears; the upper limit goes to 0, so that every problem is 0 + 0; Sound is ticked; Begin, the
# answer 0, GO: the right answer's cue plays to its end through SDL's disk driver into a file,
# every sample of it in both channels; then Exit ends the program with status 0.
# Usage: wine_play_test.sh TOVIX_EXE VERSION
set -euo pipefail
tovix=$1 version=$2
cue=$(dirname "$tovix")/../share/tovix/sounds/right.wav

for tool in wine wineboot wineserver winepath Xvfb xdotool od awk; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
[[ -f $tovix && -f $cue ]] || { echo "FAIL: no $tovix with its sounds" >&2; exit 1; }
# The samples of a canonical wave file start at byte 44, after its "data" tag and length.
[[ $(dd if="$cue" bs=1 skip=36 count=4 2>/dev/null) == data ]] ||
  { echo "FAIL: $cue is not a canonical wave file" >&2; exit 1; }

source "${BASH_SOURCE[0]%/*}/script_checks.sh"

start_xvfb 1280x1024
start_wine_prefix

printed=$(wine "$tovix" --version 2>&1 | tr -d '\r')
[[ $printed == "Tovix $version" ]] || fail "tovix.exe --version printed '$printed'"

# SDL's disk driver writes what the device plays into a file, at the pace a sound card would.
capture=$work/capture.raw
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$(winepath -w "$capture") \
  wine "$tovix" >"$work/tovix.log" 2>&1 &
tovix_pid=$!
stop_at_exit "$tovix_pid"
wait_for_tovix_window "$tovix_pid" "$work/tovix.log"
xdotool windowfocus --sync "$window"

# Keys a child presses, with a child's pause between them: X queues them for the window in order
# whatever the pause, which only lets Wine and Qt move the focus as they would for a child.
press() {
  local key
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.2
  done
}

# From Begin, which has the focus: Exit, the upper limit (its text selected) set to 0, the answer
# (0 already), the operator (+), Sound ticked, Begin pressed; the focus leaves the controls. Then
# GO, pressed.
press Tab Tab 0 Tab Tab Tab space Tab space
press Tab space

# Whether the capture holds every frame of the cue, in both channels, after the device's silence:
# the cue's first sound lined up with the capture's. The cue is 16-bit mono at the device's rate
# (44.1 kHz); the device plays 16-bit stereo, and SDL's conversion may round a sample by one.
cue_played_whole() {
  [[ -s $capture ]] || return 1
  awk 'function near(a, b) { return a - b <= 1 && b - a <= 1 }
       NR == FNR { for (f = 1; f <= NF; f++) cue[n++] = $f; next }
       { for (f = 1; f <= NF; f++) played[m++] = $f }
       END {
         for (c = 0; c < n && near(cue[c], 0); c++) ;
         for (p = 0; p < m && near(played[p], 0); p++) ;
         p -= p % 2
         if (c == n || p == m) exit 1
         for (; c < n; c++) {
           if (p + 1 >= m || !near(played[p], cue[c]) || !near(played[p + 1], cue[c])) exit 1
           p += 2
         }
       }' <(od -An -td2 -v -j 44 "$cue") <(od -An -td2 -v "$capture")
}
played=
for ((i = 0; i < wait_seconds * 2; i++)); do
  if cue_played_whole; then
    played=yes
    break
  fi
  sleep 0.5
done
captured=$(stat -c %s "$capture" 2>/dev/null || echo 0)
[[ -n $played ]] || fail "the right answer's cue was not played whole ($captured bytes captured)"

# Then to Begin and Exit, which ends the program.
press Tab Tab space
status=
for ((i = 0; i < wait_seconds * 10; i++)); do
  if ! kill -0 "$tovix_pid" 2>/dev/null; then
    status=0
    wait "$tovix_pid" || status=$?
    break
  fi
  sleep 0.1
done
[[ $status == 0 ]] ||
  fail "Exit did not end the program with status 0 (status: ${status:-still running})"

((failures == 0)) || { cat "$work/tovix.log" >&2; exit 1; }
