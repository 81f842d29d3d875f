#!/usr/bin/env bash
# Builds the Debian package the way a distribution does and checks it. From a copy of the source
# tree, `dpkg-buildpackage -S` makes the source package; `dpkg-source -x` unpacks it in a fresh
# folder, where it must hold every file of the tree, and `dpkg-buildpackage -b` builds the binary
# package from there, running the unit tests on the way. Debian's own checker finds no error and
# no warning in the source package, the binary package or either upload. Then: that the package
# build honours nocheck, the control fields, the hardening of the programs, the licence,
# changelog, manual page and icon set, the packaged program's version, and that the package holds
# what the install rules install.
# Usage: package_test.sh SOURCE_DIR BUILD_DIR CMAKE PROJECT_VERSION APP_ID LIBDIR
# (LIBDIR: the build tree's library folder relative to the prefix)
set -euo pipefail
source=$1 build=$2 cmake=$3 project_version=$4 app_id=$5 libdir=$6

source "${BASH_SOURCE[0]%/*}/script_checks.sh"

# What a source package leaves out: dpkg-source's own patterns and those debian/source/options
# adds. The copy the package is made from leaves out the same, and the build folder.
mapfile -t dpkg_ignores < <(perl -MDpkg::Source::Package=get_default_tar_ignore_pattern \
  -e 'print "$_\n" for get_default_tar_ignore_pattern()')
