/*
 * Keeps a user's mark either in force in the machine's table or turned off as a flag in off_.
 * Flags merges the two and hides the one-shot stop, so the queries, the list and the count built
 * on it see the user's marks alone. The one-shot is an ordinary breakpoint in the machine's table,
 * told apart only by oneShot_, so that field must change whenever the table is cleared or
 * replaced.
 */
#include "session/user_stop_points.h"

#include <algorithm>

namespace edsac {

std::uint8_t UserStopPoints::Flags(int address) const {
    if (!Valid(address)) return 0;
    std::uint8_t flags = machine_.Flags(address) | off_[static_cast<std::size_t>(address)];
    // Only the in-force bit is hidden: a turned-off breakpoint of the user's at the same address
    // still shows.
    if (address == oneShot_) flags &= static_cast<std::uint8_t>(~kBreakpoint);
    return flags;
}

bool UserStopPoints::Has(int address, Kind kind) const { return (Flags(address) & (kind | OffFlag(kind))) != 0; }

bool UserStopPoints::Enabled(int address, Kind kind) const { return (Flags(address) & kind) != 0; }

void UserStopPoints::Set(int address, Kind kind, bool on) {
    if (!Valid(address)) return;
    // A mark the user sets where the one-shot stop is becomes the user's.
    if (kind == kBreakpoint && address == oneShot_) oneShot_ = -1;
    // The off flag goes whether the mark is being set or removed, so a mark is never both in force
    // and off.
    off_[static_cast<std::size_t>(address)] &= static_cast<std::uint8_t>(~OffFlag(kind));
    if (kind == kBreakpoint)
        machine_.SetBreakpoint(address, on);
    else
        machine_.SetWatch(address, on);
}

void UserStopPoints::SetEnabled(int address, Kind kind, bool enabled) {
    if (!Has(address, kind) || Enabled(address, kind) == enabled) return;
    Set(address, kind, enabled);
    // This must follow Set, which clears the same flag; the other way round the mark would be lost
    // instead of kept as off.
    if (!enabled) off_[static_cast<std::size_t>(address)] |= OffFlag(kind);
}

void UserStopPoints::Clear() {
    const int oneShot = oneShot_;
    machine_.Clear();
    off_.fill(0);
    oneShot_ = -1;
    // A Run to Here under way still stops where it was asked to.
    if (oneShot >= 0) SetOneShot(oneShot);
}

bool UserStopPoints::Marks::Any() const {
    return inForce.Any() || std::any_of(off.begin(), off.end(), [](std::uint8_t f) { return f != 0; });
}

UserStopPoints::Marks UserStopPoints::Take() {
    // The one-shot goes before the table is copied, or it would come back later as a breakpoint of
    // the user's.
    DropOneShot();
    Marks marks{machine_, off_};
    for (int a : marks.inForce.LineBreakpoints()) marks.inForce.SetLineBreakpoint(a, false);
    machine_.Clear();
    off_.fill(0);
    return marks;
}

void UserStopPoints::Give(const Marks& marks) {
    DropOneShot();
    // machine_ is a reference, so this overwrites the machine's own table. A one-shot address left
    // over from the old table could later remove one of the new breakpoints.
    machine_ = marks.inForce;
    off_ = marks.off;
}

std::vector<UserStopPoints::Entry> UserStopPoints::List() const {
    std::vector<Entry> entries;
    for (Kind kind : {kBreakpoint, kWatch})
        for (int a = 0; a < kStoreSize; ++a)
            if (Has(a, kind)) entries.push_back({a, kind, Enabled(a, kind)});
    return entries;
}

// The totals include marks turned off: three breakpoints, one of them off, and one watch give "3
// breakpoints (1 off), 1 watch".
std::string UserStopPoints::CountText() const {
    int counts[2] = {0, 0}, off[2] = {0, 0};
    for (const Entry& e : List()) {
        const int k = e.kind == kBreakpoint ? 0 : 1;
        ++counts[k];
        if (!e.enabled) ++off[k];
    }
    if (counts[0] + counts[1] == 0) return "No breakpoints or watches";
    auto part = [](int n, int nOff, const char* one, const char* many) {
        std::string text = std::to_string(n) + " " + (n == 1 ? one : many);
        if (nOff > 0) text += " (" + std::to_string(nOff) + " off)";
        return text;
    };
    std::string text;
    if (counts[0] > 0) text = part(counts[0], off[0], "breakpoint", "breakpoints");
    if (counts[1] > 0) text += (text.empty() ? "" : ", ") + part(counts[1], off[1], "watch", "watches");
    return text;
}

void UserStopPoints::SetOneShot(int address) {
    // An earlier one-shot is removed first; once oneShot_ is overwritten, nothing would tell its
    // breakpoint from the user's.
    DropOneShot();
    if (!Valid(address) || machine_.Breakpoint(address)) return;
    machine_.SetBreakpoint(address, true);
    oneShot_ = address;
}

void UserStopPoints::DropOneShot() {
    if (oneShot_ < 0) return;
    machine_.SetBreakpoint(oneShot_, false);
    oneShot_ = -1;
}

}  // namespace edsac
