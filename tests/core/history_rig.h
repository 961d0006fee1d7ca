// A machine with a history, run the way edsac-run runs it (full speed, Z
// stops dialled on, the order limit ending the run), and what of it a
// visit to the past must give back exactly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../support/machine_state_differences.h"
#include "../support/recording_host.h"
#include "core/edsac.h"
#include "core/history.h"
#include "core/power_on.h"

namespace edsac::test {

// Everything a run leaves that the history must restore: the state but
// for how the machine stands stopped, the paper and the tape.
struct Visible {
    MachineState state;
    std::string paper;
    std::int32_t tapePosition = 0;
    std::int32_t tapeLine = 0;
    std::uint64_t orders = 0;
    LoadMap map;
};

inline std::string Differences(const Visible& a, const Visible& b) {
    MachineState x = a.state, y = b.state;
    for (MachineState* m : {&x, &y}) m->Running = m->Halted = m->Resumable = false;
    std::string d = test::Differences(x, y);
    if (a.paper != b.paper) d += "paper \"" + a.paper + "\" / \"" + b.paper + "\"; ";
    if (a.tapePosition != b.tapePosition) d += "tape position; ";
    if (a.tapeLine != b.tapeLine) d += "tape line; ";
    if (!(a.map == b.map)) d += "load map; ";
    if (a.orders != b.orders) d += "orders " + std::to_string(a.orders) + " / " + std::to_string(b.orders) + "; ";
    return d;
}

class HistoryRig {
public:
    // A tape loaded by the initial orders (`image` empty), or a store image
    // run from 0 with the tape in the reader.
    HistoryRig(std::string tape, int initialOrders, std::vector<int> dial = {},
               std::vector<std::pair<int, std::int32_t>> image = {}, std::uint64_t interval = 0)
        : dial_(std::move(dial)) {
        settings.Set(&Settings::InitialOrders, initialOrders);
        settings.Set(&Settings::FullSpeed, true);
        settings.Set(&Settings::RealTime, false);
        settings.Set(&Settings::ShortTanks, false);
        host.orderNotices = false;
        host.SetProgram(1, std::move(tape));
        PowerOn(e);
        if (interval) history.SetSnapshotInterval(interval);
        history.Enable(true);
        if (image.empty()) {
            e.console.Start();
            while (e.console.Loading()) e.console.LoaderTick();
        } else {
            for (const auto& [address, word] : image) e.state.Store[address] = word;
            e.tape.SetTape(TapeFromText(host.programText));
            e.tape.RewindTape();
            e.state.Running = true;
            history.Changed(OutsideChange::StoreEdited);
        }
    }

    // Runs on until `limit` orders in all or a stop with nothing to dial.
    void RunTo(std::uint64_t limit) {
        e.console.SetOrderLimit(limit);
        for (;;) {
            while (e.state.Running && e.machine.LastStop() != StopReason::OrderLimit) e.console.RunLoopTick();
            if (e.machine.LastStop() == StopReason::StopOrder && dialled_ < dial_.size()) {
                zStops.push_back(e.console.OrdersObeyed());
                e.console.Dial(dial_[dialled_++]);
                continue;
            }
            return;
        }
    }

    Visible Now() const {
        return {e.state,           e.teleprinter.OutputText(), e.tape.TapePosition(),
                e.tape.TapeLine(), e.console.OrdersObeyed(),   e.machine.Map()};
    }

    RecordingHost host;
    UserOptions settings;
    FakeClock clock;
    Edsac e{settings, host, clock};
    History history{e};
    std::vector<std::uint64_t> zStops;  // the counts at which a Z stop was dialled on from

private:
    std::vector<int> dial_;
    std::size_t dialled_ = 0;
};

}  // namespace edsac::test
