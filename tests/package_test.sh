#!/usr/bin/env bash
# Builds the Debian package from the build tree with `cpack -G DEB` and checks its control
# fields and that it holds exactly what the install rules install.
# Usage: package_test.sh CMAKE CPACK BUILD_DIR VERSION
set -euo pipefail
cmake=$1 cpack=$2 build=$3 version=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

"$cpack" -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" >/dev/null
shopt -s nullglob
debs=("$work/package"/*.deb)
((${#debs[@]} == 1)) || { echo "FAIL: expected one package, got: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}
[[ $(basename "$deb") == "tovix_${version}_$(dpkg --print-architecture).deb" ]] ||
  fail "package file name $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == tovix ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
[[ $(field Description) == "A small program to teach little'uns maths"$'\n'* ]] ||
  fail "Description: $(field Description)"
depends=$(field Depends)
for dependency in libqt6widgets6 libqt6gui6 libqt6core6 libsdl2-mixer-2.0-0 libsdl2-2.0-0 \
  fonts-liberation qt6-qpa-plugins; do
  [[ ", $depends," =~ ,\ $dependency[\ ,] ]] || fail "Depends lacks $dependency: $depends"
done
[[ $(field Recommends) == *qt6-translations-l10n* ]] ||
  fail "Recommends lacks qt6-translations-l10n, Qt's own dialog buttons in the child's language"

# The package holds the install tree: the same paths, and the same bytes in every file but the
# program and the sound module, which the package strips.
DESTDIR="$work/root" "$cmake" --install "$build" --prefix /usr >/dev/null
dpkg-deb -x "$deb" "$work/unpacked"
tree() { (cd "$1" && find . -mindepth 1 | sort); }
if ! diff <(tree "$work/root") <(tree "$work/unpacked") >"$work/diff"; then
  fail "package contents differ from the install tree:
$(cat "$work/diff")"
fi
while read -r file; do
  [[ $file == ./usr/bin/tovix || $file == ./usr/lib/*/sdl_audio.so ]] && continue
  cmp -s "$work/root/$file" "$work/unpacked/$file" || fail "$file differs"
done < <(cd "$work/root" && find . -type f)
[[ -x $work/unpacked/usr/bin/tovix ]] || fail "packaged program is not executable"

((failures == 0)) || exit 1
echo "package $(basename "$deb") checked"
