#!/usr/bin/env bash
# Installs the build tree into a temporary DESTDIR under /usr and checks the installed tree: the
# program, which links no SDL, the sound module it loads instead, the desktop entry and AppStream
# metadata (validated, and composed into a catalogue), the icon set, the manual page, the default
# cues, the translations, which the installed program's help finds, and that a program in the
# installed bin/ finds and plays those cues through the installed module, also after the tree
# has been moved.
# Usage: install_test.sh CMAKE BUILD_DIR CUE_LOOKUP_PROBE APP_ID SOUND_MODULE
# (SOUND_MODULE: the module's installed path relative to the prefix)
set -euo pipefail
cmake=$1 build=$2 probe=$3 app_id=$4 module=$5

source "${BASH_SOURCE[0]%/*}/script_checks.sh"

DESTDIR="$work/root" "$cmake" --install "$build" --prefix /usr >/dev/null
usr="$work/root/usr"

icon_sizes=(16 22 24 32 48 64 128 256)
expected_files=(
  bin/tovix
  "$module"
  share/applications/$app_id.desktop
  share/metainfo/$app_id.metainfo.xml
  share/icons/hicolor/scalable/apps/$app_id.svg
  share/man/man1/tovix.1
  share/tovix/sounds/right.wav
  share/tovix/sounds/wrong.wav
  share/tovix/sounds/cheat.wav
  share/tovix/translations/tovix_de.qm
  share/tovix/translations/tovix_es.qm
  share/tovix/translations/tovix_fr.qm
  share/tovix/translations/tovix_it.qm
  share/tovix/translations/tovix_nl.qm
  share/tovix/translations/tovix_pt_BR.qm
)
for size in "${icon_sizes[@]}"; do
  expected_files+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected_files[@]}"; do
  [[ -f $usr/$file ]] || fail "not installed: $file"
done
installed=$(cd "$usr" && find . -type f | sed 's#^\./##' | sort)
wanted=$(printf '%s\n' "${expected_files[@]}" | sort)
[[ $installed == "$wanted" ]] || fail "installed files differ from the expected list:
$(diff <(echo "$wanted") <(echo "$installed") || true)"
[[ -x $usr/bin/tovix ]] || fail "bin/tovix is not executable"
for binary in bin/tovix "$module"; do
  if ldd "$usr/$binary" | grep -q 'not found'; then
    fail "$binary needs libraries that are not found: $(ldd "$usr/$binary" | grep 'not found')"
  fi
  # Everything linked is a system library: a search path would only invite a stray one.
  search_path=$(readelf -d "$usr/$binary" | grep -E 'R(UN)?PATH' || true)
  [[ -z $search_path ]] || fail "$binary carries a library search path: $search_path"
done
# SDL is the sound module's alone, loaded when Sound is ticked, so the game starts without it.
sdl=$(ldd "$usr/bin/tovix" | grep -i sdl || true)
[[ -z $sdl ]] || fail "bin/tovix links SDL: $sdl"
[[ $(readelf -d "$usr/$module") == *'[libSDL2_mixer'* ]] || fail "$module does not link SDL2_mixer"

# Both validators must have nothing to say, not even a hint or a pedantic remark.
if ! report=$(desktop-file-validate "$usr/share/applications/$app_id.desktop" 2>&1) ||
  [[ -n $report ]]; then
  fail "desktop entry does not validate cleanly: $report"
fi
grep -qx "Exec=tovix" "$usr/share/applications/$app_id.desktop" || fail "desktop entry: Exec"
grep -qx "Icon=$app_id" "$usr/share/applications/$app_id.desktop" || fail "desktop entry: Icon"
# But for two findings the metadata cannot avoid: AppStream before 1.0 does not know the
# <developer> element that later versions ask for in place of <developer_name>, and from 1.0 on
# it asks for a home page, which the project has not yet (TOVIX_HOMEPAGE_URL).
metainfo="$usr/share/metainfo/$app_id.metainfo.xml"
unavoidable=() unavoidable_hints=()
appstream_version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
if dpkg --compare-versions "$appstream_version" lt 1.0; then
  unavoidable+=("^I: $app_id:[0-9]+: unknown-tag developer\$")
  unavoidable_hints+=("^I: asv-unknown-tag developer\$")
elif ! grep -q '<url type="homepage">' "$metainfo"; then
  unavoidable+=("^W: $app_id:~: url-homepage-missing\$")
  unavoidable_hints+=("^W: asv-url-homepage-missing *\$")
fi
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || true
findings=$(grep -E '^[EWIP]: ' <<<"$report" || true)
for finding in "${unavoidable[@]}"; do findings=$(grep -Ev "$finding" <<<"$findings" || true); done
[[ -z $findings ]] || fail "AppStream metadata does not validate cleanly: $report"

# The software centre's catalogue, composed from the installed tree as a distribution composes
# it, takes the component with its icon and without a hint but the same unavoidable ones. Each
# hint is its severity and tag, then what it names.
compose_status=0
report=$(appstreamcli compose --no-net --no-color --print-report=full --origin=tovix \
  --result-root="$work/catalogue" "$work/root" 2>&1) || compose_status=$?
