#!/bin/sh
# Installs what is missing, builds everything and runs every test on Qt's offscreen platform.
set -e
cd "$(dirname "$0")/.."
sh scripts/packages.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-test
cd build-test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 120 -j "$(nproc)"
