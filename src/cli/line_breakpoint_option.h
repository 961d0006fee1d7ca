// --break-line TAPE:LINE[,...]: breakpoints on tape lines, bound to the
// cells each line gives as the load reaches it. TAPE is a tape as the
// command line names it, by the path given or by its file name; LINE counts
// from 1. A LINE alone after a comma is on the tape of the item before it:
// "Squares.txt:28,30,other.txt:5".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "peripherals/tape_span.h"

namespace edsac {

// Adds the lines `value` names to `lines` (the tape as the host numbers it:
// its place among `tapes`, from 1; the line from 0). A tape named twice on
// the command line is read twice, so its line breaks on both readings.
// False with an error naming the item that names no given tape, more than
// one, or no line.
bool ParseLineBreakpoints(const std::string& value, const std::vector<std::string>& tapes, std::vector<TapeLine>& lines,
                          std::string& error);

// False with an error when a line lies past the end of its tape; `texts`
// are the tapes' texts in the order given.
bool CheckLineBreakpointsInTapes(const std::vector<TapeLine>& lines, const std::vector<std::string>& tapes,
                                 const std::vector<std::string>& texts, std::string& error);

// The tapes' ids (their places among `tapes`, from 1) that `name` names:
// those given by exactly that name, or else those whose file name it is,
// as long as they are one file named one way. False with an error ("no
// tape named ... is given") when it names none or two.
bool FindNamedTapes(const std::string& name, const std::vector<std::string>& tapes, std::vector<std::uint64_t>& ids,
                    std::string& error);

// Lines on the tape as the reader counts them: a line break at the very end
// starts no other line.
int TapeLineCount(const std::string& text);

}  // namespace edsac
