#!/usr/bin/env bash
# Installs what is missing, builds, and runs the simulator.
#   ./run.sh                    the desktop program
#   ./run.sh TAPE               the desktop program with TAPE as the program
#   ./run.sh --headless TAPE... the headless runner, edsac-run
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
edsac_ensure_packages
edsac_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2

if [ "${1:-}" = "--headless" ]; then
  shift
  [ $# -eq 0 ] && set -- "build/bin/Edsac Tapes/Squares.txt"
  exec build/bin/edsac-run "$@"
fi
if [ -x build/bin/edsac ]; then
  exec build/bin/edsac "$@"
fi
[ $# -eq 0 ] && set -- "build/bin/Edsac Tapes/Squares.txt"
exec build/bin/edsac-run "$@"
