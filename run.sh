#!/usr/bin/env bash
# Installs what is missing, builds, and runs the simulator.
#   ./run.sh                    the desktop program
#   ./run.sh TAPE               the desktop program with TAPE as the program
#   ./run.sh --headless TAPE... the headless runner, edsac-run
set -euo pipefail
cd "$(dirname "$0")"
# Standard output is the program's alone; the set-up speaks on standard error.
source tools/packages.sh
edsac_ensure_packages

if [ "${1:-}" = "--headless" ]; then
  shift
  EDSAC_TARGETS=edsac-run edsac_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  [ $# -eq 0 ] && set -- "build/bin/Edsac Tapes/Squares.txt"
  exec build/bin/edsac-run "$@"
fi
EDSAC_TARGETS=edsac edsac_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec build/bin/edsac "$@"
