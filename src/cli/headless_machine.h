// The machine edsac-run drives, as the options make it: settings, host,
// sounds, trace and stop points set up, switched on, and loaded, either by
// the initial orders (which go on to read the first tape) or from a store
// image.
#pragma once

#include <memory>

#include "cli/cli_host.h"
#include "cli/run_inputs.h"
#include "cli/run_options.h"
#include "cli/trace_buffer.h"
#include "core/edsac.h"
#include "core/wall_clock.h"
#include "options/settings.h"

namespace edsac {

class History;
class SoundPlayer;
class SoundEffects;

class HeadlessMachine {
public:
    // Messages (and --trace lines) go to `messages`, which must outlive this.
    // The machine keeps time by `clock`, and so does the loading of the
    // initial orders in real time; the clock must outlive this.
    HeadlessMachine(const RunOptions& o, RunInputs inputs, TraceBuffer& messages, WallClock& clock = SystemWallClock());
    ~HeadlessMachine();
    HeadlessMachine(const HeadlessMachine&) = delete;
    HeadlessMachine& operator=(const HeadlessMachine&) = delete;

    Edsac& Machine() { return *edsac_; }
    const Edsac& Machine() const { return *edsac_; }
    CliHost& Host() { return host_; }
    // The run's history (--history), kept from before the load; null
    // without it.
    History* Past() { return history_.get(); }

private:
    void SetUpSound(TraceBuffer& messages);
    void SetStopPoints(const RunOptions& o);
    void LoadInitialOrders();
    void LoadImage(const StoreImage& image, int start);

    Settings settings_;
    WallClock& clock_;
    CliHost host_;
    std::unique_ptr<SoundPlayer> player_;
    std::unique_ptr<SoundEffects> sounds_;
    std::unique_ptr<Edsac> edsac_;
    std::unique_ptr<History> history_;  // after the machine: goes before it
};

}  // namespace edsac
