#!/bin/sh
# Installs what is missing, builds the program (Release) and starts it.
# The program and its data folder DatProj (with the demo catalogue in DatProj/cat) lie in build/bin.
set -e
cd "$(dirname "$0")/.."
sh scripts/packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVIK_BUILD_TESTS=OFF -DTARVIK_BUILD_BENCH=OFF
cmake --build build --target tarvik
exec ./build/bin/tarvik
