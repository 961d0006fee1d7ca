#include "core/machine.h"

#include <type_traits>

#include "core/arithmetic.h"
#include "core/host.h"
#include "core/real_time_base.h"
#include "peripherals/tape_reader.h"
#include "peripherals/teleprinter.h"

namespace edsac {

namespace {

// The number of places a shift order moves: one, plus one for every 0 digit
// below the lowest 1 of the order word. The function digits of R and L are
// never zero, so the lowest 1 is always found.
int ShiftPlaces(std::int32_t order) {
    return 1 + __builtin_ctz(static_cast<unsigned>(order & kMask17));
}

// Calls f with the order's width as a compile-time constant, so that the
// store and accumulator operations inline without a loop over the parts.
template <typename F>
inline void WithWidth(OrderWidth width, F&& f) {
    if (width == OrderWidth::Short)
        f(std::integral_constant<OrderWidth, OrderWidth::Short>{});
    else
        f(std::integral_constant<OrderWidth, OrderWidth::Long>{});
}

}  // namespace

void Machine::ExecuteOrder() {
    MachineState& m = state_;
    // Decoded into locals first: the fields are written once and the order
    // itself works from registers.
    const std::int32_t address = m.SequenceControlTank & (kStoreSize - 1);
    const std::int32_t order = m.Store[address];
    const int function = (order >> 12) & 31;
    const int n = (order >> 1) & 1023;
    m.OrderTank = order;
    m.OrderFunction = function;
    m.OperandAddress = n;
    m.OperandLong = order & 1;
    m.OrderAddress = address;
    // Addresses are ten bits: after the order at 1023 comes the one at 0.
    m.SequenceControlTank = (address + 1) & (kStoreSize - 1);
    m.Halted = false;

    const auto width = static_cast<OrderWidth>(order & 1);
    switch (function) {
        case 28:  // A
            WithWidth(width, [&](auto w) {
                ReadStore(m, w, n, m.Multiplicand);
                AddToAccumulator(m.Accumulator, w, m.Multiplicand.data());
            });
            break;
        case 12:  // S
            WithWidth(width, [&](auto w) {
                ReadStore(m, w, n, m.Multiplicand);
                SubtractFromAccumulator(m.Accumulator, w, m.Multiplicand.data());
            });
            break;
        case 21:  // H
            ReadStore(m, width, n, m.Multiplier);
            break;
        case 31:  // V
        case 22:  // N
            ReadStore(m, width, n, m.Multiplicand);
            MultiplyIntoAccumulator(m.Accumulator, m.Multiplicand, m.Multiplier, function == 22);
            break;
        case 30: {  // C
            ReadStore(m, width, n, m.Multiplicand);
            const Pair collated{m.Multiplicand[0] & m.Multiplier[0], m.Multiplicand[1] & m.Multiplier[1]};
            AddToAccumulator(m.Accumulator, width, collated.data());
            break;
        }
        case 5:  // T
            WithWidth(width, [&](auto w) { WriteStore(m, w, n, {m.Accumulator[0], m.Accumulator[1]}); });
            m.Accumulator = {};
            break;
        case 7:  // U
            WithWidth(width, [&](auto w) { WriteStore(m, w, n, {m.Accumulator[0], m.Accumulator[1]}); });
            break;
        case 3:  // E
            if (!(m.Accumulator[0] & kSignDigit)) m.SequenceControlTank = n;
            break;
        case 27:  // G
            if (m.Accumulator[0] & kSignDigit) m.SequenceControlTank = n;
            break;
        case 4:  // R
            ShiftAccumulatorRight(m.Accumulator, ShiftPlaces(m.OrderTank));
            break;
        case 25:  // L
            ShiftAccumulatorLeft(m.Accumulator, ShiftPlaces(m.OrderTank));
            break;
        case 6:  // Y
            AddToAccumulator(m.Accumulator, OrderWidth::Full, m.RoundingConstant.data());
            break;
        case 26:  // X
            break;
        case 8:  // I
            if (!Input(width, n)) return;  // a failed read adds no time
            break;
        case 9:  // O
            ReadStore(m, width, n, m.Multiplicand);
            m.LastOutputCode = (m.Multiplicand[0] >> 12) & 31;
            teleprinter_.PrintCode(m.LastOutputCode);
            break;
        case 17:  // F
            WriteStore(m, width, n, {m.LastOutputCode * 4096, 0});
            break;
        case 13:  // Z
            host_.PlaySoundEffect(kSoundStopBell);
            host_.SetStopLamp(true);
            Stop(StopReason::StopOrder, true);
            break;
        default:  // a code that names no order
            Stop(StopReason::NoOrder, false);
            break;
    }
    AccountOrderTime(function);
}

bool Machine::Input(OrderWidth width, int address) {
    const TapeRead read = tape_.ReadTapeCode();
    if (read.status == kTapeOk) {
        WriteStore(state_, width, address, {read.code, 0});
        return true;
    }
    // The input order is obeyed again when the machine continues.
    state_.SequenceControlTank = state_.OrderAddress;
    if (read.status == kTapeEnd)
        Stop(StopReason::EndOfTape, true);
    else
        Stop(StopReason::IllegalCharacter, false);
    return false;
}

void Machine::Stop(StopReason reason, bool resumable) {
    state_.Halted = true;
    state_.Resumable = resumable;
    state_.Running = false;
    lastStop_ = reason;
}

void Machine::ZeroizeClock() {
    state_.SimTime = 0;
    host_.RefreshClock();
    realTimeBase_.Reset(0);
    host_.UpdateMenus();
}

}  // namespace edsac
