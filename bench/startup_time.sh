#!/usr/bin/env bash
# Start-up time of the desktop program: from its first line until the main
# window strip and the machine window are shown, as `edsac --report-startup`
# prints it. Runs it N times (default 10) with an empty home folder, so the
# preferences file is absent, and once more with a recent file to reopen.
# Uses $DISPLAY when set, the offscreen platform otherwise.
#   bench/startup_time.sh [BUILD_DIR] [N]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
edsac="$build/bin/edsac"
[ -x "$edsac" ] || { echo "no $edsac; build first" >&2; exit 2; }
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

measure() {  # label, then edsac arguments
    local label=$1; shift
    local times=()
    for _ in $(seq "$runs"); do
        times+=("$(HOME="$home" "$edsac" --no-splash --report-startup "$@" 2>/dev/null | awk '{print $4}')")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk -v label="$label" \
        '{t[NR]=$1} END {printf "%-28s min %4d ms  median %4d ms  max %4d ms  (%d runs)\n", label, t[1], t[int((NR+1)/2)], t[NR], NR}'
}

measure "no preferences file"
tape="$home/tape.txt"
cp "$build/bin/Edsac Tapes/Squares.txt" "$tape"
mkdir -p "$home/OrvantData"
printf '[Recent]\nnum=1\nfile0=%s\n' "$tape" > "$home/OrvantData/Orvant_Prefs.ini"
measure "reopening a recent tape"
