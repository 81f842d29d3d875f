#!/usr/bin/env bash
# Cross-builds the window tests for 64-bit Windows with the project's own CMake and
# cmake/mingw-w64-x86_64.cmake, in OUT, against the Windows libraries that scripts/windows-build
# made (its OUT/libraries lists their folders) and GoogleTest as the unit tests' build made it for
# MinGW. A second run builds only what changed.
# Usage: windows_window_build.sh CMAKE GENERATOR SOURCE_DIR OUT LIBRARIES GTEST_DIR BUILD_TYPE WERROR
set -euo pipefail
cmake=$1 generator=$2 source=$3 out=$4 libraries=$5 gtest_dir=$6 build_type=$7 werror=$8
toolchain=$source/cmake/mingw-w64-x86_64.cmake
# As many jobs as the machine has cores: it runs after the Linux tests, beside only the other
# Windows tests, which mostly wait on Wine.
jobs=$(nproc)

mapfile -t folders <"$libraries"
prefix_path=$(IFS=';' && echo "${folders[*]}")
# The tests' Ogg Vorbis encoder is found through its pkg-config file, among the Windows
# libraries' and no others.
pkg_config_path=$(printf '%s/lib/pkgconfig:' "${folders[@]}")
export PKG_CONFIG_LIBDIR=${pkg_config_path%:}

# The cases are listed by running the programs, which on this machine only Wine can: the nested
# build lists them only when its own CTest would run them, which the suite never asks.
# Configured afresh: a library built anew lies in a folder of a new name, which a kept cache would
# not look for.
"$cmake" --fresh -S "$source" -B "$out" -G "$generator" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE="$build_type" \
  -DCMAKE_FIND_ROOT_PATH="$prefix_path" -DCMAKE_PREFIX_PATH="$prefix_path" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DTOVIX_BUILD_TESTS=ON -DTOVIX_WERROR="$werror" -DGTest_DIR="$gtest_dir" \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >/dev/null
"$cmake" --build "$out" --parallel "$jobs"

# The DLLs go beside the programs, where the sound module's loader looks for them too, as in the
# game's deploy folder: every DLL of the Windows libraries and MinGW's C++ runtime, and Qt's
# offscreen platform, which Qt looks for in the programs' folder. Copied each time, newer or not: a
# library taken from the cache again may be older than the one it replaces.
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
for folder in "${folders[@]}"; do
  [[ ! -d $folder/bin ]] || find "$folder/bin" -maxdepth 1 -name '*.dll' -exec cp {} "$out/bin/" \;
done
cp "$gcc_runtime"/libstdc++-6.dll "$gcc_runtime"/libgcc_s_seh-1.dll \
  /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$out/bin/"
mkdir -p "$out/bin/platforms"
# Qt's folder comes first in the list.
cp "${folders[0]}/plugins/platforms/qoffscreen.dll" "$out/bin/platforms/"
