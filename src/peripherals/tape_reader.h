// The tape reader: hands the input order the next character code of the
// program tape, skipping layout characters and [comments].
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "peripherals/tape_span.h"

namespace edsac {

class Host;
struct Settings;

// Status of a read.
inline constexpr int kTapeOk = 0;
inline constexpr int kTapeIllegal = -1;
inline constexpr int kTapeEnd = -2;

struct TapeRead {
    int status;
    int code;  // 0..31 when status is kTapeOk, -1 otherwise
};

// The lines of a text (split at CR LF, LF or a lone CR; a final line break
// does not start another line) joined with CR LF: the tape an editor
// holding the text gives.
std::string TapeFromText(std::string_view text);

// Line `line` (from 0) of such a tape, without its line break; empty past
// its last line.
std::string_view LineOfTape(std::string_view tape, int line);

// Where the reader stands on its tape, whole: what the history keeps to
// put the reader back where it was.
struct TapePlace {
    std::int32_t position = 1;
    std::int32_t line = 0;
    std::int32_t lineStart = 1;
    TapeSpan span;
    std::int32_t spanReader = -1;
};

class TapeReader {
public:
    TapeReader(const Settings& settings, Host& host) : settings_(settings), host_(host) {}

    // Replaces the tape's text (already joined with CR LF) without moving.
    void SetTape(std::string tape) { tape_ = std::move(tape); }
    // The id the host knows the tape by (its program), for the load map.
    void SetTapeId(std::uint64_t id) { tapeId_ = id; }
    std::uint64_t TapeId() const { return tapeId_; }
    void RewindTape() {
        position_ = 1;
        line_ = 0;
        lineStart_ = 1;
        span_ = {};
        spanReader_ = -1;
    }
    // `reader`: the address of the input order that reads, or -1. A
    // loader's loop comes back to the input order that read a word's first
    // character to read the next word's, so a character that order reads
    // begins a new span: a word the loader kept to itself (a control
    // combination, a word into its own cells) ends there, and no span
    // reaches back into it.
    TapeRead ReadTapeCode(std::int32_t reader = -1);

    const std::string& InputTape() const { return tape_; }
    std::int32_t TapePosition() const { return position_; }
    std::int32_t TapeLine() const { return line_; }

    // The characters read since the span was last taken or its first
    // character's reader read again (or since the line began, when the last
    // one read is on a later line): the word a loader has just read.
    // Invalid before the first character.
    TapeSpan ReadSpan() const {
        TapeSpan span = span_;
        span.tape = tapeId_;
        return span;
    }
    // The next character read starts a new span.
    void TakeSpan() { span_.first = -1; }

    TapePlace Place() const { return {position_, line_, lineStart_, span_, spanReader_}; }
    void SetPlace(const TapePlace& place) {
        position_ = place.position;
        line_ = place.line;
        lineStart_ = place.lineStart;
        span_ = place.span;
        spanReader_ = place.spanReader;
    }

private:
    // Returns the next byte, or -1 at the end of the tape (after telling the
    // user).
    int NextTapeByte();
    void ReportIllegal(unsigned char byte);
    void Spanned(std::int32_t reader);

    const Settings& settings_;
    Host& host_;
    std::string tape_;
    std::int32_t position_ = 1;
    std::int32_t line_ = 0;
    std::int32_t lineStart_ = 1;  // the position of the line's first byte
    std::uint64_t tapeId_ = 0;
    TapeSpan span_;
    std::int32_t spanReader_ = -1;  // the input order that read the span's first character
};

}  // namespace edsac
