#!/usr/bin/env bash
# Installs what is missing, builds the Release benchmarks and runs each of them (arguments go to every benchmark).
set -euo pipefail
NIM_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$NIM_ROOT/scripts/setup.sh"
nim_install_packages
nim_build "$NIM_ROOT/build"
cmake --build "$NIM_ROOT/build" --target benchmarks -j"$(nproc)"
for b in "$NIM_ROOT"/build/bench/bench_*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    QT_QPA_PLATFORM=offscreen "$b" "$@"
done
