#!/usr/bin/env bash
# Installs what is missing, checks the layout of the sources, builds, and runs
# every test twice: once in a plain build and once under AddressSanitizer +
# UndefinedBehaviorSanitizer. Both builds treat compiler warnings as errors.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
edsac_ensure_packages

edsac_check_format

export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy

edsac_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEDSAC_WERROR=ON
edsac_check_core_links build
ctest --test-dir build --output-on-failure -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
edsac_build build-asan -DCMAKE_BUILD_TYPE=Debug -DEDSAC_SANITIZE=ON -DEDSAC_BENCH=OFF -DEDSAC_WERROR=ON
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
