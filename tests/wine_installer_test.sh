#!/usr/bin/env bash
# Tries the Windows installer under Wine, in a fresh prefix of its own on a private X server, so
# that nothing an earlier run left can pass for what the installer made: once for the user and
# once for all users (/ALLUSERS) it installs silently twice, the second time over the first as an
# update does; the installed `tovix.exe --version` prints the version, the folder holds the GPL's
# whole text and the notice of each library it carries, and the Start menu shortcut and the key in
# Apps & Features are there; the key's own silent uninstall command then leaves
# no folder, shortcut or key behind.
# Usage: wine_installer_test.sh SETUP_EXE VERSION
set -euo pipefail
setup=$1 version=$2
expected="Tovix $version"

for tool in wine wineboot wineserver winepath Xvfb; do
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

# The path on this machine of a Windows path, written with the variables of Windows' command
# line. Wine quotes an argument with spaces, and echo prints the quotes.
unix_path() {
  local path
  path=$(wine cmd /c echo "$1" | tr -d '\r"')
  [[ $path != *%* ]] || { echo "FAIL: Wine does not know the folder $1" >&2; exit 1; }
  winepath -u "$path" 2>/dev/null
}

# The value $2 of registry key $1, as `reg query` prints it.
registry_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# Installs silently with the installer's arguments $2 (the way to install, named $1 in messages),
# twice, and checks the program, its Start menu shortcut and its key in Apps & Features: the key
# under $3, the program under the Windows folder $4, the shortcut in the folder $5. Then
# uninstalls silently as Apps & Features would and checks that all three are gone.
check_installation() {
  local how=$1 options=$2 key="$3\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tovix"
  local folder shortcut status=0 location uninstall lacking
  folder=$(unix_path "$4")
  shortcut=$(unix_path "$5")/Tovix.lnk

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
  echo "uninstalled $how: folder, shortcut and registry key gone"
}

check_installation "for the user" "" HKCU '%LOCALAPPDATA%\Programs\Tovix' \
  '%APPDATA%\Microsoft\Windows\Start Menu\Programs'
check_installation "for all users" /ALLUSERS HKLM '%ProgramFiles%\Tovix' \
  '%ProgramData%\Microsoft\Windows\Start Menu\Programs'
