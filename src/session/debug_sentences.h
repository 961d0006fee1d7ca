// The debugger's sentences about the machine's past and its tape lines,
// the same in the desktop's status bar and in edsac-run: where a move
// through the history left the machine, who wrote a cell, what was
// dropped. The stop sentences themselves are core/stop_announcement.h's.
#pragma once

#include <cstdint>
#include <string>

#include "core/history.h"
#include "core/load_map.h"

namespace edsac {

struct Edsac;

// "1,234,567": order counts grouped in threes, whatever the host's language.
std::string OrderCountText(std::uint64_t count);

// "next order at 68: A 100 F"; an order whose letter names no order says
// so, since obeying it counts as an order and stops the machine.
std::string NextOrderText(const Edsac& e);

// "tape line 13", or "line 13 of b.txt" when the load read more than one
// tape and this one has a name; empty for a cell no tape gave.
std::string TapeLineText(const LoadMap& map, int address, const std::string& tapeName);

// Where a move left the machine: "At order 1,234 of 5,678: " and the stop
// the run made there, or "At order 1,234 of 5,678; next order at ...".
std::string PlaceText(const Edsac& e, std::uint64_t position, std::uint64_t last);

// Run Back's: "Run Back to order 1,234: Breakpoint at 68: A 100 F", or
// "Run Back: at order 0, the start of the history; next order at ...".
std::string RunBackText(const Edsac& e, std::uint64_t position, bool atStopPoint);

// "Cell 86 was written at order 1,234 by the order at 65: T 86 F (tape
// line 13)": `tapeLine` is the line that gave the writing order, or,
// for the initial orders writing while the tape loaded, "loading tape line
// 13". `later` for a write after the order the question was asked at.
std::string WriterText(const Edsac& e, int address, const CellWrite& write, const std::string& tapeLine, bool loading);
// Nothing wrote the cell: "No order in the history wrote cell 86", or,
// asked again at the answer, "No earlier order in the history wrote cell 86".
std::string NoWriterText(int address, bool again);
// The first write after the order asked at, when none came before it:
// "No order before order 1,000 wrote cell 86; it was written later, at
// order 1,500 by the order at 65: T 86 F (tape line 13)".
std::string LaterWriterText(const Edsac& e, int address, std::uint64_t askedAt, const CellWrite& write,
                            const std::string& tapeLine, bool loading);

// "History after order 1,234 discarded".
std::string DroppedText(std::uint64_t at);

// edsac-run's --back and the debugger's back: "Back 25 orders at order
// 1,786; next order at 68: A 100 F", with "(the start of the run)" after
// the count when the history ended before `asked` orders.
std::string BackText(const Edsac& e, std::uint64_t asked, std::uint64_t went, std::uint64_t at);

}  // namespace edsac
