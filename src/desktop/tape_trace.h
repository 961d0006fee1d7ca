// The debugger at the tape: what the desktop makes of the machine's load
// map (core/load_map.h). The controller owns one; the editor windows and
// the store view observe it.
// - Line breakpoints: the machine's list of tape lines with a breakpoint
//   is the one record of them; an editor shows its own program's lines as
//   dots and moves them here when its text moves them.
// - The running line: at rest, the tape line that gave the next order,
//   and whether the program has changed that word since loading it;
//   nothing while the machine runs.
// - The profile: attached to the machine while the "Profile" switch is
//   on, and cleared at every Start; with it off nothing is attached and
//   the run loop counts nothing.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/edsac.h"
#include "core/profile.h"

namespace edsac {

class TapeTrace : public QObject {
    Q_OBJECT

public:
    TapeTrace(Edsac& edsac, Settings& settings, QObject* parent = nullptr);

    // Line breakpoints, lines from 0 as the editor numbers its blocks.
    std::vector<int> LineBreakpoints(ProgramId program) const;
    bool HasLineBreakpoint(ProgramId program, int line) const;
    void SetLineBreakpoint(ProgramId program, int line, bool on);
    void ToggleLineBreakpoint(ProgramId program, int line) {
        SetLineBreakpoint(program, line, !HasLineBreakpoint(program, line));
    }
    // An edit moved or dropped the program's lines: its breakpoints become
    // these.
    void MoveLineBreakpoints(ProgramId program, const std::vector<int>& lines);
    void ForgetProgram(ProgramId program);
    void ClearLineBreakpoints();
    // The tape line whose breakpoint was bound to `address` by the load.
    std::optional<TapeLine> LineBreakpointAt(int address) const;
    // Takes off the breakpoint of the line that put one at `address`;
    // false when none did.
    bool TakeOffLineBreakpointAt(int address);
    // The user's marks were taken away or given back wholesale: the
    // bindings of the lines are made again from the load map.
    void Rebind();

    // The running line.
    struct RunningLine {
        TapeSpan span;  // !span.Valid(): no tape line to show
        int address = -1;
        bool changed = false;   // the program changed the word since loading it
        std::int32_t word = 0;  // the word as it now stands
        bool Valid() const { return span.Valid(); }
    };
    const RunningLine& Running() const { return running_; }
    // The machine came to rest, or moves: the running line follows.
    void CameToRest();
    void Moving();

    // The profile.
    bool Profiling() const { return edsac_.machine.ProfileInUse() != nullptr; }
    void SetProfiling(bool on);
    const Profile& Counts() const { return profile_; }
    // Start: the counts begin again, and the switch is looked at.
    void Started();
    // Orders obeyed per line of a program's tape, for the lines that ran.
    std::map<int, std::uint64_t> LineCounts(ProgramId program) const;

    // A tape's name as the user knows it (its window's caption); the
    // workbench tells how. Empty for a tape it does not know.
    void SetTapeNamer(std::function<QString(ProgramId)> namer) { namer_ = std::move(namer); }
    QString TapeName(ProgramId program) const { return namer_ ? namer_(program) : QString(); }
    // "Squares:12": the tape and its line from 1, for a cell a tape gave;
    // empty for the others.
    QString CellLineText(int address) const;
    // Somebody asked to see a tape line (the store view's double-click).
    void RequestLine(ProgramId program, int line) { emit lineRequested(program, line); }

signals:
    void lineBreakpointsChanged(edsac::ProgramId program);
    void runningLineChanged();
    void profileChanged();
    void lineRequested(edsac::ProgramId program, int line);

private:
    Edsac& edsac_;
    Settings& settings_;
    Profile profile_;
    RunningLine running_;
    std::function<QString(ProgramId)> namer_;
};

}  // namespace edsac
