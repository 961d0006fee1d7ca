/*
 * Writes a CSV line for each store cell with a nonzero order count, joining the profile's figures
 * to the tape line the load map holds for that address.
 */
#include "cli/profile_report.h"

#include "cli/tape_names.h"
#include "core/load_map.h"
#include "core/profile.h"

namespace edsac {

namespace {

// SimTime counts tenths of a millisecond.
constexpr std::uint64_t kMicrosecondsPerUnit = 100;

}  // namespace

std::string ProfileCsv(const Profile& profile, const LoadMap& map, const std::vector<std::string>& tapes) {
    std::string text = "address,tape_line,orders,time_us\n";
    for (int a = 0; a < kStoreSize; ++a) {
        const CellProfile& c = profile.At(a);
        if (c.orders == 0) continue;
        // A time of 600 units is written as 60000.
        text += std::to_string(a) + ',' + CsvField(TapeLineText(tapes, map.At(a).span)) + ',' +
                std::to_string(c.orders) + ',' + std::to_string(c.time * kMicrosecondsPerUnit) + '\n';
    }
    return text;
}

}  // namespace edsac
