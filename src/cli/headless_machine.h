// The machine edsac-run drives, as the options make it: settings, host,
// sounds, trace and stop points set up, switched on, and loaded, either by
// the initial orders (which go on to read the first tape) or from a store
// image. It runs in a debugging session (session/debug_session.h), so that
// its stops, its history and its sentences are the desktop's.
#pragma once

#include <memory>

#include "cli/cli_host.h"
#include "cli/cli_tapes.h"
#include "cli/run_inputs.h"
#include "cli/run_options.h"
#include "cli/trace_buffer.h"
#include "core/edsac.h"
#include "core/wall_clock.h"
#include "options/user_options.h"
#include "session/debug_session.h"

namespace edsac {

class SoundPlayer;
class SoundEffects;

// A batch run is loaded as the machine is made; the debugger (--debug)
// keeps the history whatever the options say, and loads when its run
// command asks.
enum class MachineUse { kBatch, kDebugger };

class HeadlessMachine {
public:
    // Messages (and --trace lines, and the session's notices) go to
    // `messages`, which must outlive this. The machine keeps time by
    // `clock`, and so does the loading of the initial orders in real time;
    // the clock must outlive this.
    HeadlessMachine(const RunOptions& o, RunInputs inputs, TraceBuffer& messages, WallClock& clock = SystemWallClock(),
                    MachineUse use = MachineUse::kBatch);
    ~HeadlessMachine();
    HeadlessMachine(const HeadlessMachine&) = delete;
    HeadlessMachine& operator=(const HeadlessMachine&) = delete;

    Edsac& Machine() { return session_->Machine(); }
    const Edsac& Machine() const { return session_->Machine(); }
    DebugSession& Session() { return *session_; }
    CliHost& Host() { return host_; }
    CliTapes& Tapes() { return tapes_; }
    // The profile the run keeps, with --profile; null without.
    const Profile* RunProfile() const { return profiling_ ? &session_->Counts() : nullptr; }
    // The run keeps its history (--history), from before the load.
    bool HistoryKept() const { return session_->HistoryOn(); }
    // Loads the machine afresh, from the first tape: the initial orders
    // placed and set going (they read the tape as the machine runs), or
    // the image placed and the machine set going at its start.
    void Load();

private:
    void SetUpSound(TraceBuffer& messages);
    void SetStopPoints(const RunOptions& o);
    void LoadInitialOrders();
    void LoadImage(const StoreImage& image, int start);

    UserOptions options_;
    const Settings& settings_ = options_.Values();
    WallClock& clock_;
    CliHost host_;
    CliTapes tapes_;
    std::unique_ptr<SoundPlayer> player_;
    std::unique_ptr<SoundEffects> sounds_;
    std::unique_ptr<DebugSession> session_;
    StoreImage image_;
    int start_ = 0;
    bool fromImage_ = false;
    bool profiling_ = false;
};

}  // namespace edsac
