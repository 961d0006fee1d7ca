/*
 * Holds one entry per store cell, written by Record and found again by cell or, scanning the whole
 * store, by tape line; a valid span marks a cell as mapped.
 */
#include "core/load_map.h"

namespace edsac {

void LoadMap::Clear() {
    cells_.fill({});
    size_ = 0;
}

void LoadMap::Record(int address, const TapeSpan& span, std::int32_t word) {
    if (!InStore(address) || !span.Valid()) return;
    LoadMapEntry& entry = cells_[static_cast<std::size_t>(address)];
    // A cell recorded twice counts once and keeps the later span and word.
    if (!entry.span.Valid()) ++size_;
    entry = {span, word};
}

const LoadMapEntry& LoadMap::At(int address) const {
    // Static, so that the reference returned for an unknown address outlives the call.
    static const LoadMapEntry kNone;
    return InStore(address) ? cells_[static_cast<std::size_t>(address)] : kNone;
}

std::vector<int> LoadMap::CellsOf(const TapeLine& line) const {
    std::vector<int> cells;
    for (int a = 0; a < kStoreSize; ++a) {
        const TapeSpan& s = cells_[static_cast<std::size_t>(a)].span;
        if (s.Valid() && s.line == line.line && s.tape == line.tape) cells.push_back(a);
    }
    return cells;
}

}  // namespace edsac
