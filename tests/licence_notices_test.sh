#!/usr/bin/env bash
# Checks the notice of the libraries that the Windows build carries (scripts/windows-notices) on
# copyright files of its own making: each package's files listed once under its name in Windows'
# spelling, with its source at Debian's snapshot archive and its copyright file whole; every
# licence those name by its place in /usr/share/common-licenses given whole, once, a link (GPL)
# and its target (GPL-3) alike; and a list with a missing copyright file, a licence that is not
# there, a short line or no line at all refused, with nothing written.
# Usage: licence_notices_test.sh NOTICES_SCRIPT
set -euo pipefail
notices=$1
source "${BASH_SOURCE[0]%/*}/script_checks.sh"

cat >"$work/alpha.copyright" <<'TEXT'
Files: *
Copyright: alpha's authors
License: LGPL-2.1+
 On Debian systems the text is in /usr/share/common-licenses/LGPL-2.1.
TEXT
cat >"$work/beta.copyright" <<'TEXT'
Files: *
Copyright: beta's authors
License: GPL-3+ and Apache-2.0
 See /usr/share/common-licenses/GPL-3, /usr/share/common-licenses/GPL
 and /usr/share/common-licenses/Apache-2.0.
TEXT
tab=$'\t'
list="bin/alpha.dll${tab}alpha${tab}1.2+dfsg-3${tab}$work/alpha.copyright
bin/beta.dll${tab}beta${tab}2:4.5-1${tab}$work/beta.copyright
bin/plugins/alpha-plugin.dll${tab}alpha${tab}1.2+dfsg-3${tab}$work/alpha.copyright"

"$notices" 9.8.7 <<<"$list" >"$work/notice" || fail "the notice of a good list ended with $?"

# As many lines of the notice as file $2 has, from $3 lines after the first line that is $1.
section() { # LINE FILE SKIP
  awk -v line="$1" -v skip="$3" -v count="$(wc -l <"$2")" '
    $0 == line && !start { start = NR }
    start && NR >= start + skip && NR < start + skip + count' "$work/notice"
}

grep -q '^Tovix 9\.8\.7 for Windows' "$work/notice" || fail "the notice does not name Tovix 9.8.7"
# package heading, its source, its files, its copyright file
while read -r name source files copyright; do
  heading=${name/_/ }
  (($(grep -cx "$heading" "$work/notice") == 1)) || fail "'$heading' is not a heading once"
  grep -qxF "Source: $source" "$work/notice" || fail "$heading's source is not $source"
  for file in ${files//,/ }; do
    (($(grep -cxF "  $file" "$work/notice") == 1)) || fail "$heading does not list $file once"
  done
  # The copyright file follows its source's line and a blank line.
  [[ $(section "Source: $source" "$work/$copyright" 2) == "$(cat "$work/$copyright")" ]] ||
    fail "$heading's copyright file is not given whole"
done <<'ROWS'
alpha_1.2+dfsg-3 https://snapshot.debian.org/package/alpha/1.2%2Bdfsg-3/ bin\alpha.dll,bin\plugins\alpha-plugin.dll alpha.copyright
beta_2:4.5-1 https://snapshot.debian.org/package/beta/2%3A4.5-1/ bin\beta.dll beta.copyright
ROWS

for licence in LGPL-2.1 GPL-3 Apache-2.0; do
  path=/usr/share/common-licenses/$licence
  (($(grep -cx "$path" "$work/notice") == 1)) || fail "$path is not a heading once"
  [[ $(section "$path" "$path" 2) == "$(cat "$path")" ]] || fail "$path is not given whole"
done
! grep -qx /usr/share/common-licenses/GPL "$work/notice" ||
  fail "the link GPL is given beside its target GPL-3"

# Lists that are refused: what is wrong, the list.
printf 'Files: *\nLicense: X\n See /usr/share/common-licenses/Nonesuch-1.0.\n' >"$work/nonesuch"
while IFS='|' read -r what line; do
  status=0
  "$notices" 9.8.7 <<<"${line//;/$tab}" >"$work/refused" 2>"$work/errors" || status=$?
  ((status != 0)) || fail "a list with $what was taken"
  [[ ! -s $work/refused ]] || fail "a list with $what wrote a notice"
  [[ -s $work/errors ]] || fail "a list with $what was refused without a word"
done <<ROWS
a missing copyright file|bin/a.dll;alpha;1;$work/none
a licence that is not there|bin/a.dll;nonesuch;1;$work/nonesuch
a line of three fields|bin/a.dll;alpha;1
no line|
ROWS

((failures == 0)) || exit 1
echo "the notice lists each package's files, source and copyright file, and each licence once"
