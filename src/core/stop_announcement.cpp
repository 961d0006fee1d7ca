/*
 * Builds the stop sentence in two stages: Sentence words the reason, then StopAnnouncement appends
 * the last jump taken. The order quoted comes from the order tank when the stop follows an order,
 * and from the store when it precedes one. Everything is read from the machine as it stands, so
 * the text has to be asked for before the machine moves on.
 */
#include "core/stop_announcement.h"

#include "core/edsac.h"
#include "core/word_text.h"

namespace edsac {

namespace {

std::string At(int address, std::int32_t order, int initialOrders) {
    return std::to_string(address) + ": " + OrderText(order, initialOrders);
}

// The order the machine stands before: the next one, which a stop before an
// order has not obeyed.
std::string NextOrder(const MachineState& m, int initialOrders) {
    // The mask wraps an address past the last cell back into the store, 1024 to 0, so the index
    // below stays in range.
    const int next = m.SequenceControlTank & (kStoreSize - 1);
    return "next order at " + At(next, m.Store[next], initialOrders);
}

std::string Sentence(const Edsac& e, StopReason reason) {
    const MachineState& m = e.state;
    const int io = e.settings.InitialOrders;
    // The order just obeyed, as the order tank held it: it may since have
    // written over its own cell.
    const std::string obeyed = At(m.OrderAddress, m.OrderTank, io);
    switch (reason) {
        case StopReason::StopOrder: return "Stopped at " + obeyed;
        case StopReason::NoOrder: return "Stopped at " + obeyed + " names no order";
        case StopReason::EndOfTape: return "Stopped at " + obeyed + " reached the end of the tape";
        case StopReason::IllegalCharacter: return "Stopped at " + obeyed + " read an illegal character";
        case StopReason::Breakpoint: {
            // The order at a breakpoint has not been obeyed yet, so its text is read from the
            // store, not from the order tank.
            const int at = e.machine.LastHit().address;
            return StopPointMessage(e.machine.LastHit()) + ": " + OrderText(m.Store[at & (kStoreSize - 1)], io);
        }
        case StopReason::Watch: return StopPointMessage(e.machine.LastHit()) + ": " + OrderText(m.OrderTank, io);
        case StopReason::StopButton: return "Stop pressed; " + NextOrder(m, io);
        case StopReason::SingleStep: return "Single E.P.; " + NextOrder(m, io);
        case StopReason::OrderLimit: return "Order limit reached; " + NextOrder(m, io);
        case StopReason::None: break;
    }
    return {};
}

}  // namespace

std::string StopAnnouncement(const Edsac& e, StopReason reason) {
    std::string text = Sentence(e, reason);
    const int from = e.state.LastJumpFrom;
    // A negative LastJumpFrom means no jump to tell of, and an empty sentence stays empty instead
    // of becoming a lone jump clause.
    if (text.empty() || from < 0) return text;
    return text + "; jumped from " + std::to_string(from) + " (" +
           OrderText(e.state.Store[from & (kStoreSize - 1)], e.settings.InitialOrders) + ")";
}

std::string LatestStopAnnouncement(const Edsac& e) {
    return StopAnnouncement(e, e.state.Halted ? e.machine.LastStop() : StopReason::SingleStep);
}

}  // namespace edsac
