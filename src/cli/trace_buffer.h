// The --trace lines and the machine's messages on standard error, gathered
// into a few large writes: a write per piece of a line made tracing thousands
// of times slower than the run it traces.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace edsac {

struct MachineState;

class TraceBuffer {
public:
    explicit TraceBuffer(std::ostream& err) : err_(err) {}
    TraceBuffer(const TraceBuffer&) = delete;
    TraceBuffer& operator=(const TraceBuffer&) = delete;
    ~TraceBuffer() { Flush(); }

    // The letters orders are written in: those of initial orders 1 or 2.
    void SetInitialOrders(int initialOrders) { initialOrders_ = initialOrders; }
    // The order about to be obeyed, with the registers before it.
    void AddOrder(const MachineState& m);
    // A message, after every trace line before it.
    void AddMessage(std::string_view message);
    // Text of the program's own making (the listing), as it stands; false
    // when standard error could not be written.
    bool AddText(std::string_view text);
    // False once a write of standard error has failed.
    bool Flush();
    // Why the write failed.
    std::string FailureReason() const;

    static constexpr std::size_t kFlushBytes = 8192;

private:
    void FlushIfFull() {
        if (text_.size() >= kFlushBytes) Flush();
    }

    std::ostream& err_;
    std::string text_;
    int initialOrders_ = 2;
    int errno_ = 0;
};

// The message with each byte that is not printable ASCII (line ends and tabs
// aside) shown as \xHH, so standard error stays text whatever a tape holds.
std::string PrintableMessage(std::string_view message);

}  // namespace edsac
