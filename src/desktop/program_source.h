// Where the controller's current program comes from: the editor windows
// of the workbench, or a single tape file before they exist.
#pragma once

#include <QString>
#include <string>

#include "host/host.h"

namespace edsac {

class ProgramSource {
public:
    virtual ~ProgramSource() = default;
    // 0 when there is no current program.
    virtual ProgramId CurrentProgram() = 0;
    virtual std::string CurrentProgramText() = 0;
};

}  // namespace edsac
