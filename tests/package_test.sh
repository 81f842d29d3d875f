#!/usr/bin/env bash
# Builds the Debian package the way a distribution does, with `dpkg-buildpackage -us -uc -b` in a
# copy of the source tree, and checks it: Debian's own checker finds no error and no warning, the
# control fields, the hardening of the programs, the licence, changelog, manual page and icon
# set, and that it holds what the install rules install.
# Usage: package_test.sh SOURCE_DIR BUILD_DIR CMAKE PROJECT_VERSION APP_ID LIBDIR
# (LIBDIR: the build tree's library folder relative to the prefix)
set -euo pipefail
source=$1 build=$2 cmake=$3 project_version=$4 app_id=$5 libdir=$6

source "${BASH_SOURCE[0]%/*}/script_checks.sh"

# The copy holds the source as a fresh clone would, with the working tree's changes but without
# build folders; the package files land in the folder above it.
copy="$work/packaging/tovix"
mkdir -p "$copy"
build_in_source=$(realpath -m --relative-to="$source" "$build")
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$source" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
      if [[ -e $source/$file && $file != "$build_in_source"/* ]]; then printf '%s\0' "$file"; fi
    done | tar -C "$source" --null -T - -cf - | tar -C "$copy" -xf -
else
  tar -C "$source" --exclude-vcs --exclude="./$build_in_source" -cf - . | tar -C "$copy" -xf -
fi

version=$(dpkg-parsechangelog -l "$copy/debian/changelog" -S Version)
[[ $version == "$project_version"-* ]] ||
  fail "debian/changelog is at $version, the project at $project_version"
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

if ! (cd "$copy" && dpkg-buildpackage -us -uc -b --jobs=auto) >"$work/build.log" 2>&1; then
  tail -n 60 "$work/build.log" >&2
  echo "FAIL: dpkg-buildpackage failed" >&2
  exit 1
fi
deb="$work/packaging/tovix_${version}_$arch.deb"
[[ -f $deb ]] || { echo "FAIL: no $(basename "$deb") among: $(ls "$work/packaging")" >&2; exit 1; }
dbgsym="$work/packaging/tovix-dbgsym_${version}_$arch.deb"
[[ -f $dbgsym ]] || fail "no debug symbols package $(basename "$dbgsym")"

# Lintian prints one line per finding, headed by its severity; errors and warnings fail.
lintian_status=0
lintian --pedantic --display-info "$deb" >"$work/lintian" 2>&1 || lintian_status=$?
cat "$work/lintian"
((lintian_status <= 1)) || fail "lintian could not check the package (exit $lintian_status)"
if grep -E '^[EW]: ' "$work/lintian" >&2; then fail "lintian reports errors or warnings"; fi

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == tovix ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ $(field Section) == education ]] || fail "Section: $(field Section)"
[[ $(field Description) == "arithmetic drill game for young children"$'\n'* ]] ||
  fail "Description: $(field Description)"
# Wayland sessions need Qt's Wayland plugin; Qt's own translations give the dialog buttons the
# child's language.
[[ $(field Recommends) == "qt6-wayland, qt6-translations-l10n" ]] || fail "Recommends: $(field Recommends)"
depends=$(field Depends)
for dependency in libqt6widgets6 libqt6gui6 libqt6core6 libsdl2-mixer-2.0-0 libsdl2-2.0-0 \
  fonts-dejavu-core fonts-liberation; do
  [[ ", $depends," =~ ,\ $dependency[\ ,] ]] || fail "Depends lacks $dependency: $depends"
done
# The X11 platform plugin comes with libqt6gui6; qt6-qpa-plugins holds only others.
[[ $depends != *qt6-qpa-plugins* ]] || fail "Depends names qt6-qpa-plugins: $depends"

# The sound module is no shared library for others to link: no ldconfig run for it.
dpkg-deb -e "$deb" "$work/control"
if grep -rl ldconfig "$work/control" >"$work/ldconfig"; then
  fail "maintainer scripts or triggers run ldconfig: $(cat "$work/ldconfig")"
fi

dpkg-deb -x "$deb" "$work/unpacked"
usr="$work/unpacked/usr"
module=usr/lib/$multiarch/tovix/sdl_audio.so
[[ -f $work/unpacked/$module ]] || fail "package lacks $module"
for file in share/doc/tovix/copyright share/doc/tovix/changelog.Debian.gz \
  share/man/man6/tovix.6.gz share/icons/hicolor/scalable/apps/$app_id.svg; do
  [[ -f $usr/$file ]] || fail "package lacks $file"
done
for size in 16 22 24 32 48 64 128 256; do
  file="share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [[ -f $usr/$file ]] || fail "package lacks $file"
done
grep -q '^License: GPL-3+$' "$usr/share/doc/tovix/copyright" ||
  fail "copyright names no GPL-3+ licence"
grep -q /usr/share/common-licenses/GPL-3 "$usr/share/doc/tovix/copyright" ||
  fail "copyright does not point to the licence text"
[[ $(zcat "$usr/share/doc/tovix/changelog.Debian.gz" | head -n1) == "tovix ($version) "* ]] ||
  fail "changelog does not start with $version"
zcat "$usr/share/man/man6/tovix.6.gz" | grep -q '^\.TH TOVIX 6 ' || fail "man page has no TOVIX(6) title"

# Built with the distribution's hardening: bound at load, read-only relocations, position
# independent, stack protector; and stripped, the symbols being in the dbgsym package. (The
# tools' output is read whole: grep -q closing a pipe early would fail the pipeline.)
for binary in "usr/bin/tovix" "$module"; do
  elf="$work/unpacked/$binary"
  dynamic=$(readelf -d "$elf") segments=$(readelf -lW "$elf") sections=$(readelf -SW "$elf")
  grep -Eq 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || fail "$binary: not bound at load"
  grep -q GNU_RELRO <<<"$segments" || fail "$binary: no read-only relocations"
  if grep -q '\.debug_info' <<<"$sections"; then fail "$binary: not stripped"; fi
done
grep -Eq 'FLAGS_1.*PIE' <<<"$(readelf -d "$usr/bin/tovix")" ||
  fail "bin/tovix is not position independent"
grep -q __stack_chk_fail <<<"$(readelf --dyn-syms -W "$usr/bin/tovix")" ||
  fail "bin/tovix is built without the stack protector"
dpkg-deb -c "$dbgsym" >"$work/dbgsym"
grep -q '/usr/lib/debug/\.build-id/.*\.debug$' "$work/dbgsym" || fail "dbgsym package holds no symbols"

# Beside Debian's own files, the package holds the install tree: the same files with the same
# bytes, but for the programs, which it strips, and the manual page, which it compresses. The
# build tree here may keep the sound module under lib/ where the package has the multiarch
# folder.
DESTDIR="$work/root" "$cmake" --install "$build" --prefix /usr >/dev/null
gzip -n9 "$work/root/usr/share/man/man6/tovix.6"
files() { (cd "$1" && find . -type f | sort); }
packaged_files() {
  files "$work/unpacked" | grep -Ev '^\./usr/share/(doc|lintian)/' |
    sed "s#^\./usr/lib/$multiarch/#./usr/$libdir/#"
}
if ! diff <(files "$work/root") <(packaged_files) >"$work/diff"; then
  fail "package contents differ from the install tree:
$(cat "$work/diff")"
fi
while read -r file; do
  [[ $file == ./usr/bin/tovix || $file == */tovix/sdl_audio.so ]] && continue
  if [[ $file == *.gz ]]; then
    cmp -s <(zcat "$work/root/$file") <(zcat "$work/unpacked/$file") || fail "$file differs"
  else
    cmp -s "$work/root/$file" "$work/unpacked/$file" || fail "$file differs"
  fi
done < <(files "$work/root")

((failures == 0)) || exit 1
echo "package $(basename "$deb") checked"
