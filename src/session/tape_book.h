// What a debugging session asks its front end about the tapes the user
// has: their text as it stands now (the editor's, or the debugger's copy),
// their names, and which lines give the machine a word. The session never
// owns the tapes: the desktop's editor windows and edsac-run's files do.
#pragma once

#include <optional>
#include <string>

#include "host/host.h"
#include "tape_check/tape_check.h"

namespace edsac {

class TapeBook {
public:
    virtual ~TapeBook() = default;
    // The tape's text now, lines joined by any line break; empty when the
    // program is not known.
    virtual std::string TapeText(ProgramId program) = 0;
    // The name the user knows the tape by ("Squares", "b.txt"); empty when
    // it has none.
    virtual std::string TapeName(ProgramId program) = 0;
    // The first line (from 0) at or after `line` whose characters give the
    // load a word, as a load of the text now would; none when no line from
    // there on does. The default checks the text by loading it.
    virtual std::optional<int> WordLineAtOrAfter(ProgramId program, int line, const TapeCheckOptions& options);

private:
    // The default's last check: asked line by line about one tape (each
    // breakpoint as a tape is taken up), it loads the tape once.
    std::string checkedText_;
    TapeCheckOptions checkedWith_;
    TapeCheck check_;
};

// The first line at or after `line` that gave the check's load a word;
// `line` itself when the check stopped before reaching it (nothing is
// known of the lines past a failed load); none when no line from there on
// gave one.
std::optional<int> WordLineAtOrAfter(const TapeCheck& check, int line);

}  // namespace edsac
