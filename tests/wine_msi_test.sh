#!/usr/bin/env bash
# Tries the MSI package under Wine's msiexec, in a fresh prefix of its own, as a school lab's
# deployment runs it: `msiexec /i PACKAGE /qn` installs it silently for all users, with status 0,
# into Program Files\Tovix with the licences, where `tovix.exe --version` prints the version, and
# adds the Start menu shortcut and the entry in Apps & Features; `msiexec /x PACKAGE /qn` removes
# it with status 0 and leaves no folder, shortcut or entry behind.
# Then an upgrade in place, from an older package that scripts/windows-msi makes here as it made
# PACKAGE, of the same deploy folder with an older version (the last part of VERSION that is not
# 0 one less: 1.1.0.0 for 1.1.0.1, which only the fourth part tells apart), its tovix.exe
# printing that version, a notice of its own and a folder more. PACKAGE installed over it ends
# with status 0 and leaves one entry, with its own version, and the deploy folder's files alone;
# the older package installed over that is refused with 1603 and changes nothing; `msiexec /x`
# then removes everything as before.
# Usage: wine_msi_test.sh PACKAGE VERSION DEPLOY WXS ICON
# DEPLOY, WXS and ICON are what scripts/windows-build made PACKAGE of: the deploy folder,
# res/tovix.wxs as CMake writes it, and the program's icon.
set -euo pipefail
package=$1 version=$2 deploy=$3 wxs=$4 icon=$5

for tool in wine wineboot wineserver winepath Xvfb wixl wixl-heat perl; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
[[ -f $package ]] || { echo "FAIL: no package $package" >&2; exit 1; }

source "${BASH_SOURCE[0]%/*}/script_checks.sh"
source "${BASH_SOURCE[0]%/*}/licence_checks.sh"

start_xvfb 1280x1024
start_wine_prefix

# The version of each entry in Apps & Features named Tovix, one line each.
entries() {
  wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
    tr -d '\r' | awk '
      /^HKEY/ { if (name == "Tovix") print version; name = version = "" }
      $1 == "DisplayName" && $2 == "REG_SZ" { name = $3 }
      $1 == "DisplayVersion" && $2 == "REG_SZ" { version = $3 }
      END { if (name == "Tovix") print version }'
}

# The version that Apps & Features shows for Tovix's version $1: Windows Installer compares three
# parts only, and the package folds Tovix's third and fourth into its third (1.1.0.1 is 1.1.1).
package_version() {
  local -a part
  IFS=. read -ra part <<<"$1"
  echo "${part[0]}.${part[1]}.$((${part[2]:-0} * 1000 + ${part[3]:-0}))"
}

# Runs msiexec with options $2 and more, and checks that it ends with status $1; `what` says what
# it tries. Wine hands a Unix shell only the low byte of a Windows exit status (1603 as 67).
expect_status() { # STATUS OPTIONS...
  local expected_status=$1 status=0
  shift
  wine msiexec "$@" || status=$?
  ((status == expected_status % 256)) ||
    { echo "FAIL: $what: msiexec $1 ended with status $status, not $expected_status" >&2; exit 1; }
}

# Every file in folder $1, by its path in the folder, with its checksum.
checksums() {
  (cd "$1" && find . -type f -exec md5sum {} + | LC_ALL=C sort -k2)
}

# What the prefix holds of Tovix: the entries' versions, the shortcuts, and every file in the
# installation folder with its checksum.
installation() {
  entries
  ls "${shortcuts[@]}" 2>/dev/null || true
  [[ ! -d $folder ]] || checksums "$folder"
}

folder=$(unix_path '%ProgramFiles%\Tovix')
# Wine 8's msiexec puts the shortcuts of a package for all users in the Start menu of the user who
# installs it (Windows in that of all users): either counts, and neither may stay.
shortcuts=("$(unix_path '%ProgramData%\Microsoft\Windows\Start Menu\Programs')/Tovix.lnk"
  "$(unix_path '%APPDATA%\Microsoft\Windows\Start Menu\Programs')/Tovix.lnk")
windows_package=$(winepath -w "$package" 2>/dev/null)

# Checks Tovix $1 as PACKAGE installs it, with `what` saying how it came there, or ends the test.
check_installed() { # VERSION
  local printed lacking
  printed=$(wine "$folder/bin/tovix.exe" --version 2>&1 | tr -d '\r') || true
  [[ $printed == "Tovix $1" ]] ||
    fail "$what: the installed tovix.exe --version printed '$printed', not 'Tovix $1'"
  lacking=$(licences_complete "$folder") || fail "$what: the installed folder has $lacking"
  [[ -f ${shortcuts[0]} || -f ${shortcuts[1]} ]] || fail "$what: no Start menu shortcut Tovix.lnk"
  [[ $(entries) == "$(package_version "$1")" ]] || fail "$what: not one entry Tovix" \
    "$(package_version "$1") in Apps & Features, but: $(entries | tr '\n' ' ')"
  ((failures == 0)) || exit 1
}

