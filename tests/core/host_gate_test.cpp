// The history's gate: open, every call reaches the host as it was made;
// closed for a replay, no notice or service does, while what the program
// is stays answered, and the stop lamp is remembered either way.
#include "core/host_gate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/recording_host.h"

namespace edsac {
namespace {

using test::RecordingHost;

// Every call of the host once, with how much of it the host has seen.
struct Call {
    const char* name;
    // Takes a plain Host, so the test can hand it the gate and leave the recording host behind it
    // to show what got through.
    std::function<void(Host&)> make;
    // Reads the recording host itself and not the gate. Lists give their length and counters are
    // cast, so that both compare as one unsigned type.
    std::function<std::size_t(const RecordingHost&)> seen;
};

// Built on first use and kept from then on. The arguments are arbitrary, as only the number of
// calls is compared and not what they carried. A further notice or service is covered by the loop
// below once it has a row here.
const std::vector<Call>& Calls() {
    static const std::vector<Call> calls = {
        {"ShowError", [](Host& h) { h.ShowError("box"); }, [](const RecordingHost& r) { return r.errors.size(); }},
        {"PlaySoundEffect", [](Host& h) { h.PlaySoundEffect(kSoundDial); },
         [](const RecordingHost& r) { return r.sounds.size(); }},
        {"CommandRefused", [](Host& h) { h.CommandRefused("no"); },
         [](const RecordingHost& r) { return r.refusals.size(); }},
        {"LongTankStale", [](Host& h) { h.LongTankStale(); },
         [](const RecordingHost& r) { return static_cast<std::size_t>(r.longTankStale); }},
        {"RegistersStale", [](Host& h) { h.RegistersStale(); },
         [](const RecordingHost& r) { return static_cast<std::size_t>(r.registersStale); }},
        {"RefreshLongTank", [](Host& h) { h.RefreshLongTank(); },
         [](const RecordingHost& r) { return static_cast<std::size_t>(r.longTankRefreshes); }},
        {"RefreshShortTanks", [](Host& h) { h.RefreshShortTanks(); },
         [](const RecordingHost& r) { return static_cast<std::size_t>(r.shortTankRefreshes); }},
        {"RefreshClock", [](Host& h) { h.RefreshClock(); },
         [](const RecordingHost& r) { return static_cast<std::size_t>(r.clockRefreshes); }},
        {"RepaintMachinePicture", [](Host& h) { h.RepaintMachinePicture(); },
         [](const RecordingHost& r) { return static_cast<std::size_t>(r.repaints); }},
        {"SetStopLamp", [](Host& h) { h.SetStopLamp(true); }, [](const RecordingHost& r) { return r.stopLamp.size(); }},
        {"StopPointReached", [](Host& h) { h.StopPointReached("Breakpoint at 1"); },
         [](const RecordingHost& r) { return r.stopPointMessages.size(); }},
        {"UpdateMenus", [](Host& h) { h.UpdateMenus(); },
         [](const RecordingHost& r) { return static_cast<std::size_t>(r.menuUpdates); }},
        {"PaperChanged", [](Host& h) { h.PaperChanged(); },
         [](const RecordingHost& r) { return static_cast<std::size_t>(r.paperChanges); }},
        {"SetLoaderTimer", [](Host& h) { h.SetLoaderTimer(true, 7); },
         [](const RecordingHost& r) { return static_cast<std::size_t>(r.loaderTimerCalls); }},
        {"SelectLongTankFromSelector", [](Host& h) { h.SelectLongTankFromSelector(); },
         [](const RecordingHost& r) { return static_cast<std::size_t>(r.selectorReads); }},
    };
    return calls;
}

TEST(HostGate, OpenItPassesOnEveryCallAndClosedNone) {
    for (const Call& call : Calls()) {
        SCOPED_TRACE(call.name);
        // A new host and gate for each row, so the counts start at zero and one row's calls can't
        // add to another's.
        RecordingHost host;
        HostGate gate(host);
        call.make(gate);
        EXPECT_EQ(call.seen(host), 1u) << "open";
        gate.SetMuted(true);
        call.make(gate);
        EXPECT_EQ(call.seen(host), 1u) << "closed";
        // Reopening takes the count from 1 to 2 and not to 3: the call made while closed was
        // dropped, not kept back for later.
        gate.SetMuted(false);
        call.make(gate);
        EXPECT_EQ(call.seen(host), 2u) << "open again";
    }
}

TEST(HostGate, ClosedItStillSaysWhatTheProgramIsAndThatNoOneWatchesOrderByOrder) {
    RecordingHost host;
    // Given to the host alone, so the 5 and the text expected from the gate below can only have
    // come from there.
    host.SetProgram(5, "T64K");
    HostGate gate(host);
    // The host has to say yes while the gate is open, or the no after muting would prove nothing
    // about the gate.
    EXPECT_TRUE(gate.NeedsOrderNotices());
    gate.SetMuted(true);
    EXPECT_FALSE(gate.NeedsOrderNotices());
    EXPECT_TRUE(gate.ProgramPresent());
    EXPECT_EQ(gate.CurrentProgram(), 5u);
    EXPECT_EQ(gate.CurrentProgramText(), "T64K");
    // Still muted here. The lamp's state has to come from the gate, since the host's list of lamp
    // calls stays empty.
    gate.SetStopLamp(true);
    EXPECT_TRUE(gate.StopLampLit()) << "remembered though the host was not told";
    EXPECT_TRUE(host.stopLamp.empty());
}

}  // namespace
}  // namespace edsac
