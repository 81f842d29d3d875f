#!/usr/bin/env bash
# Runs the real program on a private X server (Xvfb, on a display it picks itself) of 1920 x 1080
# at Qt's 2x scale, as on a high-density laptop, under Qt's GTK platform theme with GTK's dark
# Adwaita, and reads the window as a window manager, a task bar and a child see it: named "Tovix"
# for the task bar (its icon name), wholly on the screen, and the sum and the score readable
# (a WCAG contrast of at least 4.5:1 between text and ground, read from the screen's pixels).
# Ends the program and the server in every case.
# Usage: x11_test.sh TOVIX
set -euo pipefail
tovix=$1
screen_width=1920 screen_height=1080

scale=2
for tool in Xvfb xdotool xprop xwininfo import od; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

source "${BASH_SOURCE[0]%/*}/script_checks.sh"

start_xvfb "${screen_width}x${screen_height}"

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark \
  "$tovix" >/dev/null 2>"$work/tovix.log" &
tovix_pid=$!
stop_at_exit "$tovix_pid"
wait_for_tovix_window "$tovix_pid" "$work/tovix.log"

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

# Reads a label's pixels from the screen, less a 2-pixel rim that a neighbour may overlap: the
# ground at the top left corner, the text in the pixel that stands out most from it. Prints the
# WCAG contrast of the two, the ground's relative luminance and how many pixels are not ground.
label_colours() { # NAME LEFT TOP WIDTH HEIGHT, in the window's own pixels before scaling
  local width=$((($4 - 4) * scale)) height=$((($5 - 4) * scale))
  import -window "$window" -crop "${width}x${height}+$((($2 + 2) * scale))+$((($3 + 2) * scale))" \
    -depth 8 rgb:- | od -An -tu1 -v | awk -v width="$width" '
    function linear(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
    function luminance(i) { return 0.2126 * linear(v[i]) + 0.7152 * linear(v[i + 1]) + 0.0722 * linear(v[i + 2]) }
    { for (f = 1; f <= NF; f++) v[n++] = $f }
    END {
      ground = 0
      lg = luminance(ground)
      best = 1
      for (i = 0; i < n; i += 3) {
        if (v[i] != v[ground] || v[i + 1] != v[ground + 1] || v[i + 2] != v[ground + 2]) inked++
        l = luminance(i)
        ratio = l > lg ? (l + 0.05) / (lg + 0.05) : (lg + 0.05) / (l + 0.05)
        if (ratio > best) best = ratio
      }
      printf "%.2f %.3f %d\n", best, lg, inked
    }'
}

# The window's own ground, where no control lies, shows whether the dark theme applied.
read -r _ ground _ < <(label_colours window 300 4 20 20)
awk -v g="$ground" 'BEGIN { exit !(g < 0.2) }' ||
  fail "the window's ground is not dark (luminance $ground): is qt6-gtk-platformtheme installed?"
contrasts=
for label in "problem 8 32 417 105" "score 8 144 505 105"; do
  read -r name x y w h <<<"$label"
  read -r contrast _ inked < <(label_colours "$name" "$x" "$y" "$w" "$h")
  ((inked > 500)) || fail "the $name label shows no text"
  awk -v c="$contrast" 'BEGIN { exit !(c >= 4.5) }' ||
    fail "the $name label's text has a contrast of $contrast:1 with its ground, under 4.5:1"
  contrasts+="$name $contrast:1, "
done

((failures == 0)) || exit 1
echo "the window ${width}x${height} at $left,$top is on the screen, its icon name is Tovix;"
echo "contrast under dark Adwaita: ${contrasts%, }"
