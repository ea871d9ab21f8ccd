#!/bin/sh
# Installs what is missing, builds the program (Release) and starts it.
# The program and its data folder DatProj (with the demo catalogue in DatProj/cat) lie in build/bin.
set -e
cd "$(dirname "$0")/.."

# Without a graphical session Qt would only end with a hint to reinstall; say what is missing
# before anything is installed or built. A platform the user chose (QT_QPA_PLATFORM) is trusted.
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ] && [ -z "$QT_QPA_PLATFORM" ]; then
    echo "TarVik braucht eine grafische Sitzung (X11 oder Wayland): weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt." >&2
    echo "Bitte in einer Desktop-Sitzung starten; nur zum Testen ohne Bildschirm: ./scripts/test.sh" >&2
    exit 1
fi

sh scripts/packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVIK_BUILD_TESTS=OFF -DTARVIK_BUILD_BENCH=OFF
cmake --build build --target tarvik
exec ./build/bin/tarvik
