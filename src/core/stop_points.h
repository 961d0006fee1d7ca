// Breakpoints and watches: the store addresses at which a running program
// stops so that its user can look at it. A breakpoint stops the machine just
// before the order at its address is obeyed; a watch stops it just after an
// order has written its cell.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/machine_state.h"

namespace edsac {

class StopPoints {
public:
    static constexpr std::uint8_t kBreak = 1;
    static constexpr std::uint8_t kWatch = 2;
    // A breakpoint a tape line's breakpoint put there when the load gave
    // the cell that line's word; kept apart from one set on the address,
    // so that taking either off leaves the other.
    static constexpr std::uint8_t kLineBreak = 16;
    static constexpr std::uint8_t kAnyBreak = kBreak | kLineBreak;

    // Addresses outside the store are ignored.
    void SetBreakpoint(int address, bool on) { Set(address, kBreak, on); }
    void SetWatch(int address, bool on) { Set(address, kWatch, on); }
    void SetLineBreakpoint(int address, bool on) { Set(address, kLineBreak, on); }
    bool Breakpoint(int address) const { return Has(address, kBreak); }
    bool Watch(int address) const { return Has(address, kWatch); }
    bool LineBreakpoint(int address) const { return Has(address, kLineBreak); }
    void Clear();

    // Whether any address has a breakpoint or a watch: when none has, the
    // run loop never looks at the table.
    bool Any() const { return marked_ > 0; }
    std::uint8_t Flags(int address) const { return flags_[address & (kStoreSize - 1)]; }
    // The flags of every address, for the run loop's look-up.
    const std::uint8_t* Table() const { return flags_.data(); }
    // The addresses, in increasing order.
    std::vector<int> Breakpoints() const { return Marked(kBreak); }
    std::vector<int> Watches() const { return Marked(kWatch); }
    std::vector<int> LineBreakpoints() const { return Marked(kLineBreak); }

private:
    void Set(int address, std::uint8_t flag, bool on);
    bool Has(int address, std::uint8_t flag) const {
        return address >= 0 && address < kStoreSize && (flags_[address] & flag) != 0;
    }
    std::vector<int> Marked(std::uint8_t flag) const;

    std::array<std::uint8_t, kStoreSize> flags_{};
    int marked_ = 0;  // addresses with any flag
};

// Where the machine stopped for a breakpoint or a watch.
struct StopPointHit {
    int address = -1;  // the breakpoint's address, or the watched cell
    int writer = -1;   // for a watch: the address of the order that wrote the cell
};

// "Breakpoint at 123" or "Cell 200 written by the order at 57".
std::string StopPointMessage(const StopPointHit& hit);

}  // namespace edsac
