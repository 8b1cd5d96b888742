#!/usr/bin/env bash
# Installs what is missing, builds the game alone (./test.sh builds everything) and starts it. The hall of fame
# "NimScores" lives in the current directory.
set -euo pipefail
NIM_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$NIM_ROOT/scripts/setup.sh"
nim_install_packages
nim_build_targets "$NIM_ROOT/build" nimgames
exec "$NIM_ROOT/build/nimgames" "$@"
