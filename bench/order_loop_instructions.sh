#!/usr/bin/env bash
# Host instructions per simulated order in edsac-run, counted by callgrind.
# Each loop runs to two order limits; the difference of the two counts,
# divided by the difference of the limits, leaves out start-up and output.
#   ordinary       A S U T E, repeated
#   multiplication H once, then V N E, repeated (two of every three orders
#                  multiply; the figure per multiplication takes the
#                  ordinary order's cost off the E)
#   mixed          H once of a large negative long multiplier, then V and N
#                  of four multiplicands (small and large, positive and
#                  negative, short and long) and E, repeated (eight of every
#                  nine orders multiply)
#   checked        the ordinary loop with a breakpoint and a watch set
#                  where it never goes
#   profiled       the ordinary loop with --profile (orders and time
#                  counted per cell)
# Also prints ordinary orders per second of processor time, over 100 M orders.
#   bench/order_loop_instructions.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
run="$build/bin/edsac-run"
[ -x "$run" ] || { echo "no $run; build first" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

order() { echo $(( $1 * 4096 + $2 * 2 )); }  # function code, address (short)
long() { echo $(( $(order "$@") + 1 )); }     # the same, long
A=28 S=12 U=7 T=5 E=3 H=21 V=31 N=22

cat > "$work/ordinary.img" <<IMG
0 $(order $A 100)
1 $(order $S 101)
2 $(order $U 102)
3 $(order $T 103)
4 $(order $E 0)
100 5
101 5
IMG
cat > "$work/multiply.img" <<IMG
0 $(order $H 100)
1 $(order $V 101)
2 $(order $N 101)
3 $(order $E 1)
100 12345
101 23456
IMG
# Each N takes off what its V added, so the accumulator is 0 at the E.
# A long word's even cell holds its low 18 digits, the odd one its top 17.
cat > "$work/mixed.img" <<IMG
0 $(long $H 100)
1 $(order $V 102)
2 $(order $N 102)
3 $(order $V 103)
4 $(order $N 103)
5 $(long $V 104)
6 $(long $N 104)
7 $(long $V 106)
8 $(long $N 106)
9 $(order $E 1)
100 173477
101 69391
102 3
103 65537
104 262143
105 65535
106 262141
107 131071
IMG

instructions() {  # image, order limit, more options
    valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" \
        "$run" --image "$1" --max-orders "$2" "${@:3}" >/dev/null 2>"$work/cg.err" || true
    grep -o 'Collected : [0-9]*' "$work/cg.err" | awk '{print $3}'
}

per_order() {  # image, more options
    local low high
    low=$(instructions "$1" 1000000 "${@:2}")
    high=$(instructions "$1" 3000000 "${@:2}")
    echo "scale=2; ($high - $low) / 2000000" | bc
}

ordinary=$(per_order "$work/ordinary.img")
multiply=$(per_order "$work/multiply.img")
per_multiplication=$(echo "scale=2; (3 * $multiply - $ordinary) / 2" | bc)
printf 'ordinary order        %7s instructions\n' "$ordinary"
printf 'V/N/E loop, per order %7s instructions\n' "$multiply"
printf 'per multiplication    %7s instructions\n' "$per_multiplication"
mixed=$(per_order "$work/mixed.img")
per_mixed=$(echo "scale=2; (9 * $mixed - $ordinary) / 8" | bc)
printf 'mixed loop, per order %7s instructions\n' "$mixed"
printf 'per mixed multiplication %4s instructions\n' "$per_mixed"

# A breakpoint and a watch on a cell the loop never reaches: the run looks
# at the table on every order and never stops.
checked=$(per_order "$work/ordinary.img" --break 1000 --watch 1001)
printf 'ordinary order, with a breakpoint and a watch set %7s instructions\n' "$checked"

# The profile's counting, with nothing else set: its file is written once,
# after the run, and so drops out of the difference.
profiled=$(per_order "$work/ordinary.img" --profile /dev/null)
printf 'ordinary order, with --profile %7s instructions\n' "$profiled"

# Processor time, not wall time: other work on the machine does not count.
TIMEFORMAT=%U
# The run's own stop line goes with its output: only the time is read.
seconds=$( { time "$run" --image "$work/ordinary.img" --max-orders 100000000 >/dev/null 2>&1 || true; } 2>&1 )
echo "scale=0; 100000000 / $seconds" | bc | awk '{printf "ordinary orders per second %d (processor time)\n", $1}'