mapfile -t our_ignores < <(sed -n 's/^tar-ignore *= *"\(.*\)"$/\1/p' "$source/debian/source/options")
((${#dpkg_ignores[@]} > 0 && ${#our_ignores[@]} > 0)) || fail "no source package exclusions read"
excludes=()
for pattern in "${dpkg_ignores[@]}" "${our_ignores[@]}"; do excludes+=("--exclude=$pattern"); done
copy="$work/packaging/tovix"
mkdir -p "$copy"
build_in_source=$(realpath -m --relative-to="$source" "$build")
tar -C "$source" "${excludes[@]}" --exclude="./$build_in_source" -cf - . | tar -C "$copy" -xf -

# The project is its own upstream: a native source package at the project's version.
version=$(dpkg-parsechangelog -l "$copy/debian/changelog" -S Version)
[[ $version == "$project_version" ]] ||
  fail "debian/changelog is at $version, the project at $project_version"
[[ $(<"$copy/debian/source/format") == "3.0 (native)" ]] ||
  fail "debian/source/format: $(<"$copy/debian/source/format")"
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

# Runs dpkg-buildpackage with the given arguments in a tree, its output in a log shown on failure.
package() {
  local tree=$1 log=$2
  shift 2
  if ! (cd "$tree" && dpkg-buildpackage -us -uc "$@") >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "FAIL: dpkg-buildpackage $* failed" >&2
    exit 1
  fi
}
present() {
  [[ -f $1 ]] || { echo "FAIL: no $(basename "$1") among: $(ls "$(dirname "$1")")" >&2; exit 1; }
}

# What the tree holds before a package is made in it, for the source package to be held against.
cp -a "$copy" "$work/tree"
package "$copy" "$work/source.log" -S
dsc="$work/packaging/tovix_$version.dsc"
source_changes="$work/packaging/tovix_${version}_source.changes"
present "$dsc"
present "$source_changes"

# The source package is whole: unpacked, it is the tree it was made from; and in a clone, it
# holds every file under version control but the version control's own.
rebuild="$work/rebuild"
tree="$rebuild/tovix-$version"
mkdir -p "$rebuild"
dpkg-source -x "$dsc" "$tree" >"$work/unpack.log" 2>&1 || { cat "$work/unpack.log" >&2; exit 1; }
if ! diff -r "$work/tree" "$tree" >"$work/source.diff"; then
  fail "the unpacked source package differs from its tree:
$(cat "$work/source.diff")"
fi
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  vcs_excludes=()
  for pattern in "${dpkg_ignores[@]}"; do vcs_excludes+=("--exclude=$pattern"); done
  git -C "$source" ls-files -z | tar -C "$source" "${vcs_excludes[@]}" --null -T - -cf - |
    tar -tf - | sort >"$work/tracked"
  (cd "$tree" && find . ! -type d -printf '%P\n' | sort) >"$work/packaged"
  left_out=$(comm -23 "$work/tracked" "$work/packaged")
  [[ -z $left_out ]] || fail "the source package leaves out files under version control:
$left_out"
fi

package "$tree" "$work/build.log" -b --jobs=auto
deb="$rebuild/tovix_${version}_$arch.deb"
dbgsym="$rebuild/tovix-dbgsym_${version}_$arch.deb"
binary_changes="$rebuild/tovix_${version}_$arch.changes"
present "$deb"
present "$binary_changes"
[[ -f $dbgsym ]] || fail "no debug symbols package $(basename "$dbgsym")"

# The unit tests of the rules and the spin field's reader ran, and passed, in the package build.
grep -Eq '^100% tests passed, 0 tests failed out of [1-9]' "$work/build.log" ||
  fail "the package build ran no unit tests, or they failed: $(grep -E 'tests (passed|failed)' "$work/build.log" || true)"
for suite in Quiz ReadSpinText; do
  grep -Eq "Test +#[0-9]+: [A-Za-z/]*$suite" "$work/build.log" || fail "the package build did not run $suite"
done
# Under nocheck the build neither builds the tests nor looks for GoogleTest, a build dependency
# only without that profile.
nocheck="$work/nocheck/tovix-$version"
mkdir -p "$work/nocheck"
dpkg-source -x "$dsc" "$nocheck" >/dev/null 2>&1
if (cd "$nocheck" && DEB_BUILD_OPTIONS=nocheck debian/rules override_dh_auto_configure) \
  >"$work/nocheck.log" 2>&1; then
  cache=$(cat "$nocheck"/obj-*/CMakeCache.txt)
  grep -q '^TOVIX_BUILD_UNIT_TESTS:BOOL=OFF$' <<<"$cache" || fail "nocheck still builds the unit tests"
  if grep -q '^GTest_DIR:' <<<"$cache"; then fail "nocheck still looks for GoogleTest"; fi
else
  fail "configuring under nocheck failed: $(tail -n 20 "$work/nocheck.log")"
fi
grep -Eq '^ *libgtest-dev <!nocheck>,?$' "$tree/debian/control" ||
  fail "GoogleTest is no build dependency for the nocheck profile alone"

# Lintian prints one line per finding, headed by its severity; errors and warnings fail.
lintian_status=0
lintian --pedantic --display-info "$dsc" "$source_changes" "$deb" "$binary_changes" \
  >"$work/lintian" 2>&1 || lintian_status=$?
cat "$work/lintian"
((lintian_status <= 1)) || fail "lintian could not check the packages (exit $lintian_status)"
findings=$(grep -E '^[EW]: ' "$work/lintian" || true)
# From AppStream 1.0 on, validation asks for a home page, which the project has not yet
# (TOVIX_HOMEPAGE_URL), and lintian reports the failed validation as a warning: the one finding
# allowed there. The install test checks that the home page is all the validation misses.
if dpkg --compare-versions "$(appstreamcli --version | sed -n 's/^AppStream version: //p')" ge 1.0 &&
  ! dpkg-deb --fsys-tarfile "$deb" | tar -xO --wildcards './usr/share/metainfo/*.xml' |
  grep '<url type="homepage">' >/dev/null; then
  findings=$(grep -Ev '^W: tovix: appstream-metadata-validation-failed ' <<<"$findings" || true)
fi
if [[ -n $findings ]]; then
  echo "$findings" >&2
  fail "lintian reports errors or warnings"
fi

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
  # Debian 13 renamed some libraries for 64-bit time: libqt6core6t64.
  [[ ", $depends," =~ ,\ $dependency(t64)?[\ ,] ]] || fail "Depends lacks $dependency: $depends"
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
# A native package's one changelog is installed as changelog.gz.
for file in share/doc/tovix/copyright share/doc/tovix/changelog.gz \
  share/man/man1/tovix.1.gz share/icons/hicolor/scalable/apps/$app_id.svg; do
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
[[ $(zcat "$usr/share/doc/tovix/changelog.gz" | head -n1) == "tovix ($version) "* ]] ||
  fail "changelog does not start with $version"
zcat "$usr/share/man/man1/tovix.1.gz" | grep -q '^\.TH TOVIX 1 ' || fail "man page has no TOVIX(1) title"
# A user command in /usr/bin, documented in section 1, in the education section and menus.
[[ $(grep -x 'Categories=.*' "$usr/share/applications/$app_id.desktop") == "Categories=Education;Math;" ]] ||
  fail "menu categories: $(grep '^Categories=' "$usr/share/applications/$app_id.desktop")"
# The packaged program answers with the package's version, without a display.
[[ $(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/tovix" --version) == "Tovix $version" ]] ||
  fail "tovix --version: $(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/tovix" --version 2>&1)"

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
gzip -n9 "$work/root/usr/share/man/man1/tovix.1"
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
