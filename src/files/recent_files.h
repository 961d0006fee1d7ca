// The list of recently used files behind "Open Recent", newest first, each
// with the place and size its editor window had last.
#pragma once

#include <string>
#include <vector>

#include "options/preferences.h"

namespace edsac {

class RecentFiles {
public:
    static constexpr int MaxRecent = 8;

    // The entries as read from the preferences file, the first MaxRecent of
    // them: the menu never shows more.
    void Load(std::vector<RecentEntry> entries);

    // The file goes on top with these coords; an older entry for the same
    // path (letter case counts) is dropped, and the list keeps at most
    // MaxRecent entries.
    void AddRecent(const std::string& path, const std::string& coords);

    // Every entry for this path takes the coords.
    void SetCoords(const std::string& path, const std::string& coords);

    const std::vector<RecentEntry>& Entries() const { return entries_; }
    int RecentCount() const { return static_cast<int>(entries_.size()); }

private:
    std::vector<RecentEntry> entries_;
};

}  // namespace edsac
