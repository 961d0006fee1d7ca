/*
 * Keeps the recent list in order, newest first, and cuts it to MaxRecent after each load or
 * addition.
 */
#include "files/recent_files.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace edsac {

void RecentFiles::Load(std::vector<RecentEntry> entries) {
    entries_ = std::move(entries);
    if (entries_.size() > static_cast<std::size_t>(MaxRecent)) entries_.resize(MaxRecent);
}

void RecentFiles::AddRecent(const std::string& path, const std::string& coords) {
    entries_.insert(entries_.begin(), RecentEntry{path, coords});
    entries_.erase(
        std::remove_if(entries_.begin() + 1, entries_.end(), [&](const RecentEntry& e) { return e.path == path; }),
        entries_.end());
    // Trimming comes after the duplicate is gone: adding a listed path to a full list goes from 8
    // to 9 and back to 8, losing no other file.
    if (entries_.size() > static_cast<std::size_t>(MaxRecent)) entries_.resize(MaxRecent);
}

void RecentFiles::SetCoords(const std::string& path, const std::string& coords) {
    for (RecentEntry& e : entries_)
        if (e.path == path) e.coords = coords;
}

}  // namespace edsac
