#!/usr/bin/env bash
# Memory of edsac-run on a program that prints for ever: the paper goes to
# standard output (a pipe, counted) as it is printed, and the run must hold
# no more than the line being printed. Runs for SECONDS (default 600), then
# ends the run with SIGTERM and prints the peak resident size (VmHWM) and
# the lines written. The target is under 50 MB for 10 minutes.
#   bench/edsac_run_memory.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=${1:-build}
seconds=${2:-600}
run="$build/bin/edsac-run"
[ -x "$run" ] || { echo "no $run; build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# "A", carriage return and line feed, for ever.
printf 'T64K GK O4@ O5@ O6@ E@ AF @F &F EZPF\n' > "$work/endless.txt"

"$run" --max-orders 100000000000000 "$work/endless.txt" > >(wc -l > "$work/lines") &
pid=$!
peak=0
for _ in $(seq "$seconds"); do
    sleep 1
    hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null) || break
    [ -n "$hwm" ] && peak=$hwm
done
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
sleep 0.5  # lets the counter finish
awk -v s="$seconds" -v kb="$peak" -v lines="$(cat "$work/lines" 2>/dev/null || echo '?')" \
    'BEGIN {printf "edsac-run, endless printer, %d s: peak resident %d kB (%.1f MB), %s lines written\n", s, kb, kb / 1024, lines}'
