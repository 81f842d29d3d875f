# shellcheck shell=bash
# Sourced by the tests of what the Windows build ships: a folder as the installer, the portable zip
# or the MSI leaves it holds the GPL's whole text in COPYING.txt, and a notice in
# THIRD-PARTY-NOTICES.txt that names every file it carries in bin\ beside tovix.exe (each one a
# library's, or Qt's translations) and gives the LGPL-3's whole text, Qt's licence.

# Whether folder $1 holds both; prints what it lacks.
licences_complete() { # FOLDER
  local folder=$1 file notice=$1/THIRD-PARTY-NOTICES.txt
  cmp -s "$folder/COPYING.txt" /usr/share/common-licenses/GPL-3 ||
    { echo "no COPYING.txt with the GPL's whole text"; return 1; }
  [[ -f $notice ]] || { echo "no THIRD-PARTY-NOTICES.txt"; return 1; }
  grep -qxF /usr/share/common-licenses/LGPL-3 "$notice" ||
    { echo "no LGPL-3 in THIRD-PARTY-NOTICES.txt"; return 1; }
  while read -r file; do
    grep -qxF "  ${file//\//\\}" "$notice" ||
      { echo "THIRD-PARTY-NOTICES.txt does not name $file"; return 1; }
  done < <(cd "$folder" && find bin -type f ! -name tovix.exe | LC_ALL=C sort)
}
