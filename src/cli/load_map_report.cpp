/*
 * Renders a load map as CSV or JSON text for the caller to write out. Both writers walk the
 * addresses upwards, pass over cells the map has no entry for, and give the same seven values in
 * the same order, so a field added to one belongs in the other too. The machine state serves only
 * to tell whether a cell has changed.
 */
#include "cli/load_map_report.h"

#include <string_view>

#include "cli/tape_names.h"
#include "core/load_map.h"
#include "core/machine_state.h"

namespace edsac {

namespace {

const char* Flag(bool b) { return b ? "true" : "false"; }

}  // namespace

std::string LoadMapCsv(const LoadMap& map, const MachineState& m, const std::vector<std::string>& tapes) {
    std::string text = "address,tape,line,first,last,word,changed\n";
    for (int a = 0; a < kStoreSize; ++a) {
        if (!map.Has(a)) continue;
        const LoadMapEntry& e = map.At(a);
        text += std::to_string(a) + ',' + CsvField(TapeName(tapes, e.span.tape)) + ',' +
                std::to_string(e.span.line + 1) + ',' + std::to_string(e.span.first + 1) + ',' +
                std::to_string(e.span.last + 1) + ',' + std::to_string(e.word) + ',' +
                Flag(map.ChangedSinceLoading(a, m)) + '\n';
    }
    return text;
}

std::string LoadMapJson(const LoadMap& map, const MachineState& m, const std::vector<std::string>& tapes) {
    std::string s = "{\"load_map\": [";
    // The separator goes before each object, so no comma follows the last one.
    const char* separator = "\n ";
    for (int a = 0; a < kStoreSize; ++a) {
        if (!map.Has(a)) continue;
        const LoadMapEntry& e = map.At(a);
        s += separator;
        separator = ",\n ";
        s += "{\"address\": " + std::to_string(a) + ", \"tape\": " + JsonString(TapeName(tapes, e.span.tape)) +
             ", \"line\": " + std::to_string(e.span.line + 1) + ", \"first\": " + std::to_string(e.span.first + 1) +
             ", \"last\": " + std::to_string(e.span.last + 1) + ", \"word\": " + std::to_string(e.word) +
             ", \"changed\": " + Flag(map.ChangedSinceLoading(a, m)) + "}";
    }
    return s + "]}\n";
}

bool IsJsonName(const std::string& path) {
    constexpr std::string_view kJson = ".json";
    // The size test comes first because the subtraction would wrap round on a shorter path.
    return path.size() >= kJson.size() && path.compare(path.size() - kJson.size(), kJson.size(), kJson) == 0;
}

}  // namespace edsac
