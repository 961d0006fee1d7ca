// The load map: for each store cell that the loading of a tape wrote, the
// tape line whose characters the reader had most recently read when the
// word was written, and the word written. It is made by watching what the
// machine does (the orders that store while the tape is being loaded), not
// by reading the tape the way a loader would, so it holds for either table
// of initial orders and for any tape they accept.
//
// The load is the stretch from Start to the program's first order (the
// same stretch in which breakpoints and watches are disarmed). A write into
// the initial orders' own cells is their working, not the tape's, and is
// not mapped. A cell the program later writes keeps its line; whether its
// word still stands as the tape gave it is read off the store.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/machine_state.h"
#include "peripherals/tape_span.h"

namespace edsac {

struct LoadMapEntry {
    TapeSpan span;          // !span.Valid(): no tape gave this cell
    std::int32_t word = 0;  // the word as the load left it
    friend bool operator==(const LoadMapEntry&, const LoadMapEntry&) = default;
};

class LoadMap {
public:
    // Forgets every cell; the id stays.
    void Clear();
    // Which load this is: the machine numbers its loads, so that what is
    // bound to a load's lines (a tape line's breakpoint) is bound to the
    // lines of that load's tape, whichever load the history puts back.
    std::uint64_t Id() const { return id_; }
    void SetId(std::uint64_t id) { id_ = id; }
    void Record(int address, const TapeSpan& span, std::int32_t word);

    bool Has(int address) const { return InStore(address) && cells_[static_cast<std::size_t>(address)].span.Valid(); }
    // An empty entry for a cell no tape gave.
    const LoadMapEntry& At(int address) const;
    // The tape gave this cell and the program has since changed its word.
    bool ChangedSinceLoading(int address, const MachineState& state) const {
        return Has(address) && state.Store[address] != At(address).word;
    }
    // The cells a tape line gave, in increasing order.
    std::vector<int> CellsOf(const TapeLine& line) const;
    // Cells mapped.
    int Size() const { return size_; }
    friend bool operator==(const LoadMap&, const LoadMap&) = default;

private:
    static bool InStore(int address) { return address >= 0 && address < kStoreSize; }

    std::array<LoadMapEntry, kStoreSize> cells_{};
    int size_ = 0;
    std::uint64_t id_ = 0;
};

}  // namespace edsac
