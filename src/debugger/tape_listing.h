// The debugger's list: tape lines with the cells each gave the store, a
// line each, marked where a breakpoint is on the line (*) and where the
// machine stands (>):
//   "*>  38  66-67     A 6 @"
// The cells are the load map's while the machine holds the tape loaded as
// its text now stands, and otherwise those a load of the text now would
// fill, as the editor's tape check finds them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/host.h"
#include "tape_check/tape_check.h"

namespace edsac {

class DebugSession;
class TapeLines;

// The cells of each line (from 0) that gave any.
using LineCells = std::map<int, std::vector<int>>;

// The cells the load the machine holds took from the tape.
LineCells LoadedLineCells(const DebugSession& session, ProgramId tape);
// The cells a load of the text would fill; `stop` tells where and why the
// check's load stopped short, empty when it went to the end.
LineCells CheckedLineCells(const std::string& text, const TapeCheckOptions& options, std::string& stop);

// "64", "64-66", "64-66,70": runs of cells in increasing order.
std::string CellsText(const std::vector<int>& cells);

struct ListingMarks {
    std::vector<int> breakpoints;  // lines from 0
    int running = -1;              // the line the machine stands at, -1 for none
};

// Lines `first`..`last` (from 0, within the tape) as listed.
std::vector<std::string> TapeListing(const TapeLines& lines, int first, int last, const LineCells& cells,
                                     const ListingMarks& marks);

}  // namespace edsac
