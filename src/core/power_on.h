// The machine as it is when switched on. The desktop program's machine
// window and edsac-run both start from here, so a run from the command line
// begins from the very state the window shows before its first Start.
#pragma once

namespace edsac {

struct Edsac;

// Store and registers clear, the rounding constant in place, neither running
// nor stopped, the clock at 0 with real-time pacing counted from there, the
// stop lamp out and the teleprinter in letter shift.
void PowerOn(Edsac& e);

}  // namespace edsac
