/*
 * Turns the tape and line that a debugger command names into a Place, and applies an edit to every
 * reading of that tape. Find resolves the text and checks its range, and the Place it fills is
 * what Replace and Insert hand to Splice. Splice rebuilds the whole text, passes it to the book
 * and the host, then tells the session, so that text and line breakpoints stay in step. Write
 * takes the book's current text, so it includes edits not yet run.
 */
#include "debugger/debug_tapes.h"

#include "cli/cli_host.h"
#include "cli/cli_tapes.h"
#include "cli/line_breakpoint_option.h"
#include "cli/result_file.h"
#include "debugger/debug_arguments.h"
#include "session/debug_session.h"

namespace edsac {

bool DebugTapes::FindTape(const std::string& text, ProgramId& tape, std::string& error) const {
    if (names_.empty()) {
        error = "no tape is given";
        return false;
    }
    std::vector<std::uint64_t> ids;
    if (!FindNamedTapes(text.empty() ? names_.front() : text, names_, ids, error)) return false;
    tape = ids.front();
    return true;
}

bool DebugTapes::Find(const std::string& text, bool lineAfter, Place& place, std::string& error) const {
    const std::size_t colon = text.rfind(':');
    const std::string tapeName = colon == std::string::npos ? std::string() : text.substr(0, colon);
    const std::string lineText = colon == std::string::npos ? text : text.substr(colon + 1);
    ProgramId tape = 0;
    if (!FindTape(tapeName, tape, error)) return false;
    const auto line = ParseCount(lineText);
    if (!line || *line < 1) {
        error = "\"" + lineText + "\" is not a line (they count from 1)";
        return false;
    }
    const int count = Lines(tape).Count();
    // On a tape of 10 lines, 11 passes only with `lineAfter`; it becomes index 10, where
    // TapeLines::Insert appends.
    if (*line > static_cast<std::uint64_t>(count) + (lineAfter ? 1 : 0)) {
        const std::string on = names_.size() == 1 ? "the tape" : Name(tape);
        error = "no line " + lineText + " on " + on + " (it has " + std::to_string(count) + ")";
        return false;
    }
    // Every reading of the tape: its name given twice names the same file.
    std::vector<std::uint64_t> readings;
    FindNamedTapes(Name(tape), names_, readings, error);
    place.tapes.assign(readings.begin(), readings.end());
    place.line = static_cast<int>(*line) - 1;
    return true;
}

TapeLines DebugTapes::Lines(ProgramId tape) const { return TapeLines(book_.TapeText(tape)); }

// Ids count from 1, so tape 2 is names_[1]; 0 or an id past the last gives an empty name.
std::string DebugTapes::Name(ProgramId tape) const {
    return tape >= 1 && tape <= names_.size() ? names_[tape - 1] : std::string();
}

// Indexes edited_ unchecked: `tape` must be from 1 to the number of names.
void DebugTapes::SetText(ProgramId tape, const std::string& text) {
    book_.SetText(tape, text);
    host_.SetTapeText(tape, text);
    edited_[tape - 1] = true;
}

// One line replaced, or one put in before it: the text and the session's
// line breakpoints follow alike.
void DebugTapes::Replace(const Place& place, const std::string& text) { Splice(place, text, true); }

void DebugTapes::Insert(const Place& place, const std::string& text) { Splice(place, text, false); }

// Needs at least one tape in `place`, as front() is read at the end. Each reading is split afresh
// from its own text. A replacement reports one line removed and one inserted, an insertion none
// removed and one inserted.
void DebugTapes::Splice(const Place& place, const std::string& text, bool replacing) {
    for (const ProgramId tape : place.tapes) {
        TapeLines lines = Lines(tape);
        if (replacing)
            lines.Replace(place.line, text);
        else
            lines.Insert(place.line, text);
        SetText(tape, lines.Text());
        session_.LinesSpliced(tape, place.line, replacing ? 1 : 0, 1);
    }
    lastEdited_ = place.tapes.front();
}

bool DebugTapes::EditedSinceLoad(ProgramId tape) const {
    return tape >= 1 && tape <= edited_.size() && edited_[tape - 1];
}

bool DebugTapes::Write(ProgramId tape, const std::optional<std::string>& file, std::string& written,
                       std::string& error) const {
    const std::string target = file ? *file : Name(tape);
    if (target == "-") {
        error = file ? "- is standard input, not a file: give a FILE"
                     : "the tape was read from standard input: give a FILE to write it to";
        return false;
    }
    ResultFile result;
    // Commit is tried only after Open succeeds, and `written` is left alone on failure.
    if (!result.Open(target, error) || !result.Commit(book_.TapeText(tape), error)) return false;
    written = target;
    return true;
}

}  // namespace edsac
