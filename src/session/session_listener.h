// What a debugging session tells its front end, as it happens. The session
// calls these on the thread its commands run on; a front end overrides
// what it shows. The desktop turns each into a Qt signal; edsac-run's
// debugger prints the sentences.
#pragma once

#include <string>

#include "host/host.h"
#include "peripherals/tape_span.h"

namespace edsac {

class SessionListener {
public:
    virtual ~SessionListener() = default;
    // The machine started or stopped running (or loading).
    virtual void RunStateChanged(bool running) { (void)running; }
    // Every stop, once, in the words of core/stop_announcement.h (or a
    // move through the history's own sentence); `atStopPoint` for a
    // breakpoint's or watch's stop.
    virtual void StopAnnounced(const std::string& sentence, bool atStopPoint) {
        (void)sentence;
        (void)atStopPoint;
    }
    // The stop told is over: the machine runs again, loads or is cleared.
    virtual void StopWithdrawn(const std::string& sentence) { (void)sentence; }
    // A notice the user should read beside the stop: a future dropped, a
    // question with no answer, a breakpoint that went elsewhere.
    virtual void Told(const std::string& notice) { (void)notice; }
    // The machine stopped on the tape (an illegal character, its end).
    virtual void TapeStopped() {}
    // The machine came to rest: the marks of what changed are new.
    virtual void CameToRest() {}
    // The stop row or the changes were set or cleared.
    virtual void MarksChanged() {}
    // The running line moved, went or came.
    virtual void RunningLineChanged() {}
    // A tick of the run loop is over, before its stop is told: a front
    // end that holds the paper back within a tick shows it now.
    virtual void TickEnded() {}
    // The user changed the store: the displays of it redraw.
    virtual void StoreEdited() {}
    // A breakpoint or watch by address was set, taken off, turned off or on.
    virtual void StopPointsChanged() {}
    // A program's tape-line breakpoints changed.
    virtual void LineBreakpointsChanged(ProgramId program) { (void)program; }
    // The profile's counts changed (or it was switched).
    virtual void ProfileChanged() {}
    // The history's extent or the order the machine stands at changed.
    virtual void HistoryChanged() {}
    // "Who wrote this?" found its order: the tape line that gave it.
    virtual void WriterFound(const TapeSpan& span) { (void)span; }
    // The store and registers may have changed.
    virtual void MachineChanged() {}
};

}  // namespace edsac
