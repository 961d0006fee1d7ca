// One run of the headless machine: the work of edsac-run, callable from
// tests with its output streams.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/exit_status.h"

namespace edsac {

// Runs edsac-run with these arguments (without the program name); the
// teleprinter's paper goes to `out` as it is printed, messages to `err`, and
// a TAPE or image named "-" is read from `in`. A failed write of `out` ends
// the run with kExitUsage.
int HeadlessRun(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
// As above, with standard input as `in`.
int HeadlessRun(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace edsac
