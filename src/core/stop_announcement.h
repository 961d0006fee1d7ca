// The one sentence that tells why and where the machine stopped, the same
// in the workbench's status bar, its store view and edsac-run's standard
// error: the address and the order concerned, in the order text every view
// uses, and the last jump taken, since which the machine has obeyed its
// orders one after another, so that a run gone astray shows where it left
// its road: "Stopped at 2: P 8 D names no order; jumped from 73 (G 1 F)".
#pragma once

#include <string>

#include "core/machine.h"

namespace edsac {

struct Edsac;

// By the stop:
//   Z order            "Stopped at 70: Z 0 F"
//   no order           "Stopped at 2: P 8 D names no order"
//   end of tape        "Stopped at 45: I 70 F reached the end of the tape"
//   illegal character  "Stopped at 45: I 70 F read an illegal character"
//   breakpoint         "Breakpoint at 68: A 100 F"
//   watch              "Cell 86 written by the order at 65: T 86 F"
//   Stop pressed       "Stop pressed; next order at 68: A 100 F"
//   Single E.P.        "Single E.P.; next order at 68: A 100 F"
//   order limit        "Order limit reached; next order at 68: A 100 F"
// each followed by "; jumped from 73 (G 1 F)" once a jump has been taken.
// A stop by an order names the order as it was obeyed; one before an order,
// the order about to be. None: an empty text.
std::string StopAnnouncement(const Edsac& e, StopReason reason);

// The machine as it stands stopped: its last stop when it halted (every
// stop of a run halts it, and so does an order obeyed by Single E.P. that
// stops it), else, after Single E.P., the step's announcement.
std::string LatestStopAnnouncement(const Edsac& e);

}  // namespace edsac
