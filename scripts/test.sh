#!/bin/sh
# Installs what is missing, builds everything and runs every test on Qt's offscreen platform, then
# builds and runs them once more with AddressSanitizer and UndefinedBehaviorSanitizer.
set -e
cd "$(dirname "$0")/.."
sh scripts/packages.sh

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVIK_WERROR=ON
cmake --build build-test
(cd build-test && ctest --output-on-failure --timeout 120 -j "$(nproc)")

# Memory errors, leaks and undefined behaviour end the test that causes them; the stack shows where.
export UBSAN_OPTIONS=print_stacktrace=1
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVIK_SANITIZE=ON -DTARVIK_WERROR=ON -DTARVIK_BUILD_BENCH=OFF
cmake --build build-asan
(cd build-asan && ctest --output-on-failure --timeout 120 -j "$(nproc)")
