#!/usr/bin/env bash
# Cross-builds the unit tests that need no Qt (quiz_test, flow_test, spintext_test) for 64-bit
# Windows with the project's own CMake and cmake/mingw-w64-x86_64.cmake, in OUT/tovix, after
# GoogleTest built for MinGW from Debian's source of it (the googletest package) into
# OUT/googletest. The folders stay between runs, so a second run builds only what changed; each
# is configured again every time (a second or two), so that it follows the suite's own build type
# and warnings.
# Usage: windows_unit_build.sh CMAKE GENERATOR SOURCE_DIR OUT GOOGLETEST_SOURCE BUILD_TYPE WERROR
set -euo pipefail
cmake=$1 generator=$2 source=$3 out=$4 googletest=$5 build_type=$6 werror=$7
toolchain=$source/cmake/mingw-w64-x86_64.cmake
# as many jobs as CTest gives the test slots (its PROCESSORS)
jobs=2

"$cmake" -S "$googletest" -B "$out/googletest-build" -G "$generator" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON -DCMAKE_INSTALL_PREFIX="$out/googletest" >/dev/null
"$cmake" --build "$out/googletest-build" --parallel "$jobs"
"$cmake" --install "$out/googletest-build" >/dev/null

# The tests' cases are listed by running the programs, which on this machine only Wine can: the
# nested build lists them only when its own CTest would run them, which the suite never asks.
# The programs link the C++ runtime, libgcc and winpthread statically, so that they start under
# Wine without MinGW's DLLs copied beside them.
"$cmake" -S "$source" -B "$out/tovix" -G "$generator" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE="$build_type" \
  -DTOVIX_BUILD_PROGRAM=OFF -DTOVIX_BUILD_TESTS=OFF -DTOVIX_BUILD_UNIT_TESTS=ON \
  -DTOVIX_WERROR="$werror" -DGTest_DIR="$out/googletest/lib/cmake/GTest" \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST -DCMAKE_EXE_LINKER_FLAGS=-static >/dev/null
"$cmake" --build "$out/tovix" --parallel "$jobs" --target quiz_test flow_test spintext_test
