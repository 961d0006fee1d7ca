// Order execution. The orders and their codes are in core/function_code.h;
// every other code stops the machine quietly, not resumably.
//
// Durations in units of 0.1 ms: I 215, O 1515, V and N 60, all others 15.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/function_code.h"
#include "core/load_map.h"
#include "core/machine_state.h"
#include "core/profile.h"
#include "core/stop_points.h"

namespace edsac {

class Host;
class TapeReader;
class Teleprinter;
class RealTimeBase;

// Why the machine last stopped.
enum class StopReason {
    None,
    StopOrder,  // Z
    NoOrder,    // a function code that names no order
    EndOfTape,
    IllegalCharacter,
    StopButton,
    OrderLimit,  // the headless runner's order budget
    Breakpoint,  // before the order at a breakpoint
    Watch,       // after an order wrote a watched cell
    // Not a stop the machine makes, and never its LastStop: the pause after
    // Single E.P. obeyed an order that did not stop it, as announced.
    SingleStep,
};

inline constexpr std::int32_t kTwentyFourHours = 864'000'000;

// Duration of an order in SimTime units.
inline constexpr std::int32_t kOrderDurations[32] = {
    15, 15, 15, 15, 15, 15, 15, 15, 215, 1515, 15, 15, 15, 15, 15, 15,  // P..*: I 215, O 1515
    15, 15, 15, 15, 15, 15, 60, 15, 15,  15,   15, 15, 15, 15, 15, 60,  // .. V: N and V 60
};
constexpr std::int32_t OrderDuration(int function) { return kOrderDurations[function & 31]; }
constexpr std::int32_t OrderDuration(FunctionCode function) { return OrderDuration(Code(function)); }

// What the machine keeps besides MachineState that decides how it goes
// on: how it last stopped, the breakpoint it will pass over, whether the
// stop points are armed. The history keeps it with the state, and the
// load map beside it.
// A tape line's breakpoint bound to one load: the line is the load's tape's,
// and stops the run only while the machine holds that load's map. Bound to
// kEveryLoad, the line is every load's (loads are numbered from 1).
inline constexpr std::uint64_t kEveryLoad = 0;
struct LineBinding {
    std::uint64_t load = 0;
    TapeLine line;
    friend bool operator==(const LineBinding&, const LineBinding&) = default;
};

struct MachineRunState {
    StopReason lastStop = StopReason::None;
    StopPointHit lastHit;
    std::int32_t resumeAt = -1;
    bool armed = true;
    int armFrom = 0;
};

class Machine {
public:
    Machine(MachineState& state, TapeReader& tape, Teleprinter& teleprinter, Host& host, RealTimeBase& realTimeBase)
        : state_(state), tape_(tape), teleprinter_(teleprinter), host_(host), realTimeBase_(realTimeBase) {}

    // Obeys the order that SequenceControlTank names, whatever breakpoints
    // and watches say (Single E.P. steps this way).
    void ExecuteOrder();
    // The run loop's checks around an order when stop points are set: true
    // when the machine stopped at a breakpoint instead of obeying the next
    // order, or at a watch after the order just obeyed. Going on from a
    // breakpoint obeys its order before the breakpoint is looked at again.
    bool StopsBeforeOrder();
    bool StopsAfterOrder();
    // Obeys up to `count` orders as ExecuteOrder would, one after another,
    // ending early after an output order or a stop (breakpoints and
    // watches included); returns the number obeyed. Nothing is told between orders, so only a batch that nobody
    // watches order by order may take this way.
    int RunOrders(int count);
    // Adds the order's duration to SimTime and wraps the clock at 24 hours.
    // The clock shows hours modulo 60 and goes back to 0 at 24 hours; the
    // first test keeps the division off the path of nearly every order.
    void AccountOrderTime(int function) {
        state_.SimTime += OrderDuration(function);
        if (state_.SimTime >= kTwentyFourHours && (state_.SimTime / 36'000'000) % 60 == 24) ZeroizeClock();
    }
    // SimTime = 0, and everything that shows it or paces against it told.
    void ZeroizeClock();

    StopReason LastStop() const { return lastStop_; }
    void SetLastStop(StopReason reason) { lastStop_ = reason; }

    MachineState& State() { return state_; }

    StopPoints& Points() { return points_; }
    const StopPoints& Points() const { return points_; }
    // Where the last breakpoint or watch stop was.
    const StopPointHit& LastHit() const { return lastHit_; }
    // A new run (Start) looks at a breakpoint at its first order.
    void ForgetResumePoint() { resumeAt_ = -1; }
    // Going on from here obeys the order the sequence control names
    // without stopping at a breakpoint on it, as after a breakpoint stop;
    // the console's Reset and dial go on so.
    void PassOverNextOrder() { resumeAt_ = state_.SequenceControlTank & (kStoreSize - 1); }

