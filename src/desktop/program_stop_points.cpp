/*
 * Swaps the machine's stop points when the current program changes, keeping the leaving program's
 * set under its id until that program comes back.
 */
#include "desktop/program_stop_points.h"

#include <utility>

namespace edsac {

void ProgramStopPoints::ProgramChanged(StopPoints& machinePoints, ProgramId leaving, ProgramId coming) {
    if (leaving == coming || leaving == 0) return;
    // Only a program with stop points takes room.
    if (machinePoints.Any())
        kept_[leaving] = machinePoints;
    else
        kept_.erase(leaving);
    const auto kept = kept_.find(coming);
    if (kept == kept_.end()) {
        // Without this the leaving program's stop points would stay in force for the coming one.
        machinePoints.Clear();
        return;
    }
    machinePoints = std::move(kept->second);
    // The moved-from entry holds nothing dependable; the set is now the machine's.
    kept_.erase(kept);
}

}  // namespace edsac
