#include "options/preferences.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "options/option_table.h"
#include "options/scale_factors.h"

namespace edsac {
namespace {

constexpr std::string_view kToolbar = "ToolbarPlacement";
constexpr std::string_view kEdsacForm = "EdsacFormPlacement";
constexpr std::string_view kRecent = "Recent";

// A window's place: its field, section and key, and its value when the file
// holds none, for the screen it opens on.
struct PlaceRow {
    int WindowPlaces::*field;
    std::string_view section;
    std::string_view key;
    int (*missing)(ScreenSize);
};

// In the order they are written. The main window at the top left, screen
// width - 100 wide (1300 at most); the machine window centred for its size
// at 100 per cent.
constexpr PlaceRow kPlaceRows[] = {
    {&WindowPlaces::toolbarTop, kToolbar, "Top", [](ScreenSize) { return 0; }},
    {&WindowPlaces::toolbarLeft, kToolbar, "Left", [](ScreenSize) { return 0; }},
    {&WindowPlaces::toolbarWidth, kToolbar, "Width", [](ScreenSize s) { return std::min(s.width - 100, 1300); }},
    {&WindowPlaces::edsacTop, kEdsacForm, "Top", [](ScreenSize s) { return (s.height - kMachineWindowHeight) / 2; }},
    {&WindowPlaces::edsacLeft, kEdsacForm, "Left", [](ScreenSize s) { return (s.width - kMachineWindowWidth) / 2; }},
};
constexpr const char* kDefaultCoords = "200001003550320";

// The small letters are no obstacle to finding "File0", as PrefsFile ignores case in names.
std::string FileKey(std::int64_t i) { return "file" + std::to_string(i); }
std::string CoordsKey(std::int64_t i) { return FileKey(i) + "Coords"; }

// i for a key "File" + i (any letter case, i in decimal as the program
// writes it), or -1.
std::int64_t EntryIndex(std::string_view key) {
    // Four letters and one to ten digits. The largest result, 9999999999, fits easily in 64 bits,
    // so the sum below cannot overflow.
    if (key.size() < 5 || key.size() > 14) return -1;
    const std::string_view prefix = key.substr(0, 4);
    // Setting bit 0x20 turns an ASCII capital into its small letter: 'F' is 0x46 and becomes 0x66,
    // 'f'.
    if (!std::equal(prefix.begin(), prefix.end(), "file", [](char a, char b) { return (a | 0x20) == b; })) return -1;
    const std::string_view digits = key.substr(4);
    // "file07" is refused because the caller would look up FileKey(7), "file7", which is another
    // key.
    if (digits.size() > 1 && digits.front() == '0') return -1;
    std::int64_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The indices of the first `most` stored entries below count, in order.
// The file is asked only for keys it holds: a stored count may be huge, and
// a missing key's default path "Error" stands for no file at all (it must
// not find a file of that name in whatever the current folder is).
std::vector<std::int64_t> StoredEntries(const PrefsFile& prefs, std::int32_t count, std::size_t most) {
    std::vector<std::int64_t> indices;
    for (const std::string& key : prefs.KeysOf(kRecent)) {
        const std::int64_t i = EntryIndex(key);
        // A count of zero or less lets nothing through.
        if (i >= 0 && i < count) indices.push_back(i);
    }
    // Keys come in file order and may repeat. Sorting the numbers puts 9 before 10, and duplicates
    // must go before the cut, or they would use up places in the list.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    if (indices.size() > most) indices.resize(most);
    return indices;
}

bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

// The field's type chooses the reader, and the row's preference default must be of that same type.
void ReadOption(const PrefsFile& prefs, const OptionRow& row, Settings& settings) {
    std::visit(
        [&](auto member) {
            using Field = std::remove_reference_t<decltype(settings.*member)>;
            const OptionValue& def = row.preference;
            if constexpr (std::is_same_v<Field, bool>) {
                settings.*member = prefs.ReadBool(row.section, row.key, std::get<bool>(def));
            } else if constexpr (std::is_same_v<Field, std::int32_t>) {
                const std::int32_t n = prefs.ReadInt(row.section, row.key, std::get<std::int32_t>(def));
                // A number the row refuses is replaced, not clamped: a stored font size of 500
                // becomes 9, not 200.
                settings.*member = Accepts(row, n) ? n : std::get<std::int32_t>(def);
            } else {
                settings.*member = prefs.ReadString(row.section, row.key, std::string(std::get<std::string_view>(def)));
            }
        },
        row.field);
}

void WriteOption(PrefsFile& prefs, const OptionRow& row, const Settings& values) {
    std::visit(
        [&](auto member) {
            using Field = std::remove_cvref_t<decltype(values.*member)>;
            // values is const, so the type of its member is too; without remove_cvref_t neither
            // comparison would match and every field would go to WriteString.
            if constexpr (std::is_same_v<Field, bool>)
                prefs.WriteBool(row.section, row.key, values.*member);
            else if constexpr (std::is_same_v<Field, std::int32_t>)
                prefs.WriteInt(row.section, row.key, values.*member);
            else
                prefs.WriteString(row.section, row.key, values.*member);
        },
        row.field);
}

}  // namespace

std::string PrefsPath(const std::string& homeDir) { return homeDir + "/OrvantData/Orvant_Prefs.ini"; }

void ReadOptions(const PrefsFile& prefs, Settings& settings) {
    for (const OptionRow& row : OptionTable()) ReadOption(prefs, row, settings);
}

WindowPlaces ReadPlaces(const PrefsFile& prefs, ScreenSize screen) {
    WindowPlaces p{};
    for (const PlaceRow& row : kPlaceRows) p.*row.field = prefs.ReadInt(row.section, row.key, row.missing(screen));
    return p;
}

std::vector<RecentEntry> ReadRecent(const PrefsFile& prefs, const std::function<bool(const std::string&)>& fileExists,
                                    std::size_t most) {
    std::vector<RecentEntry> entries;
    for (std::int64_t i : StoredEntries(prefs, prefs.ReadInt(kRecent, "Num", 0), most)) {
        std::string path = prefs.ReadString(kRecent, FileKey(i), {});
        // The cut to `most` has already been made, so a vanished file shortens the list and no
        // later entry takes its place.
        if (!fileExists(path)) continue;
        // Only a missing coordinates key gets the default; one stored empty stays empty.
        entries.push_back({std::move(path), prefs.ReadString(kRecent, CoordsKey(i), kDefaultCoords)});
    }
    return entries;
}

StartUpPrefs ReadStartUp(const PrefsFile& prefs, ScreenSize screen,
                         const std::function<bool(const std::string&)>& fileExists, std::size_t mostRecent) {
    StartUpPrefs read;
    read.places = ReadPlaces(prefs, screen);
    read.recent = ReadRecent(prefs, fileExists, mostRecent);
    ReadOptions(prefs, read.options);
    return read;
}

void WritePrefs(PrefsFile& prefs, const WindowPlaces& places, const std::vector<RecentEntry>& recent) {
    for (const PlaceRow& row : kPlaceRows) prefs.WriteInt(row.section, row.key, places.*row.field);

    // A path with a line break in it (a legal file name here) cannot be a
    // line of the file; it is left out rather than split into two lines.
    std::vector<const RecentEntry*> kept;
    for (const RecentEntry& e : recent)
        if (!HasLineBreak(e.path) && !HasLineBreak(e.coords)) kept.push_back(&e);
    if (kept.empty()) return;
    prefs.WriteInt(kRecent, "num", static_cast<std::int32_t>(kept.size()));
    for (std::size_t i = 0; i < kept.size(); ++i) {
        prefs.WriteString(kRecent, FileKey(static_cast<std::int64_t>(i)), kept[i]->path);
        prefs.WriteString(kRecent, CoordsKey(static_cast<std::int64_t>(i)), kept[i]->coords);
    }
}

// In a section that has none of these keys yet, they end up in table order; keys already in the
// file keep their lines.
void WriteOptions(PrefsFile& prefs, const Settings& values) {
    for (const OptionRow& row : OptionTable()) WriteOption(prefs, row, values);
}

}  // namespace edsac
