/*
 * Turns the reason a run stopped into what a caller sees: one switch gives the process's status,
 * the other the name, and both treat the same reasons alike.
 */
#include "cli/exit_status.h"

namespace edsac {

int ExitStatus(StopReason reason) {
    switch (reason) {
        case StopReason::StopOrder: return kExitStopOrder;
        case StopReason::NoOrder: return kExitNoOrder;
        case StopReason::EndOfTape: return kExitEndOfTape;
        case StopReason::IllegalCharacter: return kExitIllegalCharacter;
        // Both stop points share one status; only StopName tells them apart.
        case StopReason::Breakpoint:
        case StopReason::Watch: return kExitStopPoint;
        // Takes in OrderLimit and each reason not listed above, None included.
        default: return kExitOrderLimit;
    }
}

const char* StopName(StopReason reason) {
    switch (reason) {
        case StopReason::StopOrder: return "Z";
        case StopReason::NoOrder: return "no-order";
        case StopReason::EndOfTape: return "end-of-tape";
        case StopReason::IllegalCharacter: return "illegal-character";
        case StopReason::Breakpoint: return "breakpoint";
        case StopReason::Watch: return "watch";
        default: return "limit";
    }
}

}  // namespace edsac
