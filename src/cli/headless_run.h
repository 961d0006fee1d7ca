// One run of the headless machine: the work of edsac-run, callable from
// tests with its output streams.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace edsac {

// Exit statuses.
inline constexpr int kExitStopOrder = 0;
inline constexpr int kExitNoOrder = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitOrderLimit = 3;
inline constexpr int kExitEndOfTape = 4;
inline constexpr int kExitIllegalCharacter = 5;

// Runs edsac-run with these arguments (without the program name); the
// teleprinter's paper goes to `out`, messages to `err`.
int HeadlessRun(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace edsac
