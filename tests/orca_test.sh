#!/usr/bin/env bash
# Plays the game by keyboard alone beside a real screen reader, Debian's Orca, and checks every
# line Orca would have spoken, in order, from its debug log: each control as the focus reaches it
# with its role and value, and no other; the problem and every verdict as they appear, wherever
# the focus is; the error box when a cue fails; the new title at a score of 100.
# Orca runs with speech and braille off, its settings and home private, on a private X server
# (Xvfb) and a private D-Bus session with its own accessibility bus; nothing outside the test's
# folder is touched, and every program the test starts is stopped when it ends.
# Usage: orca_test.sh TOVIX
set -euo pipefail
tovix=$(realpath "$1")

for tool in Xvfb xdotool dbus-daemon orca; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
# What Orca says is written here as Orca 43 (Debian 12) says it. Orca 48 (Debian 13) words the
# controls differently and reads an announcement only with its speech on, which this test keeps
# off as it has no speech server: there the test stands aside.
orca_version=$(orca --version 2>/dev/null | grep -oE '[0-9]+\.[0-9]+' | head -n1)
if ((${orca_version%%.*} != 43)); then
  echo "SKIP: the expected speech is Orca 43's, and this is Orca $orca_version"
  exit 77
fi
# Orca refuses to start beside another Orca of the same user (it looks for one by name, on any
# display): a screen reader user running the suite keeps theirs, and this test stands aside.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "SKIP: another Orca of this user is running, and Orca would not start a second one"
  exit 77
fi

source "${BASH_SOURCE[0]%/*}/script_checks.sh"

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Settings that Orca or the accessibility bus write stay in memory.
export GSETTINGS_BACKEND=memory
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY

start_xvfb 1024x768

# The session bus starts the accessibility bus (at-spi-bus-launcher) when Orca asks for it; both
# end when this bus is stopped.
dbus-daemon --config-file=/usr/share/dbus-1/session.conf --nofork --nopidfile \
  --address="unix:path=$work/session-bus" --print-address=3 3>"$work/bus-address" \
  >"$work/bus.log" 2>&1 &
stop_at_exit $!
wait_for_line "$work/bus-address" "the D-Bus session"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus-address")
export DBUS_SESSION_BUS_ADDRESS

# Orca writes its debug log in blocks; the test reads it while Orca runs, so each line is written
# as it comes (Orca runs orca-customizations.py from its settings folder at start).
prefs=$work/orca
log=$work/orca.log
mkdir -p "$prefs"
printf '%s\n' 'import orca.debug' 'orca.debug.debugFile.reconfigure(line_buffering=True)' \
  >"$prefs/orca-customizations.py"
orca --user-prefs "$prefs" --disable speech --disable braille --debug-file "$log" \
  >"$work/orca.out" 2>&1 &
orca_pid=$!
stop_at_exit "$orca_pid"
for ((i = 0; i < wait_seconds * 10; i++)); do
  grep -q 'ORCA: Starting registry' "$log" 2>/dev/null && break
  sleep 0.1
done
grep -q 'ORCA: Starting registry' "$log" 2>/dev/null ||
  { echo "FAIL: Orca did not start" >&2; cat "$work/orca.out" >&2; exit 1; }

# The program starts in a folder whose wrong.wav is no sound, so that the wrong answer's cue
# fails; the other cues are the built-in ones, played to SDL's silent driver.
mkdir -p "$work/game"
echo "not a sound" >"$work/game/wrong.wav"
(cd "$work/game" && SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb exec "$tovix") \
  >/dev/null 2>"$work/tovix.log" &
tovix_pid=$!
stop_at_exit "$tovix_pid"
wait_for_tovix_window "$tovix_pid" "$work/tovix.log"
# No window manager runs: the window gets the keyboard as a desktop would give it at its start.
xdotool windowfocus --sync "$window"