report=$(sed 's/\x1b\[[0-9;]*m//g' <<<"$report")
hints=$(awk '/^ *[EWIP]: / { hint = $1 " " $2; getline; sub(/^ *`[^`]*` - ?/, ""); print hint " " $0 }' \
  <<<"$report")
for hint in "${unavoidable_hints[@]}"; do hints=$(grep -Ev "$hint" <<<"$hints" || true); done
if ((compose_status != 0)) || [[ -n $hints ]]; then
  fail "AppStream compose does not take the metadata cleanly: $report"
fi
compgen -G "$work/catalogue/usr/share/swcatalog/icons/tovix/64x64/$app_id.png" >/dev/null ||
  fail "AppStream compose made no icon for $app_id"
zcat "$work/catalogue/usr/share/swcatalog/xml/tovix.xml.gz" 2>/dev/null | grep -q "<id>$app_id</id>" ||
  fail "AppStream compose left $app_id out of the catalogue"

# The menu and the software centre speak every language the window speaks, the description
# (the first, the release's notes aside) paragraph by paragraph and point by point.
description=$(sed -n '/^  <description>/,/^  <\/description>/p' "$usr/share/metainfo/$app_id.metainfo.xml")
for translation in "$usr"/share/tovix/translations/tovix_*.qm; do
  language=$(basename "$translation" .qm)
  language=${language#tovix_}
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$usr/share/applications/$app_id.desktop" ||
      fail "desktop entry: no $key[$language]"
  done
  for element in name summary; do
    grep -q "<$element xml:lang=\"$language\">" "$usr/share/metainfo/$app_id.metainfo.xml" ||
      fail "AppStream metadata: no $element in $language"
  done
  for element in p li; do
    english=$(grep -c "<$element>" <<<"$description")
    translated=$(grep -c "<$element xml:lang=\"$language\">" <<<"$description")
    [[ $english -gt 0 && $translated == "$english" ]] ||
      fail "AppStream metadata: $translated of the description's $english <$element> in $language"
  done
done

# The installed program answers at a terminal, without a display, from its installed translations.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 LANGUAGE=de "$usr/bin/tovix" --help 2>&1) ||
  fail "tovix --help failed: $help"
[[ $help == "Aufruf: $usr/bin/tovix [Optionen]"$'\n'* ]] || fail "tovix --help in German: $help"

# A PNG's width and height are the two big-endian words at byte 16.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }
# The colours of an image's fully opaque pixels, one per line as ImageMagick names them in hex.
opaque_colours() {
  convert "$1" -format %c histogram:info:- | grep -oE '#[0-9A-F]{6}FF' | sort -u
}
for size in "${icon_sizes[@]}"; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [[ $(head -c8 "$icon" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "$icon is no PNG"
  [[ $(png_size "$icon") == "${size}x${size}" ]] || fail "$icon is $(png_size "$icon")"
done
# Drawn, not enlarged: the largest rendering shows pure blue and dark red letters on a white tile
# edged in grey, with rounded corners on a transparent ground, and smooth edges.
largest="$usr/share/icons/hicolor/256x256/apps/$app_id.png"
for colour in '#0000FFFF' '#800000FF' '#FFFFFFFF' '#868686FF'; do
  grep -qx "$colour" <<<"$(opaque_colours "$largest")" ||
    fail "the 256 px icon has no $colour"
done
[[ $(convert "$largest" -format '%[fx:p{0,0}.a+p{255,255}.a]' info:) == 0 ]] ||
  fail "the 256 px icon's corners are not transparent"
[[ $(convert "$largest" -format %k info:) -gt 50 ]] ||
  fail "the 256 px icon has the few colours of an enlarged pixel icon"
grep -q '<svg' "$usr/share/icons/hicolor/scalable/apps/$app_id.svg" || fail "the scalable icon is no SVG"
man --warnings -l "$usr/share/man/man1/tovix.1" >/dev/null 2>"$work/man" && [[ ! -s $work/man ]] ||
  fail "manual page has formatting errors: $(cat "$work/man")"

# Run from an empty folder, so that only the program's own sounds folder can supply the cues.
check_cue_lookup() {
  local prefix=$1 report
  cp "$probe" "$prefix/bin/cue_lookup_probe"
  mkdir -p "$work/empty"
  if ! report=$(cd "$work/empty" && SDL_AUDIODRIVER=dummy "$prefix/bin/cue_lookup_probe"); then
    fail "cue lookup under $prefix: $report"
  fi
  rm "$prefix/bin/cue_lookup_probe"
  local sounds="$prefix/share/tovix/sounds"
  local expected="$sounds"$'\n'"right.wav in $sounds"$'\n'"wrong.wav in $sounds"$'\n'"cheat.wav in $sounds"
  expected+=$'\n'"sound module $prefix/$module"
  [[ $report == "$expected" ]] || fail "cue lookup under $prefix reported:
$report
expected:
$expected"
}
check_cue_lookup "$usr"
mkdir -p "$work/moved/opt"
mv "$usr" "$work/moved/opt/tovix"
check_cue_lookup "$work/moved/opt/tovix"

((failures == 0)) || exit 1
echo "installed tree checked"
