#!/usr/bin/env bash
# Reads the resources of the Windows program as Windows does when it starts it, with icoutils'
# wrestool: its application manifest (resource 1 of type 24) declares Windows 10 and 11, the UTF-8
# code page, the rights of whoever starts it and Qt's per-monitor DPI awareness, for this version;
# its version record still carries its words.
# Usage: windows_manifest_test.sh TOVIX_EXE VERSION
set -euo pipefail
tovix=$1 version=$2
command -v wrestool >/dev/null || { echo "FAIL: wrestool (icoutils) is not installed" >&2; exit 1; }
[[ -f $tovix ]] || { echo "FAIL: no $tovix" >&2; exit 1; }
source "${BASH_SOURCE[0]%/*}/script_checks.sh"

wrestool --extract --raw --type=24 --name=1 "$tovix" >"$work/manifest" 2>/dev/null || true
[[ -s $work/manifest ]] || { echo "FAIL: $tovix carries no application manifest" >&2; exit 1; }
# One element a line, and no line breaks inside one.
tr '\n' ' ' <"$work/manifest" | sed 's/>\s*</>\n</g' >"$work/elements"

# what it declares | the element that declares it
while IFS='|' read -r what element; do
  grep -qF "$element" "$work/elements" || fail "the manifest does not declare $what: $element"
done <<ROWS
this program and version|<assemblyIdentity type="win32" name="Tovix" version="$version"
Windows 10 and 11|<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>
the UTF-8 code page|>UTF-8</activeCodePage>
the rights of whoever starts it|<requestedExecutionLevel level="asInvoker" uiAccess="false"/>
per-monitor DPI awareness, version 2|>PerMonitorV2</dpiAwareness>
per-monitor DPI awareness before Windows 10 1607|>true/pm</dpiAware>
ROWS
[[ $version =~ ^[0-9]+(\.[0-9]+){3}$ ]] ||
  fail "the manifest's version $version is not the four numbers Windows reads"

# The version record's strings are UTF-16: their text is every other byte.
wrestool --extract --raw --type=16 "$tovix" | tr -d '\0' >"$work/version-record" ||
  fail "$tovix carries no version record"
for words in Tovix "Oh what fun we will have" "$version" tovix.exe; do
  grep -qF "$words" "$work/version-record" || fail "the version record lost '$words'"
done

((failures == 0)) || exit 1
echo "tovix.exe declares Windows 10 and 11, UTF-8, asInvoker and PerMonitorV2, and keeps its words"