    MachineRunState RunState() const;
    // The line breakpoints bind again to the cells the map gives.
    void SetRunState(const MachineRunState& run, const LoadMap& map);

    // The id of the load the map is of (LoadMap::Id).
    std::uint64_t CurrentLoad() const { return loadMap_.Id(); }

    // Breakpoints and watches are the program's, not the initial orders'
    // that load it. The rule: Start disarms them; when the load has placed
    // the initial orders in cells 0 .. n-1 (n = 31 or 41), the first order
    // obeyed at an address of n or above, however the machine comes there
    // (by Initial Orders 2's jump or by Initial Orders 1 running on past its
    // last cell, in a run or by Single E.P.), arms them, and is itself
    // looked at: a breakpoint on the program's first order stops it. Armed,
    // they stay so until the next Start, so a program that calls the
    // initial orders again to read more tape stops there too. A machine
    // that no Start has loaded (a store image) is armed from the first.
    void DisarmStopPoints();
    void ArmStopPointsFrom(int address);
    bool StopPointsArmed() const { return armed_; }
    // The order at `address` is about to be obeyed outside a run (Single
    // E.P.): it arms them if it is the program's.
    void ArmAtOrder(int address) {
        if (!armed_ && address >= armFrom_) armed_ = true;
    }

    // The load map of the last Start's load (core/load_map.h). Start and
    // Clear forget it.
    const LoadMap& Map() const { return loadMap_; }
    void ForgetLoad();

    // Breakpoints set on tape lines, each for one load (LoadMap::Id). Each
    // binds to the cells its line gave (as line breakpoints in Points())
    // while the machine holds that load's map: at once for a load already
    // made, and as the load reaches it for one under way. A machine put
    // back at another load's order binds that load's own.
    void SetLineBindings(std::vector<LineBinding> bindings);
    const std::vector<LineBinding>& LineBindings() const { return lineBreaks_; }
    // A line of every load's tape: set or take off one; and the lines of
    // the current load's tape that have one.
    void SetLineBreakpoint(const TapeLine& line, bool on);
    std::vector<TapeLine> LineBreakpoints() const;
    void ClearLineBreakpoints();

    // Counts orders and time per cell while attached; null (the default)
    // counts nothing and costs the run loop nothing. The machine does not
    // own it.
    void SetProfile(Profile* profile) { profile_ = profile; }
    Profile* ProfileInUse() const { return profile_; }

private:
    // The run loop's ways: plain (no stop points, nothing counted),
    // checked (stop points, or the load being watched) and profiled
    // (checked, and every order counted).
    enum class LoopMode { kPlain, kChecked, kProfiled };

    bool Input(OrderWidth width, int address);
    void Stop(StopReason reason, bool resumable);
    template <LoopMode kMode>
    int RunOrdersLoop(int count);
    // While the tape loads: the word the order stored, mapped to the tape
    // characters just read.
    void RecordLoad(std::int32_t order);
    void MapCell(int address, const TapeSpan& span);
    bool LineHasBreakpoint(const TapeSpan& span) const;
    // The line breakpoints' flags at every cell, as the map and the
    // bindings give them.
    void BindLineFlags();
    bool BreakpointAt(std::int32_t address) const {
        return (points_.Flags(address) & StopPoints::kAnyBreak) && address != resumeAt_;
    }
    int WatchedCell(std::int32_t order) const;
    void StopAtPoint(StopReason reason, StopPointHit hit);

    MachineState& state_;
    TapeReader& tape_;
    Teleprinter& teleprinter_;
    Host& host_;
    RealTimeBase& realTimeBase_;
    StopReason lastStop_ = StopReason::None;
    StopPoints points_;
    StopPointHit lastHit_;
    std::int32_t resumeAt_ = -1;  // a breakpoint stopped at, passed over once
    bool armed_ = true;
    int armFrom_ = 0;  // disarmed: the first cell past the initial orders (past the store until the load ends)
    // While disarmed, the batch loop looks at this table in place of the
    // stop points': kArm at every address from armFrom_ on, and no stop.
    static constexpr std::uint8_t kArm = 4;
    static_assert((kArm & (StopPoints::kBreak | StopPoints::kWatch)) == 0);
    std::array<std::uint8_t, kStoreSize> armingTable_{};
    LoadMap loadMap_;
    std::uint64_t loads_ = 0;  // the loads begun: the last one's id
    std::vector<LineBinding> lineBreaks_;
    Profile* profile_ = nullptr;
};

}  // namespace edsac
