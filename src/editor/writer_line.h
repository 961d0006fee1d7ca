// The tape line of the order "Who wrote this?" found, shown in the editor
// window of the program it came from: the window comes to the front with
// the characters that gave the order selected.
#pragma once

#include "peripherals/tape_span.h"

namespace edsac {

class EditorWindows;

// False when no open window holds that tape, or its text no longer has
// the line.
bool ShowWriterLine(EditorWindows& editors, const TapeSpan& span);

}  // namespace edsac
