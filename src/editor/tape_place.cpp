#include "editor/tape_place.h"

#include "peripherals/tape_reader.h"

namespace edsac {

// The reader's position is 1-based and names the next byte to read: after
// an illegal byte it stands one past that byte, at the end one past the end.
// The two meet when the illegal byte is the tape's last, so the position
// alone cannot tell them apart.
std::size_t TapeStopIndex(const TapeReader& reader, bool illegalCharacter) {
    const std::size_t length = reader.InputTape().size();
    const std::int32_t position = reader.TapePosition();
    if (!illegalCharacter || position < 2 || static_cast<std::size_t>(position) > length + 1) return length;
    return static_cast<std::size_t>(position) - 2;
}

// Walks the text as TapeFromText does, counting the tape bytes each part
// of it becomes.
std::size_t TextOffsetOfTapeIndex(std::string_view text, std::size_t tapeIndex) {
    std::size_t tape = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            if (tape == tapeIndex) return i;
            ++tape;
            continue;
        }
        const std::size_t breakAt = i;
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        if (i + 1 >= text.size()) break;  // a final line break is not on the tape
        if (tapeIndex == tape || tapeIndex == tape + 1) return breakAt;
        tape += 2;
    }
    return text.size();
}

}  // namespace edsac