# Removes PACKAGE with `msiexec /x /qn` and checks that nothing of it is left, or ends the test.
check_removal() {
  what="msiexec /x"
  expect_status 0 /x "$windows_package" /qn
  wineserver -w
  [[ ! -e $folder ]] ||
    fail "msiexec /x left $folder with: $(find "$folder" -mindepth 1 -printf '%P ')"
  [[ ! -e ${shortcuts[0]} && ! -e ${shortcuts[1]} ]] || fail "msiexec /x left a shortcut Tovix.lnk"
  [[ -z $(entries) ]] || fail "msiexec /x left the entry in Apps & Features: $(entries)"
  ((failures == 0)) || exit 1
  echo "msiexec /x /qn removed the folder, the shortcut and the entry"
}

what="msiexec /i"
expect_status 0 /i "$windows_package" /qn
check_installed "$version"
echo "msiexec /i /qn installed Tovix $version for all users, with licences, shortcut and entry"
check_removal

# The older release: the version just before VERSION, its last part that is not 0 one less.
IFS=. read -ra part <<<"$version"
for ((i = ${#part[@]} - 1; i >= 0; i--)); do
  if ((part[i] > 0)); then
    part[i]=$((part[i] - 1))
    break
  fi
done
((i >= 0)) || { echo "FAIL: no version comes before $version" >&2; exit 1; }
older=$(IFS=. && echo "${part[*]}")
old_deploy=$work/old-deploy
cp -a "$deploy" "$old_deploy"
# Its tovix.exe says the older version: the program holds its version once as a string of its
# own, between NUL bytes, which the older one, padded with NUL bytes to the same length, replaces.
NEW=$version OLD=$older perl -0777 -pi -e 'my ($new, $old) = @ENV{qw(NEW OLD)};
  s/\x00\Q$new\E\x00/"\x00$old" . "\x00" x (length($new) - length($old) + 1)/ge' \
  "$old_deploy/bin/tovix.exe"
echo "An older release of $version." >>"$old_deploy/THIRD-PARTY-NOTICES.txt"
mkdir -p "$old_deploy/share/tovix/retired"
echo "A file only the older release has, in a folder of its own." \
  >"$old_deploy/share/tovix/retired/retired.txt"
old_package=$work/tovix-$older-x64.msi
"${BASH_SOURCE[0]%/*}/../scripts/windows-msi" "$old_deploy" "$wxs" "$icon" "$older" \
  "$old_package" || { echo "FAIL: scripts/windows-msi could not make $old_package" >&2; exit 1; }
windows_old_package=$(winepath -w "$old_package" 2>/dev/null)

what="msiexec /i of the older package $older"
expect_status 0 /i "$windows_old_package" /qn
printed=$(wine "$folder/bin/tovix.exe" --version 2>&1 | tr -d '\r') || true
[[ $printed == "Tovix $older" ]] ||
  { echo "FAIL: $what: its tovix.exe --version printed '$printed', not '$older'" >&2; exit 1; }
[[ -f $folder/share/tovix/retired/retired.txt ]] || fail "$what: no retired.txt"
[[ $(entries) == "$(package_version "$older")" ]] ||
  fail "$what: not one entry Tovix $(package_version "$older"): $(entries | tr '\n' ' ')"
((failures == 0)) || exit 1
echo "msiexec /i /qn installed the older Tovix $older"

what="msiexec /i of $version over $older"
expect_status 0 /i "$windows_package" /qn
check_installed "$version"
[[ $(checksums "$folder") == "$(checksums "$deploy")" ]] ||
  fail "$what: the files are not the deploy folder's: $(diff -r "$deploy" "$folder" | head)"
[[ ! -e $folder/share/tovix/retired ]] || fail "$what: left the older release's folder retired"
((failures == 0)) || exit 1
echo "msiexec /i /qn upgraded $older to $version in place: one entry, the new files alone"

what="msiexec /i of the older $older over $version"
before=$(installation)
expect_status 1603 /i "$windows_old_package" /qn
[[ $(installation) == "$before" ]] ||
  fail "$what changed the installation: $(diff <(echo "$before") <(installation) | head)"
((failures == 0)) || exit 1
echo "msiexec /i /qn of the older package over the newer ended with 1603, changing nothing"

check_removal
