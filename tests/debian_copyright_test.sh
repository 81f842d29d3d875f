#!/usr/bin/env bash
# Checks that debian/copyright covers what the source holds of others' work: a Files paragraph
# for the patches to each library in scripts/windows-patches, which quote lines of its source
# (the catch-all paragraph would claim them for Tovix's licence alone), and a License paragraph
# with its text for every licence that a Files paragraph names.
# Usage: debian_copyright_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
copyright=$source_dir/debian/copyright
source "${BASH_SOURCE[0]%/*}/script_checks.sh"

# The Files paragraphs' patterns, one a line, and the licences they name, one a line.
awk '/^[^ ]/ { files = /^Files:/; sub(/^Files: */, "") }
     files { for (i = 1; i <= NF; i++) print $i }' "$copyright" >"$work/patterns"
awk '/^Files:/ { files = 1 } /^$/ { files = 0 }
     files && /^License:/ { sub(/^License: */, ""); gsub(/ (or|and) /, "\n"); print }' \
  "$copyright" | LC_ALL=C sort -u >"$work/named"

for folder in "$source_dir"/scripts/windows-patches/*/; do
  name=$(basename "$folder")
  grep -qxF "scripts/windows-patches/$name/*" "$work/patterns" ||
    fail "no Files paragraph for scripts/windows-patches/$name"
done
while read -r licence; do
  # A stand-alone License paragraph: its name, then at least one line of text.
  awk -v name="License: $licence" '$0 == name && prev == "" { found = 1; next }
    found { exit !/^ / } { prev = $0 } END { if (!found) exit 1 }' "$copyright" ||
    fail "no License paragraph with the text of $licence"
done <"$work/named"

((failures == 0)) || exit 1
echo "debian/copyright covers each library's patches, and gives each licence it names"
