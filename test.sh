#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole suite headless.
# NIM_SANITIZE=1 ./test.sh builds in build-sanitize/ with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
NIM_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$NIM_ROOT/scripts/setup.sh"
# Only for the suite: Qt's GTK 3 theme (the program started as GNOME does in light and dark mode) and the AT-SPI
# reader a screen reader uses (the board read over the accessibility bus).
nim_install_packages qt6-gtk-platformtheme python3-pyatspi at-spi2-core dbus
if [ "${NIM_SANITIZE:-0}" = 1 ]; then
    dir="$NIM_ROOT/build-sanitize"
    nim_build "$dir" -DNIM_SANITIZE=ON -DNIM_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
else
    dir="$NIM_ROOT/build"
    nim_build "$dir"
fi
cd "$dir"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@"
