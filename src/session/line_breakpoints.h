// Breakpoints set on tape lines. A line's breakpoint belongs to the line's
// text: edits that move the line carry it to the line's new number, and
// the cells it stops at stay those the line gave at the loads made before,
// until the next load binds it again by the number it then has. So a
// breakpoint keeps the line it is on now and, for each load, the line of
// that load's tape whose cells it stops at; the history may put the
// machine back in any of those loads.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/machine.h"
#include "host/host.h"
#include "peripherals/tape_span.h"

namespace edsac {

struct LineBreakpoint {
    int line = -1;  // the line it is on in the text now, from 0
    // By load (LoadMap::Id): the loaded tape's line whose cells it stops at.
    std::map<std::uint64_t, int> bound;
    bool enabled = true;
    // The line it stops at in `load`; -1 for none.
    int BoundIn(std::uint64_t load) const {
        const auto it = bound.find(load);
        return it == bound.end() ? -1 : it->second;
    }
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

    // Sets one on `line` with its bindings; false when there is one already.
    bool Add(ProgramId program, int line, std::map<std::uint64_t, int> bound);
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

    // The program's tape is being loaded as its text stands, as `load`:
    // each binds to its own line there.
    void BindToText(ProgramId program, std::uint64_t load);

    // What the machine stops at: those in force, in every load they bind.
    std::vector<LineBinding> InForce() const;
    // The one bound to `line` of `load`'s tape.
    const LineBreakpoint* BoundTo(std::uint64_t load, const TapeLine& line) const;

    std::map<ProgramId, std::vector<LineBreakpoint>> All() const { return book_; }

private:
    std::map<ProgramId, std::vector<LineBreakpoint>> book_;  // each sorted by line
};

}  // namespace edsac
