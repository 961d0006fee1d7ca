#include "debugger/debug_run.h"

#include <limits>

#include "cli/cli_host.h"
#include "core/edsac.h"
#include "core/stop_announcement.h"
#include "debugger/debug_listener.h"
#include "debugger/debug_output.h"
#include "debugger/debug_paper.h"
#include "session/debug_session.h"

namespace edsac {

namespace {

std::uint64_t LimitFrom(std::uint64_t now, std::uint64_t orders) {
    const std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    return orders > most - now ? most : now + orders;
}

// Runs until the machine stops or meets the order limit (it is then still
// running); false when standard output failed.
bool RunUntilStopped(const DebugRunParts& parts) {
    Edsac& e = parts.session.Machine();
    while (parts.session.Loading()) parts.session.LoaderTick();
    while (e.state.Running && e.machine.LastStop() != StopReason::OrderLimit) {
        parts.session.RunLoopTick();
        parts.paper.ShowFinished(e.teleprinter, parts.out);
        if (parts.out.Failed()) return false;
    }
    return true;
}

}  // namespace

std::string RunToNextStop(const DebugRunParts& parts, std::uint64_t maxOrders) {
    DebugSession& session = parts.session;
    Edsac& e = session.Machine();
    if (!e.state.Running && !session.Loading()) return {};
    e.console.SetOrderLimit(LimitFrom(e.console.OrdersObeyed(), maxOrders));
    for (;;) {
        if (!RunUntilStopped(parts)) return {};
        const bool nextTape = !e.state.Running && e.machine.LastStop() == StopReason::EndOfTape && e.state.Resumable &&
                              parts.host.NextTapeRemains();
        if (!nextTape) break;
        parts.listener.TakeSentence();  // not a stop: the reading goes on
        parts.host.AdvanceTape();
        session.Reset();
    }
    std::string sentence = parts.listener.TakeSentence();
    // At the limit the machine is still running: it is stopped there, and
    // the stop told as the limit's.
    if (e.state.Running) {
        sentence = StopAnnouncement(e, StopReason::OrderLimit);
        session.Stop();
        parts.listener.TakeSentence();
    }
    parts.paper.ShowAtStop(e.teleprinter, parts.out);
    return sentence;
}

}  // namespace edsac
