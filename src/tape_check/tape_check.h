// The tape check: a tape loaded by the initial orders themselves in a
// machine of its own, so that what the editor tells about a tape (where
// each line lands, what it stores, where the load goes wrong) is what the
// machine does with it, for either table and any tape they accept.
//
// The load runs from Start to the end of loading (the program's first
// order, where breakpoints are armed), or until the machine stops on the
// tape (an illegal character, the end of the tape, a code that names no
// order, any other stop), or until a bound on the orders obeyed, so that a
// tape whose load never ends is stopped. Nothing of the user's machine is
// touched: the check has its own store, reader, settings and a host that
// keeps the messages instead of showing or sounding them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace edsac {

struct TapeCheckOptions {
    int initialOrders = 2;
    bool ignoreCase = false;
    // Orders the load may obey; 0: DefaultOrderBound of the tape's size.
    std::uint64_t orderBound = 0;

    friend bool operator==(const TapeCheckOptions&, const TapeCheckOptions&) = default;
};

// Room for the longest honest load: the initial orders obey about a dozen
// orders a byte of an ordinary tape and some tens for a byte of a number,
// so a load may take many times that before it is taken to loop, and a
// looping one is still stopped within a second or so.
std::uint64_t DefaultOrderBound(std::size_t tapeBytes);

enum class TapeCheckEnd {
    EndOfLoading,      // the program's first order was reached
    IllegalCharacter,  // the reader met a byte with no code
    EndOfTape,         // the tape ended before the load did
    NoOrder,           // the load obeyed a code that names no order
    OrderBound,        // the load went on past the bound
    OtherStop,         // any other stop (a Z the tape planted in the loader)
};

// A word the load stored, and where on the tape it came from: the line from
// 0, the first and last byte of the characters that gave it (counted into
// the line, both included).
struct LoadedWord {
    int address = 0;
    std::int32_t word = 0;
    int line = -1;
    int first = -1;
    int last = -1;
    // The block start θ (Initial Orders 2's cell 42) that a control
    // combination had set when the word was stored; -1 before any.
    int theta = -1;

    // The address relative to θ, or -1 when the word lies below it or no
    // block was begun.
    int ThetaOffset() const { return theta >= 0 && address >= theta ? address - theta : -1; }
};

struct TapeCheck {
    int initialOrders = 2;
    TapeCheckEnd end = TapeCheckEnd::EndOfLoading;
    // Every word the load stored and kept, ordered by line and column.
    std::vector<LoadedWord> words;
    // The machine's own message for the stop, as it would show it: the
    // reader's text for an illegal character or the end of the tape, the
    // stop sentence otherwise. Empty when loading ended.
    std::string message;
    // Where the reader stood: the tape line (from 0) and the byte in it of
    // the character to mark: the illegal one, the last one read, or, at the
    // end of the tape, one past the last byte of the last line.
    int errorLine = -1;
    int errorColumn = -1;
    std::uint64_t orders = 0;

    bool Failed() const { return end != TapeCheckEnd::EndOfLoading; }
    // The words a tape line gave, in order; empty for a line that gave none.
    std::span<const LoadedWord> WordsOfLine(int line) const;
    // The word at `address` from the last place on the tape that loads it,
    // the one that stands once the tape has loaded; null when no line
    // loads it.
    const LoadedWord* WordAt(int address) const;
};

// The text as an editor holds it: lines joined by line feeds (CR LF and a
// lone CR count as line breaks too), in the bytes the machine reads.
TapeCheck CheckTape(std::string_view text, const TapeCheckOptions& options);

}  // namespace edsac
