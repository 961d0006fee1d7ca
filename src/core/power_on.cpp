#include "core/power_on.h"

#include "core/edsac.h"

namespace edsac {

void PowerOn(Edsac& e) {
    ClearMachine(e.state, e.host);
    e.state.Halted = false;
    e.state.Resumable = false;
    e.machine.SetLastStop(StopReason::None);
    e.teleprinter.SetShift(TeleprinterShift::Letters);
    e.host.SetStopLamp(false);
    // The clock first: the real-time base pairs the wall clock with the
    // machine's time as it now stands.
    e.state.SimTime = 0;
    e.console.ResetRealTimeBase();
}

}  // namespace edsac
