/*
 * Keeps one byte of flags per store address and a running count of the marked addresses, which
 * spares Any() a scan.
 */
#include "core/stop_points.h"

namespace edsac {

void StopPoints::Set(int address, std::uint8_t flag, bool on) {
    if (address < 0 || address >= kStoreSize) return;
    std::uint8_t& f = flags_[address];
    const bool wasMarked = f != 0;
    f = on ? (f | flag) : (f & ~flag);
    // Only a change between no flags and some moves the count: a second flag adds 1 - 1 = 0,
    // removing the last adds 0 - 1 = -1.
    marked_ += (f != 0) - wasMarked;
}

void StopPoints::Clear() {
    flags_.fill(0);
    marked_ = 0;
}

std::vector<int> StopPoints::Marked(std::uint8_t flag) const {
    std::vector<int> addresses;
    for (int a = 0; a < kStoreSize; ++a)
        if (flags_[a] & flag) addresses.push_back(a);
    return addresses;
}

std::string StopPointMessage(const StopPointHit& hit) {
    if (hit.writer < 0) return "Breakpoint at " + std::to_string(hit.address);
    return "Cell " + std::to_string(hit.address) + " written by the order at " + std::to_string(hit.writer);
}

}  // namespace edsac
