// Breakpoints and watches belong to the program they were set for. The
// machine has one table of them, for the program in its store; when a Start
// (or a Reset that takes up another editor's text) loads another program,
// the table goes to the program that leaves and the newcomer gets back what
// it had when it last left, or none. A program is known by the console's
// ProgramId, the editor window its text came from, so an edited program
// keeps its stop points and a closed one's are forgotten.
#pragma once

#include <unordered_map>

#include "host/host.h"
#include "session/user_stop_points.h"

namespace edsac {

class ProgramStopPoints {
public:
    // The machine's program changed from `leaving` to `coming` (0: none).
    // Stop points set while no program was loaded go with the first one
    // that is.
    void ProgramChanged(UserStopPoints& marks, ProgramId leaving, ProgramId coming);
    // The program's window closed: its id may be given to another.
    void Forget(ProgramId program) { kept_.erase(program); }
    // How many programs have stop points put away.
    std::size_t KeptCount() const { return kept_.size(); }

private:
    std::unordered_map<ProgramId, UserStopPoints::Marks> kept_;
};

}  // namespace edsac
