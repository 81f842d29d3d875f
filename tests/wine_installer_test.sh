#!/usr/bin/env bash
# Tries the Windows installer under Wine, in a fresh prefix of its own on a private X server, so
# that nothing an earlier run left can pass for what the installer made: once for the user and
# once for all users (/ALLUSERS) it installs silently twice, the second time over the first as an
# update does; the installed `tovix.exe --version` prints the version, the folder holds the GPL's
# whole text and the notice of each library it carries, and the Start menu shortcut and the key in
# Apps & Features are there; the key's own silent uninstall command then leaves no folder,
# shortcut or key behind. Then what must change nothing, each with its exit status and the
# prefix's installations compared before and after: a silent update and a silent uninstall while
# Tovix runs (32), an installation beside one of the other kind (183), and an update over a newer
# version (1638), which /DOWNGRADE makes all the same; and an update keeps the folder that /D=
# chose, with a child's own sound in it, and the desktop shortcut that /DESKTOPSHORTCUT made. Last,
# the installer's window speaks German, French, and English where the language is none of its.
# Usage: wine_installer_test.sh SETUP_EXE VERSION
set -euo pipefail
setup=$1 version=$2
expected="Tovix $version"

for tool in wine wineboot wineserver winepath Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
[[ -f $setup ]] || { echo "FAIL: no installer $setup" >&2; exit 1; }

source "${BASH_SOURCE[0]%/*}/script_checks.sh"
source "${BASH_SOURCE[0]%/*}/licence_checks.sh"

start_xvfb 1280x1024
start_wine_prefix

# Ends the test: the installer, installed in the way named in `how`, failed a check.
give_up() {
  echo "FAIL: the installer, $how: $*" >&2
  exit 1
}

