#!/usr/bin/env bash
# Builds the unit tests that need no Qt (quiz_test, flow_test, spintext_test) to WebAssembly with
# Debian's emscripten and the project's own CMake, in OUT/tovix, after GoogleTest built with
# emscripten from Debian's source of it (the googletest package) into OUT/googletest. Each program
# is one JavaScript file with its WebAssembly inside (-sSINGLE_FILE=1), which Node runs as it is:
# Debian 12's loader would otherwise fetch the .wasm beside it with a fetch that Node's own trips
# over. The folders stay between runs, so a second run builds only what changed.
# Usage: web_unit_build.sh CMAKE GENERATOR SOURCE_DIR OUT GOOGLETEST_SOURCE BUILD_TYPE WERROR
set -euo pipefail
cmake=$1 generator=$2 source=$3 out=$4 googletest=$5 build_type=$6 werror=$7
# as many jobs as CTest gives the test slots (its PROCESSORS)
jobs=2
# Debian 12's emscripten looks for its JavaScript optimiser's parser (acorn) where Debian's own
# Node finds it; a Node from elsewhere must be told. Debian 13's needs nothing, and is not hurt.
export NODE_PATH=/usr/share/nodejs
# emscripten's tools on Debian's own Python, whatever python3 comes first on PATH.
export EMSDK_PYTHON=/usr/bin/python3
# No threads in this WebAssembly: GoogleTest must not expect them.
no_threads=-DGTEST_HAS_PTHREAD=0
# The tables' rows start with their name, a base (NamedRow) filled in by brace elision, as C++
# allows; Debian 12's clang 14 asks for braces around it, later ones do not. emcc puts this after
# the targets' own warnings, which would turn it on again.
export EMCC_CFLAGS=-Wno-missing-braces

emcmake "$cmake" -S "$googletest" -B "$out/googletest-build" -G "$generator" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS="$no_threads" -Dgtest_disable_pthreads=ON \
  -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON -DCMAKE_INSTALL_PREFIX="$out/googletest" >/dev/null
"$cmake" --build "$out/googletest-build" --parallel "$jobs"
"$cmake" --install "$out/googletest-build" >/dev/null

# The programs end Node with their own exit status (-sEXIT_RUNTIME=1). Their cases are listed only
# when a CTest of this build would run them, which the suite never asks: the suite runs each
# program whole.
emcmake "$cmake" -S "$source" -B "$out/tovix" -G "$generator" -DCMAKE_BUILD_TYPE="$build_type" \
  -DTOVIX_BUILD_PROGRAM=OFF -DTOVIX_BUILD_TESTS=OFF -DTOVIX_BUILD_UNIT_TESTS=ON \
  -DTOVIX_WERROR="$werror" -DGTest_DIR="$out/googletest/lib/cmake/GTest" \
  -DCMAKE_FIND_ROOT_PATH="$out/googletest" -DCMAKE_CXX_FLAGS="$no_threads" \
  -DCMAKE_EXE_LINKER_FLAGS="-sSINGLE_FILE=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1" \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >/dev/null
"$cmake" --build "$out/tovix" --parallel "$jobs" --target quiz_test flow_test spintext_test
