#!/usr/bin/env bash
# Memory of the desktop program while a program prints for ever at Full
# Speed: the paper and the output pane keep only their last lines, so the
# resident size should level off within seconds and stay there. Starts the
# program on an X display (an Xvfb is enough) with a fresh home folder whose
# preferences turn Full Speed on and reopen a tape that prints "A" and a new
# line for ever (or the tape text given), presses Start (Ctrl+Shift+S) and
# samples the resident size every EVERY seconds.
#   DISPLAY=:N bench/endless_print_memory.sh [BUILD_DIR] [SECONDS] [EVERY] [TAPE_TEXT]
set -euo pipefail
build=${1:-build}
seconds=${2:-600}
every=${3:-10}
tapeText=${4:-'T64K GK O4@ O5@ O6@ E@ AF @F &F EZPF'}
edsac="$build/bin/edsac"
[ -x "$edsac" ] || { echo "no $edsac; build first" >&2; exit 2; }
[ -n "${DISPLAY:-}" ] || { echo "needs an X display (Xvfb :N & DISPLAY=:N ...)" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "needs xdotool" >&2; exit 2; }
export SDL_AUDIODRIVER=dummy

home=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$home"
}
trap cleanup EXIT

tape="$home/endless.txt"
printf '%s\n' "$tapeText" > "$tape"
mkdir -p "$home/OrvantData"
printf '[ToolBarPresets]\nFullSpeed=1\nSound=0\n[StartUp]\nAutoOpenRecent=1\n[Recent]\nnum=1\nfile0=%s\n' \
    "$tape" > "$home/OrvantData/Orvant_Prefs.ini"

HOME="$home" "$edsac" --no-splash >/dev/null 2>&1 &
pid=$!
window=$(xdotool search --sync --onlyvisible --pid "$pid" --name '^endless$' | head -1)
sleep 2
xdotool windowfocus --sync "$window" key ctrl+shift+s

field() { awk -v k="$1:" '$1 == k {print int($2 / 1024)}' "/proc/$pid/status"; }
cpu() { awk '{printf "%d", ($14 + $15) / 100}' "/proc/$pid/stat"; }
printf '%6s %8s %8s %8s\n' seconds "RSS MB" "peak MB" "CPU s"
start=$(date +%s)
while :; do
    sleep "$every"
    kill -0 "$pid" 2>/dev/null || { echo "the program ended" >&2; exit 1; }
    now=$(( $(date +%s) - start ))
    printf '%6d %8d %8d %8d\n' "$now" "$(field VmRSS)" "$(field VmHWM)" "$(cpu)"
    [ "$now" -lt "$seconds" ] || break
done
echo "peak resident size: $(field VmHWM) MB after $now s"
