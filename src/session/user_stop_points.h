// The breakpoints and watches as the user set them, over the machine's own
// table: the machine holds the ones in force, this class adds the ones
// turned off (kept, so that turning them on again loses nothing) and the
// one-shot stop of Run to Here, which the user's marks never show.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/stop_points.h"

namespace edsac {

class UserStopPoints {
public:
    enum Kind : std::uint8_t { kBreakpoint = StopPoints::kBreak, kWatch = StopPoints::kWatch };
    // A mark's flags: the kinds in force, the kinds turned off, and the
    // breakpoint a tape line's put there (StopPoints::kLineBreak), which
    // is the line's and not kept here.
    static constexpr std::uint8_t kBreakpointOff = 32;
    static constexpr std::uint8_t kWatchOff = 64;
    static constexpr std::uint8_t kLineBreakpoint = StopPoints::kLineBreak;
    // A tape line's breakpoint turned off, at a cell its line gave: the
    // session's mark (DebugSession::MarkFlags), not kept here.
    static constexpr std::uint8_t kLineBreakpointOff = 128;
    static_assert(((kBreakpointOff | kWatchOff | kLineBreakpointOff) &
                   (StopPoints::kBreak | StopPoints::kWatch | kLineBreakpoint)) == 0);

    explicit UserStopPoints(StopPoints& machine) : machine_(machine) {}

    // The user's marks at an address: the one-shot stop is not among them.
    std::uint8_t Flags(int address) const;
    bool Has(int address, Kind kind) const;
    bool Enabled(int address, Kind kind) const;

    // Sets or takes away a mark, whether in force or off.
    void Set(int address, Kind kind, bool on);
    void Toggle(int address, Kind kind) { Set(address, kind, !Has(address, kind)); }
    // Turns a mark off or on again; an address without that mark is left.
    void SetEnabled(int address, Kind kind, bool enabled);
    void Clear();

    struct Entry {
        int address;
        Kind kind;
        bool enabled;
    };
    // Breakpoints first, then watches, each by address.
    std::vector<Entry> List() const;
    // "3 breakpoints, 1 watch", with those turned off counted apart.
    std::string CountText() const;

    // All the user's marks, those turned off among them, without the
    // one-shot stop: what a program keeps while another is in the machine.
    struct Marks {
        StopPoints inForce;
        std::array<std::uint8_t, kStoreSize> off{};
        bool Any() const;
    };
    // Takes every mark away, leaving none set (and no one-shot stop). The
    // lines' breakpoints are not among the marks taken: they are bound
    // again from the load map.
    Marks Take();
    // The marks become these.
    void Give(const Marks& marks);

    // Run to Here: the machine stops before the order at `address`, once.
    // A breakpoint of the user's there already does; otherwise one is set
    // in the machine until DropOneShot.
    void SetOneShot(int address);
    void DropOneShot();
    int OneShot() const { return oneShot_; }

private:
    static bool Valid(int address) { return address >= 0 && address < kStoreSize; }
    static std::uint8_t OffFlag(Kind kind) { return kind == kBreakpoint ? kBreakpointOff : kWatchOff; }

    StopPoints& machine_;
    std::array<std::uint8_t, kStoreSize> off_{};
    int oneShot_ = -1;  // the address of the machine's breakpoint that is no user's
};

}  // namespace edsac
