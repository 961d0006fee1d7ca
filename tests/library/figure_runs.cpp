/*
 * Measures orders and machine time by counting in a hook that the console calls before each order.
 * MeasureCall loads a routine and a small driver, lets it stop, puts the operands in and counts
 * from there to the routine's return; RunPostmortem fills the store with one tape, then counts a
 * second tape from Start and splits the count at the order that begins a line. Both build a fresh
 * machine for each run and turn its problems into test failures.
 */
#include "figure_runs.h"

#include <gtest/gtest.h>

#include "driver_machine.h"
#include "driver_tapes.h"

namespace edsac::library_test {

namespace {

constexpr int kRoutineAt = 100;
constexpr int kDriverAt = 600;          // a stop, so that the operands can be put in
constexpr int kCallAt = kDriverAt + 1;  // A 601 F, G 100 F, the calling sequence

struct CallCounter {
    int orders = 0;
    std::int32_t startTime = 0;
    bool done = false;
    Obeyed obeyed;
};

// The call's own A and G, and every order below the driver, are the call's.
void CountCallOrder(void* context, const MachineState& m) {
    auto& c = *static_cast<CallCounter*>(context);
    if (c.done) return;
    const int at = m.SequenceControlTank;
    if (at < kDriverAt || at == kCallAt || at == kCallAt + 1) {
        if (c.orders++ == 0) c.startTime = m.SimTime;
        return;
    }
    // First order outside the call: as the hook runs before it is obeyed, the time so far takes in
    // the jump home. A return to 603, the word after the G, gives cameBackTo 2.
    c.done = true;
    c.obeyed = {{c.orders, m.SimTime - c.startTime}, at - kCallAt};
}

std::string DriverTape(const Call& call) {
    std::string tape = "T " + std::to_string(kRoutineAt) + " K\n" + RoutineText(call.routine) + "\n";
    tape += "T " + std::to_string(kDriverAt) + " K\nG K\nZ F\nA " + std::to_string(kCallAt) + " F\nG " +
            std::to_string(kRoutineAt) + " F\n";
    for (const std::string& word : call.sequence) tape += word + "\n";
    // The spare stops catch a routine that returns up to three words past its sequence. The
    // numbers come after the order that starts the program, so they are still unread on the tape
    // when the routine wants them.
    tape += "Z F\nZ F\nZ F\nZ F\nE Z P F\n" + call.numbers + "\n";
    return tape;
}

struct LineCounter {
    int lineStart = 0;  // the address of the order that begins a line
    int first = 0;      // FIRST
    int orders = 0;
    std::int32_t startTime = 0;
    std::vector<std::pair<int, std::int32_t>> starts;  // orders and time when each line began
    std::vector<std::int32_t> words;
};

void CountLineOrder(void* context, const MachineState& m) {
    auto& c = *static_cast<LineCounter*>(context);
    if (c.orders == 0) c.startTime = m.SimTime;
    if (m.SequenceControlTank == c.lineStart) {
        // Taken before the count goes up, so the pair holds what was obeyed before this line.
        c.starts.emplace_back(c.orders, m.SimTime);
        // Relies on one line for each word in address order: with FIRST 100 the second line reads
        // cell 101.
        c.words.push_back(m.Store[c.first + static_cast<int>(c.words.size())] & kMask17);
    }
    ++c.orders;
}

// Where each routine begins a line: its block's first word, and the line's
// first order within it.
int LineStart(const std::string& code) {
    if (code == "PM1") return 822 + 22;
    if (code == "PM2") return 876 + 23;
    return 850 + 27;
}

}  // namespace

Call Longs(const char* routine, std::vector<std::pair<int, std::int64_t>> longs, std::vector<std::string> sequence) {
    return {routine, std::move(sequence), std::move(longs), {}, {}};
}
Call Short(const char* routine, std::int32_t value, std::vector<std::string> sequence) {
    return {routine, std::move(sequence), {}, {{4, value}}, {}};
}
Call Sequence(const char* routine, std::vector<std::string> sequence) {
    return {routine, std::move(sequence), {}, {}, {}};
}
Call Reads(const char* routine, std::string numbers) { return {routine, {}, {}, {}, std::move(numbers)}; }

Obeyed MeasureCall(const Call& call) {
    DriverMachine machine;
    machine.Start(DriverTape(call));
    MachineState& m = machine.State();
    // Only now can low cells such as 4 and 6 take operands, since the initial orders sit there
    // while the tape is read.
    for (const auto& [address, value] : call.longs) {
        // Keeps 35 bits in two's complement, then splits them into the upper 17 and lower 18: -1
        // becomes 131071 and 262143, and kOne / 4 becomes 16384 and 0.
        const std::uint64_t bits = static_cast<std::uint64_t>(value) & ((std::uint64_t{1} << 35) - 1);
        WriteStore(m, OrderWidth::Long, address,
                   {static_cast<std::int32_t>(bits >> 18), static_cast<std::int32_t>(bits & 0x3ffff)});
    }
    for (const auto& [address, value] : call.shorts) WriteStore(m, OrderWidth::Short, address, {value & kMask17, 0});
    CallCounter counter;
    machine.SetOrderHook(&CountCallOrder, &counter);
    machine.Continue();
    for (const std::string& p : machine.Problems()) ADD_FAILURE() << call.routine << ": " << p;
    EXPECT_TRUE(counter.done) << call.routine << " did not come back";
    return counter.obeyed;
}

PostmortemRun RunPostmortem(const std::string& code, int first, int last, const std::map<int, std::int32_t>& words) {
    std::string program;
    // A word goes on the tape as a P order, its low bit choosing the letter: 12345 becomes P 6172
    // D, 0 becomes P 0 F.
    for (const auto& [address, word] : words)
        program += "T " + std::to_string(address) + " K\nP " + std::to_string(word >> 1) + (word & 1 ? " D\n" : " F\n");
    program += "T 60 K\nG K\nZ F\nE Z P F\n";
    DriverMachine machine;
    machine.Start(program);
    LineCounter counter;
    counter.lineStart = LineStart(code);
    counter.first = first;
    // Set after the first program has stopped, so that only the routine's own tape is counted, its
    // loading included.
    machine.SetOrderHook(&CountLineOrder, &counter);
    machine.Start(EditedRoutine(code + " | P 56 F -> P " + std::to_string(first) + " F | P 95 F -> P " +
                                std::to_string(last) + " F") +
                  "\n");
    for (const std::string& p : machine.Problems()) ADD_FAILURE() << code << ": " << p;
    PostmortemRun run;
    run.words = counter.words;
    if (counter.starts.empty()) return run;
    run.start = {counter.starts[0].first, counter.starts[0].second - counter.startTime};
    // A closing entry, so that the last line has an end to subtract from. That line therefore also
    // takes in whatever is obeyed after it up to the stop.
    counter.starts.emplace_back(counter.orders, machine.State().SimTime);
    for (std::size_t i = 0; i + 1 < counter.starts.size(); ++i)
        run.lines.push_back({counter.starts[i + 1].first - counter.starts[i].first,
                             counter.starts[i + 1].second - counter.starts[i].second});
    return run;
}

}  // namespace edsac::library_test
