/*
 * Words the debugger's messages from the machine's state, the load map and recorded writes,
 * changing none of them. Small helpers spell the parts that sentences share: an order, a grouped
 * count, a tape line in brackets. The sentences about a move read the machine as it stands, so a
 * caller moves it first and asks for the text afterwards.
 */
#include "session/debug_sentences.h"

#include <set>

#include "core/edsac.h"
#include "core/function_code.h"
#include "core/order_word.h"
#include "core/stop_announcement.h"
#include "core/word_text.h"

namespace edsac {

namespace {

std::string Order(const Edsac& e, std::int32_t word) { return OrderText(word, e.settings.InitialOrders); }

// Every other letter's code stops the machine when obeyed.
constexpr std::uint32_t kOrderCodes = [] {
    std::uint32_t codes = 0;
    using enum FunctionCode;
    // One bit for each function code that is an order, which needs every code to be below 32. Z is
    // among them: it stops the machine, but as an order of its own.
    for (FunctionCode f : {E, R, T, Y, U, I, O, S, Z, F, H, N, L, X, G, A, C, V}) codes |= 1u << Code(f);
    return codes;
}();

bool NamesAnOrder(std::int32_t word) { return (kOrderCodes >> FunctionCodeOf(word)) & 1; }

// Counts the distinct tapes among cells the map still has, so a tape with no cell left there does
// not count.
int TapesIn(const LoadMap& map) {
    std::set<std::uint64_t> tapes;
    for (int a = 0; a < kStoreSize; ++a)
        if (map.Has(a)) tapes.insert(map.At(a).span.tape);
    return static_cast<int>(tapes.size());
}

// The leading space belongs to the bracket, so an unknown tape line adds nothing at all to the
// sentence.
std::string Parenthesised(const std::string& tapeLine, bool loading) {
    if (tapeLine.empty()) return {};
    return loading ? " (loading " + tapeLine + ")" : " (" + tapeLine + ")";
}

// The order shown is the word kept with the write, not what the store holds at that address now,
// which may have changed since.
std::string WriteText(const Edsac& e, const CellWrite& write) {
    return OrderCountText(write.order) + " by the order at " + std::to_string(write.address) + ": " +
           Order(e, write.word);
}

}  // namespace

std::string OrderCountText(std::uint64_t count) {
    std::string digits = std::to_string(count);
    // Commas go in from the right, so the places still to come do not shift: 1234567 becomes
    // 1234,567 at 4, then 1,234,567 at 1. Stopping at 0 keeps 123 from gaining a leading comma,
    // and the index is signed because it can pass below zero.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

std::string NextOrderText(const Edsac& e) {
    // The mask wraps the address into the store, which holds only while kStoreSize is a power of
    // two.
    const int next = e.state.SequenceControlTank & (kStoreSize - 1);
    const std::int32_t word = e.state.Store[next];
    std::string text = "next order at " + std::to_string(next) + ": " + Order(e, word);
    if (!NamesAnOrder(word)) text += ", which names no order (obeying it counts as an order and stops the machine)";
    return text;
}

std::string TapeLineText(const LoadMap& map, int address, const std::string& tapeName) {
    if (!map.Has(address)) return {};
    // Lines are counted from 0 in the map and from 1 for the user: 12 is shown as 13.
    const std::string line = std::to_string(map.At(address).span.line + 1);
    if (!tapeName.empty() && TapesIn(map) > 1) return "line " + line + " of " + tapeName;
    return "tape line " + line;
}

std::string PlaceText(const Edsac& e, std::uint64_t position, std::uint64_t last) {
    const std::string at = "At order " + OrderCountText(position) + " of " + OrderCountText(last);
    const StopReason stop = e.machine.LastStop();
    // The Stop button and the order limit interrupt a run from outside, so such a rest is told by
    // its next order instead.
    const bool runStoppedHere =
        e.state.Halted && stop != StopReason::None && stop != StopReason::StopButton && stop != StopReason::OrderLimit;
    if (runStoppedHere) return at + ": " + LatestStopAnnouncement(e);
    return at + "; " + NextOrderText(e);
}

std::string RunBackText(const Edsac& e, std::uint64_t position, bool atStopPoint) {
    if (!atStopPoint)
        return "Run Back: at order " + OrderCountText(position) + ", the start of the history; " + NextOrderText(e);
    return "Run Back to order " + OrderCountText(position) + ": " + StopAnnouncement(e, e.machine.LastStop());
}

std::string WriterText(const Edsac& e, int address, const CellWrite& write, const std::string& tapeLine, bool loading) {
    return "Cell " + std::to_string(address) + " was written at order " + WriteText(e, write) +
           Parenthesised(tapeLine, loading);
}

std::string NoWriterText(int address, bool again) {
    return std::string(again ? "No earlier order in the history wrote cell " : "No order in the history wrote cell ") +
           std::to_string(address);
}

std::string LaterWriterText(const Edsac& e, int address, std::uint64_t askedAt, const CellWrite& write,
                            const std::string& tapeLine, bool loading) {
    return "No order before order " + OrderCountText(askedAt) + " wrote cell " + std::to_string(address) +
           "; it was written later, at order " + WriteText(e, write) + Parenthesised(tapeLine, loading);
}

std::string DroppedText(std::uint64_t at) { return "History after order " + OrderCountText(at) + " discarded"; }

std::string BackText(const Edsac& e, std::uint64_t asked, std::uint64_t went, std::uint64_t at) {
    std::string text = "Back " + OrderCountText(went) + (went == 1 ? " order" : " orders");
    // Asked for 100 at order 40 of a history that starts at 0, the caller passes went as 40, and
    // the text reads "Back 40 orders (the start of the run) at order 0".
    if (went < asked) text += " (the start of the run)";
    return text + " at order " + OrderCountText(at) + "; " + NextOrderText(e);
}

}  // namespace edsac