# What Orca spoke, one utterance a line: its debug log's SPEECH OUTPUT lines without their time
# and voice, gathered as the log grows (the log of a whole game runs to megabytes).
mkfifo "$work/log-lines"
tail --pid="$orca_pid" -n +1 -F "$log" >"$work/log-lines" 2>/dev/null &
stop_at_exit $!
sed -u -n -E "s/^[0-9:.]+ - SPEECH OUTPUT: '(.*)'( voice=[a-z]+)? ?\{.*\}$/\1/p" \
  <"$work/log-lines" >"$work/spoken" &
stop_at_exit $!
spoken() { cat "$work/spoken"; }

expected=$work/expected
: >"$expected"

say() { printf '%s\n' "$@" >>"$expected"; }

# Waits until Orca has spoken as many lines as expected so far and compares them; the game stops
# at the first difference, since every later step would only repeat it.
heard() {
  local want i
  want=$(wc -l <"$expected")
  for ((i = 0; i < wait_seconds * 10; i++)); do
    (($(spoken | wc -l) >= want)) && break
    sleep 0.1
  done
  if ! diff -u "$expected" <(spoken | head -n "$want") >"$work/difference"; then
    fail "Orca did not speak what the game showed (- expected, + spoken):"
    cat "$work/difference" >&2
    exit 1
  fi
}

# Presses a key as a child does and checks what Orca speaks for it: its echo of the key, then
# LINES. Orca passes over a focus change that a later key has already overtaken, as it should, so
# each key waits for what the one before it made Orca say.
step() { # KEY LINES...
  local key=$1
  shift
  xdotool key --clearmodifiers "$key"
  case $key in
    Tab | space) say "${key,,} " ;;
    Up | Down) ;; # not echoed: the field speaks its new value
    *) say "$key " ;;
  esac
  (($# == 0)) || say "$@"
  heard
}

# Types a number digit by digit, each echoed.
type_number() {
  local i
  for ((i = 0; i < ${#1}; i++)); do
    step "${1:i:1}"
  done
}

# The line Orca speaks after those expected so far, once it has spoken it.
next_spoken() {
  local i line
  for ((i = 0; i < wait_seconds * 10; i++)); do
    line=$(spoken | sed -n "$(($(wc -l <"$expected") + 1))p")
    [[ -n $line ]] && break
    sleep 0.1
  done
  printf '%s\n' "$line"
}

# After Begin: the problem Orca read out, as the next expected line, and its answer in `answer`.
problem=
answer=
read_problem() {
  local line a op b
  heard
  line=$(next_spoken)
  if ! [[ $line =~ ^notification\ ([0-9]+)\ ([-+x÷])\ ([0-9]+)\ =\ $ ]]; then
    fail "Begin: Orca spoke '$line', not a problem"
    exit 1
  fi
  a=${BASH_REMATCH[1]} op=${BASH_REMATCH[2]} b=${BASH_REMATCH[3]}
  case $op in
    +) answer=$((a + b)) ;;
    -) answer=$((a - b)) ;;
    x) answer=$((a * b)) ;;
    ÷) answer=$((a / b)) ;;
  esac
  problem=$line
  say "$problem" "The big problem."
}

begin() { # SCORE, the tally Begin shows
  xdotool key --clearmodifiers space
  say "space "
  heard
  # The problem and the score show at once, the problem first; a screen reader kept busy may
  # come to the score's announcement first. Each is read with its own description either way.
  if [[ $(next_spoken) == "notification Score = $1." ]]; then
    say "notification Score = $1." "The scoreboard."
    read_problem
  else
    read_problem
    say "notification Score = $1." "The scoreboard."
  fi
  say "Tovix."
  heard
}

# The window as it opens, with the focus on Begin.
say "Tovix." "Begin push button." "Set a Problem."
heard

# Tab round the controls that are on, back to Begin.
step Tab "Exit push button." "Exit this fun and educational program :("
step Tab "Number Upper Limit 20 spin button." "Set the upper limit of operands."
step Tab "Answer 0 spin button." "Answers go here."
step Tab "Operator" "Operator editable combo box." "Operator." "Set the Operator + - x ÷"
step Tab "Sound check box not checked."
step Tab "Begin push button." "Set a Problem."

