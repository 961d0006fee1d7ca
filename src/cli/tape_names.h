// The tapes of an edsac-run command line as the load map and the profile
// name them: the host knows each tape by its place on the line (the first
// is 1), the user by the name given there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "peripherals/tape_span.h"

namespace edsac {

class LoadMap;

// The name the tape with this id was given, or "" for an id no TAPE has
// (a run without one reads an empty tape).
std::string TapeName(const std::vector<std::string>& tapes, std::uint64_t id);

// "Squares.txt:12": the span's tape and its line counted from 1, or "" for
// a cell no tape gave.
std::string TapeLineText(const std::vector<std::string>& tapes, const TapeSpan& span);

// A field of a comma-separated line, quoted (its quotes doubled) when it
// holds a comma, a quote or a line end.
std::string CsvField(const std::string& text);

// A JSON string, quotes included: quote, backslash and control characters
// escaped, UTF-8 characters as they are, and each byte that is not part of
// one (a file name need not be UTF-8) as \uDC80 + byte, so the JSON always
// parses and the name can be got back.
std::string JsonString(const std::string& text);

}  // namespace edsac
