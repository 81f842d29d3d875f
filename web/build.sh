#!/usr/bin/env bash
# Builds the web page with Debian's emscripten into BUILD/tovix-web and prints that folder's path:
#   web/build.sh BUILD
set -euo pipefail
source=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$1
# Debian 12's emscripten looks for its optimiser's parser where Debian's own Node finds it.
export NODE_PATH=/usr/share/nodejs
# Debian's own Python, which has the packages' font tools, whatever python3 comes first on PATH;
# emscripten's tools too, which otherwise run on that first python3.
export EMSDK_PYTHON=/usr/bin/python3
emcmake cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DTOVIX_BUILD_PROGRAM=OFF -DTOVIX_BUILD_TESTS=OFF -DTOVIX_BUILD_WEB=ON \
  -DTOVIX_WEB_FOLDER="$build/tovix-web" -DPython3_EXECUTABLE=/usr/bin/python3 >&2
cmake --build "$build" --target web_page >&2
echo "$build/tovix-web"