# The value $2 of registry key $1, as `reg query` prints it.
registry_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# Installs silently with the installer's arguments $2 (the way to install, named $1 in messages),
# twice, and checks the program, its Start menu shortcut and its key in Apps & Features: the key
# under $3, the program under the Windows folder $4, the shortcut in the folder $5, no shortcut
# on the desktop in the folder $6, and the folder $7 for a child's own sounds, where the shortcut
# starts Tovix. Then uninstalls silently as Apps & Features would and checks that all are gone.
check_installation() {
  local how=$1 options=$2 key="$3\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tovix"
  local folder shortcut desktop sounds status=0 location uninstall lacking
  folder=$(unix_path "$4")
  shortcut=$(unix_path "$5")/Tovix.lnk
  desktop=$(unix_path "$6")/Tovix.lnk
  sounds=$(unix_path "$7")

  # Twice: the second time over the first, as an update does, which removes the first with its
  # own uninstaller before it installs.
  for _ in 1 2; do
    # shellcheck disable=SC2086 # the options are words
    wine "$setup" /S $options || status=$?
    ((status == 0)) || give_up "setup ended with status $status"
  done
  printed=$(wine "$folder/bin/tovix.exe" --version 2>&1 | tr -d '\r') ||
    give_up "the installed tovix.exe did not run: $printed"
  [[ $printed == "$expected" ]] ||
    give_up "the installed tovix.exe --version printed '$printed', not '$expected'"
  lacking=$(licences_complete "$folder") || give_up "the installed folder has $lacking"
  [[ -f $shortcut ]] || give_up "no Start menu shortcut $shortcut"
  [[ ! -e $desktop ]] || give_up "a desktop shortcut $desktop, which only /DESKTOPSHORTCUT asks for"
  [[ -d $sounds ]] || give_up "no folder $7 for a child's own sounds"
  wine reg query "$key" >/dev/null 2>&1 || give_up "no registry key $key"
  location=$(registry_value "$key" InstallLocation)
  [[ $(winepath -u "$location" 2>/dev/null) == "$folder" ]] ||
    give_up "the key's InstallLocation is '$location', not the folder $4"
  [[ $(registry_value "$key" DisplayVersion) == "$version" ]] ||
    give_up "the key's DisplayVersion is not $version"
  echo "installed $how into $4: tovix.exe --version, licences, shortcut and registry key are there"

  uninstall=$(registry_value "$key" QuietUninstallString)
  [[ $uninstall =~ ^\"([^\"]+)\"\ (.*)$ ]] ||
    give_up "the QuietUninstallString '$uninstall' is not a quoted program with options"
  # shellcheck disable=SC2086 # the options are words
  wine "${BASH_REMATCH[1]}" ${BASH_REMATCH[2]} || give_up "the uninstaller ended with status $?"
  # The uninstaller copies itself to the temporary folder, starts the copy and returns at once;
  # the copy does the work. No process left in the private prefix means it has finished.
  wineserver -w
  [[ ! -e $folder ]] ||
    give_up "the uninstaller left $4 with: $(find "$folder" -mindepth 1 -printf '%P ')"
  [[ ! -e $shortcut ]] || give_up "the uninstaller left $shortcut"
  ! wine reg query "$key" >/dev/null 2>&1 || give_up "the uninstaller left the registry key $key"
  [[ ! -e $sounds ]] || give_up "the uninstaller left the empty folder $7"
  echo "uninstalled $how: folder, shortcut and registry key gone"
}

check_installation "for the user" "" HKCU '%LOCALAPPDATA%\Programs\Tovix' \
  '%APPDATA%\Microsoft\Windows\Start Menu\Programs' '%USERPROFILE%\Desktop' \
  '%USERPROFILE%\Documents\Tovix'
check_installation "for all users" /ALLUSERS HKLM '%ProgramFiles%\Tovix' \
  '%ProgramData%\Microsoft\Windows\Start Menu\Programs' '%PUBLIC%\Desktop' \
  '%PUBLIC%\Documents\Tovix'

# What the prefix holds of Tovix's installations: both keys in Apps & Features, both shortcuts,
# and every file under both default folders and the one the /D= check uses, with its checksum.
installations() {
  local key folder
  for key in HKCU HKLM; do
    wine reg query "$key\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tovix" 2>&1 |
      tr -d '\r'
  done
  for folder in "$user_folder" "$all_folder" "$chosen_folder" "$user_menu" "$all_menu"; do
    [[ ! -d $folder ]] || find "$folder" -type f -path '*Tovix*' -exec md5sum {} + | LC_ALL=C sort
  done
}

# Runs program $2 with options $3 and more, and checks that it ends with status $1; `what` says
# what it tries. Wine hands a Unix shell only the low byte of a Windows exit status (1638 as 102).
expect_status() { # STATUS PROGRAM OPTIONS...
  local expected_status=$1 status=0
  shift
  wine "$@" || status=$?
  ((status == expected_status % 256)) ||
    give_up "$what: $(basename "$1") $2 ended with status $status, not $expected_status"
}

# The silent uninstall command of the key under $1, as words.
quiet_uninstall() { # HKCU|HKLM
  local command
  command=$(registry_value "$1\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tovix" \
    QuietUninstallString)
  [[ $command =~ ^\"([^\"]+)\"\ (.*)$ ]] || give_up "no quiet uninstall command under $1"
  # The folder after _?= keeps its spaces: it is the last option, taken to the line's end.
  read -ra uninstall_words <<<"${BASH_REMATCH[2]%%_\?=*}"
  uninstall_words=("${BASH_REMATCH[1]}" "${uninstall_words[@]}" "_?=${BASH_REMATCH[2]#*_\?=}")
}

# Expects the prefix's installations to be as `before` holds them.
expect_unchanged() {
  [[ $(installations) == "$before" ]] ||
    give_up "$what changed the installation: $(diff <(echo "$before") <(installations) | head)"
}

user_folder=$(unix_path '%LOCALAPPDATA%\Programs\Tovix')
all_folder=$(unix_path '%ProgramFiles%\Tovix')
user_menu=$(unix_path '%APPDATA%\Microsoft\Windows\Start Menu\Programs')
all_menu=$(unix_path '%ProgramData%\Microsoft\Windows\Start Menu\Programs')
chosen_windows_folder='C:\Games\Tovix'
chosen_folder=$(winepath -u "$chosen_windows_folder" 2>/dev/null)
how="for the user"

# Tovix running from the installation for the user: a silent update and a silent uninstall both
# stop with 32 and change nothing; once it has ended, the uninstall goes ahead.
expect_status 0 "$setup" /S
wine "$user_folder/bin/tovix.exe" >"$work/tovix.log" 2>&1 &
tovix_pid=$!
stop_at_exit "$tovix_pid"
wait_for_tovix_window "$tovix_pid" "$work/tovix.log"
before=$(installations)
what="an update while Tovix runs"
expect_status 32 "$setup" /S
expect_unchanged
what="an uninstall while Tovix runs"
quiet_uninstall HKCU
expect_status 32 "${uninstall_words[@]}"
expect_unchanged
echo "with Tovix running, a silent update and a silent uninstall ended with 32, changing nothing"
stop "$tovix_pid"
wineserver -w
what="an uninstall once Tovix has ended"
expect_status 0 "${uninstall_words[@]}"
wineserver -w
[[ ! -e $user_folder ]] || give_up "$what left $user_folder"

# One kind of installation beside the other: refused with 183 both ways.
# the first's key | its options | the second's options
while IFS='|' read -r key first second; do
  how="with $key's installation there"
  what="installing with '$second' over one made with '$first'"
  # shellcheck disable=SC2086 # the options are words
  expect_status 0 "$setup" $first
  before=$(installations)
  # shellcheck disable=SC2086
  expect_status 183 "$setup" $second
  expect_unchanged
  quiet_uninstall "$key"
  expect_status 0 "${uninstall_words[@]}"
  wineserver -w
  echo "$what ended with 183, changing nothing"
done <<'ROWS'
HKCU|/S|/S /ALLUSERS
HKLM|/S /ALLUSERS|/S
ROWS

# An installation in a folder of the parent's choosing, with a child's own sound beside the
# game's: an update keeps both; an update over a newer version (its key says 99.0) stops with
# 1638 and changes nothing; /DOWNGRADE makes it, in the same folder.
how="into $chosen_windows_folder"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tovix'
what="the first installation"
expect_status 0 "$setup" /S /DESKTOPSHORTCUT "/D=$chosen_windows_folder"
user_desktop=$(unix_path '%USERPROFILE%\Desktop')/Tovix.lnk
[[ -f $user_desktop ]] || give_up "/DESKTOPSHORTCUT made no $user_desktop"
own_sound=$chosen_folder/bin/right.wav
cp "$(dirname "$0")/../res/sounds/right.wav" "$own_sound"
documents_sound=$(unix_path '%USERPROFILE%\Documents\Tovix')/wrong.wav
cp "$(dirname "$0")/../res/sounds/wrong.wav" "$documents_sound"
what="an update without /D="
expect_status 0 "$setup" /S
[[ -f $chosen_folder/bin/tovix.exe && ! -e $user_folder ]] ||
  give_up "$what did not install into $chosen_windows_folder again"
[[ -f $own_sound ]] || give_up "$what lost the child's own sound"
[[ -f $user_desktop ]] || give_up "$what lost the desktop shortcut"
wine reg add "$key" /v DisplayVersion /d 99.0 /f >/dev/null 2>&1
before=$(installations)
what="an update over version 99.0"
expect_status 1638 "$setup" /S
expect_unchanged
what="an update over version 99.0 with /DOWNGRADE"
expect_status 0 "$setup" /S /DOWNGRADE
[[ $(registry_value "$key" DisplayVersion) == "$version" ]] ||
  give_up "$what left the key's DisplayVersion at $(registry_value "$key" DisplayVersion)"
[[ -f $chosen_folder/bin/tovix.exe && -f $own_sound ]] ||
  give_up "$what did not keep $chosen_windows_folder with the child's own sound"
echo "an update kept $chosen_windows_folder and the child's sound; 99.0 was kept with 1638," \
  "replaced with /DOWNGRADE"
quiet_uninstall HKCU
expect_status 0 "${uninstall_words[@]}"
wineserver -w
[[ $(find "$chosen_folder" -type f -printf '%P\n') == bin/right.wav ]] ||
  give_up "the uninstaller did not leave the child's own sound, and it alone"
[[ ! -e $user_desktop ]] || give_up "the uninstaller left the desktop shortcut"
[[ -f $documents_sound ]] || give_up "the uninstaller removed the child's sound in Documents\Tovix"
echo "the uninstaller left the child's own sound, and nothing else"

how="in other languages"
# The installer speaks Windows' display language, which Wine takes from the locale: its window's
# title is NSIS's own in that language, and English in a language it does not speak.
# locale | the installer window's title
while IFS='|' read -r locale title; do
  wineserver -w
  LC_ALL=$locale LANG=$locale wine "$setup" >"$work/setup.log" 2>&1 &
  setup_pid=$!
  found=
  for ((i = 0; i < wait_seconds * 10; i++)); do
    found=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1 || true)
    [[ -z $found ]] || break
    sleep 0.1
  done
  xdotool search --onlyvisible --name Tovix getwindowname %@ >"$work/titles" 2>/dev/null || true
  stop "$setup_pid"
  wineserver -k
  [[ -n $found ]] ||
    give_up "under $locale no window '$title' appeared, but: $(tr '\n' ' ' <"$work/titles")"
  echo "under $locale the installer's window is '$title'"
done <<'ROWS'
de_DE.UTF-8|Installation von Tovix
fr_FR.UTF-8|Installation de Tovix
C.UTF-8|Tovix Setup
ROWS
