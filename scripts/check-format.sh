#!/bin/sh
# Fails when a tracked C++ file differs from what the committed .clang-format makes of it.
set -e
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror
