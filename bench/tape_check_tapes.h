// Tapes for the tape check's benchmarks: orders of a few characters with a
// comment now and then, as in a real tape, in blocks of 500 lines that
// each begin again at 100 (T 100 K, G K), so that a tape of any length
// loads into the store the way a long program with its routines would.
#pragma once

#include <string>

namespace edsac::bench {

inline std::string CheckedTape(int lines) {
    std::string text;
    text.reserve(static_cast<std::size_t>(lines) * 14);
    int line = 0;
    while (line < lines - 1) {
        text += "T 100 K\nG K\n";
        line += 2;
        for (int i = 0; i < 500 && line < lines - 1; ++i, ++line) {
            text += "A " + std::to_string(i) + " @";
            if (i % 10 == 0) text += " [" + std::to_string(line) + "]";
            text += '\n';
        }
    }
    text += "E 100 K P F";
    return text;
}

}  // namespace edsac::bench