# Begin: the problem and the score are read out, and no control keeps the focus.
begin 0/0
first_answer=$answer

# Into the answer, past GO and Exit; a wrong answer; Sound ticked; GO. The verdict is read out,
# then the error box for the cue that could not play.
step Tab "GO push button." "Test Answer."
step Tab "Exit push button." "Exit this fun and educational program :("
step Tab "Answer 0 spin button." "Answers go here."
wrong=$((first_answer + 1))
type_number "$wrong"
step Tab "Sound check box not checked."
step space "checked"
step Tab "GO push button." "Test Answer."
step space "notification Try Harder." "The scoreboard." \
  "alert Tovix." "wrong.wav is not a wave, AIFF, Ogg, FLAC or MP3 file." "OK push button."
# The box closed, the focus is back on GO.
step space "Tovix." "GO push button." "Test Answer."

# Sound goes off again: the window drops keys pressed while a cue plays, and a cue still playing
# after its verdict was read out would swallow the next Tab.
step Tab "Exit push button." "Exit this fun and educational program :("
step Tab "Answer $wrong spin button." "Answers go here."
step Tab "Cheat push button." "Show me the answer as it is far too hard for me."
step Tab "Sound check box checked."
step space "not checked"
step Tab "GO push button." "Test Answer."

# Cheat fills in the answer, GO hands it in: both verdicts are read out, and GO, switched off,
# leaves no control focused.
step Tab "Exit push button." "Exit this fun and educational program :("
step Tab "Answer $wrong spin button." "Answers go here."
step Tab "Cheat push button." "Show me the answer as it is far too hard for me."
step space "notification Cheater." "The scoreboard."
step Tab "Sound check box not checked."
step Tab "GO push button." "Test Answer."
step space "notification CHEATER." "The scoreboard." "Tovix."

# A new problem answered rightly; the answer field still shows the cheat's answer.
step Tab "Begin push button." "Set a Problem."
begin 0/1
step Tab "GO push button." "Test Answer."
step Tab "Exit push button." "Exit this fun and educational program :("
step Tab "Answer $first_answer spin button." "Answers go here."
type_number "$answer"
step Tab "Sound check box not checked."
step Tab "GO push button." "Test Answer."
step space "notification Well done." "The scoreboard." "Tovix."

# On to a score of 100 with the limit at 0, where every problem is 0 + 0 and the answer 0: the
# limit field stepped down from the keyboard tells its new value.
step Tab "Begin push button." "Set a Problem."
step Tab "Exit push button." "Exit this fun and educational program :("
step Tab "Number Upper Limit 20 spin button." "Set the upper limit of operands."
step Down "19"
step 0
step Tab "Answer $answer spin button." "Answers go here."
step 0
step Tab "Operator" "Operator editable combo box." "Operator." "Set the Operator + - x ÷"
step Tab "Sound check box not checked."
step Tab "Begin push button." "Set a Problem."
for ((score = 1; score < 100; score++)); do
  begin "$score/$((score + 1))"
  step Tab "GO push button." "Test Answer."
  if ((score < 99)); then
    step space "notification Well done." "The scoreboard." "Tovix."
    step Tab "Begin push button." "Set a Problem."
  fi
done
# The title changes as GO switches itself off: Orca reads the window that now holds the focus by
# its name, which is the old one or already the new, and then tells of the new one.
step space "notification Well done." "The scoreboard."
title="Tovix -- Well done Brinsel you are very good at Maths."
[[ $(next_spoken) == "Tovix." ]] && say "Tovix."
say "$title"
heard

# Nothing more once the game has ended: a late utterance would be one no key asked for.
sleep 2
heard
(($(spoken | wc -l) == $(wc -l <"$expected"))) || {
  fail "Orca went on speaking after the last key:"
  spoken | tail -n +"$(($(wc -l <"$expected") + 1))" >&2
}
((failures == 0)) || exit 1
echo "one game as Orca spoke it:"
spoken
