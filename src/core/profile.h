// The profile: orders obeyed and simulated time spent at each store cell,
// counted while a profile is attached to the machine. With none attached
// the run loop is the one that counts nothing.
#pragma once

#include <array>
#include <cstdint>

#include "core/machine_state.h"

namespace edsac {

struct CellProfile {
    std::uint64_t orders = 0;
    std::uint64_t time = 0;  // in SimTime units (0.1 ms)
};

class Profile {
public:
    void Clear() { cells_.fill({}); }
    void Count(int address, int duration) {
        CellProfile& c = cells_[static_cast<std::size_t>(address & (kStoreSize - 1))];
        ++c.orders;
        c.time += static_cast<std::uint64_t>(duration);
    }
    const CellProfile& At(int address) const { return cells_[static_cast<std::size_t>(address & (kStoreSize - 1))]; }
    CellProfile Total() const {
        CellProfile t;
        for (const CellProfile& c : cells_) {
            t.orders += c.orders;
            t.time += c.time;
        }
        return t;
    }

private:
    std::array<CellProfile, kStoreSize> cells_{};
};

}  // namespace edsac
