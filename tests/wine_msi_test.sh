#!/usr/bin/env bash
# Tries the MSI package under Wine's msiexec, in a fresh prefix of its own, as a school lab's
# deployment runs it: `msiexec /i PACKAGE /qn` installs it silently for all users, with status 0,
# into Program Files\Tovix with the licences, where `tovix.exe --version` prints the version, and
# adds the Start menu shortcut and the entry in Apps & Features; `msiexec /x PACKAGE /qn` removes
# it with status 0 and leaves no folder, shortcut or entry behind.
# Usage: wine_msi_test.sh PACKAGE VERSION
set -euo pipefail
package=$1 version=$2

for tool in wine wineboot wineserver winepath Xvfb; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
[[ -f $package ]] || { echo "FAIL: no package $package" >&2; exit 1; }

source "${BASH_SOURCE[0]%/*}/script_checks.sh"
source "${BASH_SOURCE[0]%/*}/licence_checks.sh"

start_xvfb 1280x1024
start_wine_prefix

# The path on this machine of a Windows path written with the variables of Windows' command line.
unix_path() {
  local path
  path=$(wine cmd /c echo "$1" | tr -d '\r"')
  [[ $path != *%* ]] || { echo "FAIL: Wine does not know the folder $1" >&2; exit 1; }
  winepath -u "$path" 2>/dev/null
}

# The entries in Apps & Features named Tovix, one line each.
entries() {
  wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
    tr -d '\r' | grep -E '^ *DisplayName +REG_SZ +Tovix$' || true
}

folder=$(unix_path '%ProgramFiles%\Tovix')
# Wine 8's msiexec puts the shortcuts of a package for all users in the Start menu of the user who
# installs it (Windows in that of all users): either counts, and neither may stay.
shortcuts=("$(unix_path '%ProgramData%\Microsoft\Windows\Start Menu\Programs')/Tovix.lnk"
  "$(unix_path '%APPDATA%\Microsoft\Windows\Start Menu\Programs')/Tovix.lnk")
windows_package=$(winepath -w "$package" 2>/dev/null)

status=0
wine msiexec /i "$windows_package" /qn || status=$?
((status == 0)) || { echo "FAIL: msiexec /i ended with status $status" >&2; exit 1; }
printed=$(wine "$folder/bin/tovix.exe" --version 2>&1 | tr -d '\r') || true
[[ $printed == "Tovix $version" ]] ||
  fail "the installed tovix.exe --version printed '$printed', not 'Tovix $version'"
lacking=$(licences_complete "$folder") || fail "the installed folder has $lacking"
[[ -f ${shortcuts[0]} || -f ${shortcuts[1]} ]] || fail "no Start menu shortcut Tovix.lnk"
(($(entries | wc -l) == 1)) || fail "not one entry Tovix in Apps & Features: $(entries)"
((failures == 0)) || exit 1
echo "msiexec /i /qn installed Tovix $version for all users, with licences, shortcut and entry"

status=0
wine msiexec /x "$windows_package" /qn || status=$?
((status == 0)) || fail "msiexec /x ended with status $status"
wineserver -w
[[ ! -e $folder ]] || fail "msiexec /x left $folder with: $(find "$folder" -mindepth 1 -printf '%P ')"
[[ ! -e ${shortcuts[0]} && ! -e ${shortcuts[1]} ]] || fail "msiexec /x left a shortcut Tovix.lnk"
[[ -z $(entries) ]] || fail "msiexec /x left the entry in Apps & Features"
((failures == 0)) || exit 1
echo "msiexec /x /qn removed the folder, the shortcut and the entry"
