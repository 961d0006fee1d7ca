// How edsac-run tells the way the machine stopped: its exit status, and the
// stop's name in the state file.
#pragma once

#include "core/machine.h"

namespace edsac {

inline constexpr int kExitStopOrder = 0;
inline constexpr int kExitNoOrder = 1;
inline constexpr int kExitUsage = 2;  // also an unreadable input or an unwritable output
inline constexpr int kExitOrderLimit = 3;
inline constexpr int kExitEndOfTape = 4;
inline constexpr int kExitIllegalCharacter = 5;
inline constexpr int kExitStopPoint = 6;  // a breakpoint or a watch
// A run cut short by SIGHUP, SIGINT, SIGPIPE or SIGTERM removes its temporary
// files and then ends by that signal, so that a shell stops its loop on a
// Ctrl+C and shows the status as this base plus the signal's number: 129,
// 130, 141 or 143.
inline constexpr int kExitCutShortBase = 128;

int ExitStatus(StopReason reason);
// "Z", "no-order", "end-of-tape", "illegal-character", "breakpoint", "watch"
// or "limit".
const char* StopName(StopReason reason);

}  // namespace edsac
