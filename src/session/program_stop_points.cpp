#include "session/program_stop_points.h"

#include <utility>

namespace edsac {

void ProgramStopPoints::ProgramChanged(UserStopPoints& marks, ProgramId leaving, ProgramId coming) {
    if (leaving == coming || leaving == 0) return;
    // Only a program with stop points takes room; turned-off marks count.
    UserStopPoints::Marks leavingMarks = marks.Take();
    if (leavingMarks.Any())
        kept_[leaving] = std::move(leavingMarks);
    else
        kept_.erase(leaving);
    const auto kept = kept_.find(coming);
    if (kept == kept_.end()) return;
    marks.Give(kept->second);
    kept_.erase(kept);
}

}  // namespace edsac
