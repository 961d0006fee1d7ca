// Where on a tape the reader stopped, found again in the text that the
// tape was made from. The tape is the text's lines joined with CR LF; the
// text may break its lines with LF, CR LF or a lone CR.
#pragma once

#include <cstddef>
#include <string_view>

namespace edsac {

class TapeReader;

// The index in `tape` of the byte the reader stopped at: the byte it found
// illegal when `illegalCharacter`, or else the tape's length, its end.
std::size_t TapeStopIndex(const TapeReader& reader, bool illegalCharacter);

// The offset in `text` of the byte that became the tape's byte at
// `tapeIndex`; a line break's CR and LF both map to the text's line break,
// and an index at or past the tape's end to the end of the text.
std::size_t TextOffsetOfTapeIndex(std::string_view text, std::size_t tapeIndex);

}  // namespace edsac
