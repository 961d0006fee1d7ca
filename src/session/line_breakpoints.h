// Breakpoints set on tape lines. A line's breakpoint belongs to the line's
// text: edits that move the line carry it to the line's new number, and
// the cells it stops at stay those the line gave at the last load, until
// the next load binds it again by the number it then has. So a breakpoint
// keeps two numbers: the line it is on now, and the line of the tape as
// loaded whose cells it stops at (none when the line came after the load).
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/tape_span.h"
#include "host/host.h"

namespace edsac {

struct LineBreakpoint {
    int line = -1;   // the line it is on in the text now, from 0
    int bound = -1;  // the loaded tape's line whose cells it stops at; -1: none until the next load
    bool enabled = true;
    friend bool operator==(const LineBreakpoint&, const LineBreakpoint&) = default;
};

// An edit moved the line at `from` to `to` (-1: the line went, and its
// breakpoint with it).
struct LineMove {
    int from = -1;
    int to = -1;
};

class LineBreakpoints {
public:
    // In increasing order of their lines.
    std::vector<LineBreakpoint> Of(ProgramId program) const;
    const LineBreakpoint* Find(ProgramId program, int line) const;
    bool Any() const;

    // Sets one on `line`, bound to `bound` (-1 for none yet); false when
    // there is one already.
    bool Add(ProgramId program, int line, int bound);
    bool Remove(ProgramId program, int line);
    bool SetEnabled(ProgramId program, int line, bool enabled);
    // The program's lines moved; breakpoints on lines not named stay.
    // False when none moved.
    bool Move(ProgramId program, const std::vector<LineMove>& moves);
    // `removed` lines at `first` became `inserted` lines: those below move
    // by the difference, and those on lines gone past the new ones go.
    bool Splice(ProgramId program, int first, int removed, int inserted);
    void Forget(ProgramId program) { book_.erase(program); }
    void Clear() { book_.clear(); }

    // The program's tape is being loaded as its text stands: each binds to
    // its own line.
    void BindToText(ProgramId program);

    // The tape lines the machine stops at: those in force and bound.
    std::vector<TapeLine> InForce() const;
    // The one bound to a loaded line.
    const LineBreakpoint* BoundTo(const TapeLine& loaded) const;

    std::map<ProgramId, std::vector<LineBreakpoint>> All() const { return book_; }

private:
    std::map<ProgramId, std::vector<LineBreakpoint>> book_;  // each sorted by line
};

}  // namespace edsac
