#include "core/machine.h"

#include <type_traits>

#include "core/arithmetic.h"
#include "host/host.h"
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

// Obeys an order that works on the store and the registers alone, moving
// `next` (the sequence control) for a jump, and returns its duration; returns
// 0, having done nothing, for I, O, Z and the codes that name no order. Both
// the single order and the batch loop inline it, so the two cannot differ.
[[gnu::always_inline]] inline std::int32_t ObeyInternalOrder(MachineState& m, std::int32_t order,
                                                             std::int32_t& next) {
    const int function = (order >> 12) & 31;
    const int n = (order >> 1) & 1023;
    const auto width = static_cast<OrderWidth>(order & 1);
    switch (static_cast<FunctionCode>(function)) {
        case FunctionCode::A:
            WithWidth(width, [&](auto w) {
                ReadStore(m, w, n, m.Multiplicand);
                AddToAccumulator(m.Accumulator, w, m.Multiplicand.data());
            });
            return OrderDuration(FunctionCode::A);
        case FunctionCode::S:
            WithWidth(width, [&](auto w) {
                ReadStore(m, w, n, m.Multiplicand);
                SubtractFromAccumulator(m.Accumulator, w, m.Multiplicand.data());
            });
            return OrderDuration(FunctionCode::S);
        case FunctionCode::H:
            ReadStore(m, width, n, m.Multiplier);
            return OrderDuration(FunctionCode::H);
        case FunctionCode::V:
            ReadStore(m, width, n, m.Multiplicand);
            MultiplyIntoAccumulator(m.Accumulator, m.Multiplicand, m.Multiplier, false);
            return OrderDuration(FunctionCode::V);
        case FunctionCode::N:
            ReadStore(m, width, n, m.Multiplicand);
            MultiplyIntoAccumulator(m.Accumulator, m.Multiplicand, m.Multiplier, true);
            return OrderDuration(FunctionCode::N);
        case FunctionCode::C: {
            ReadStore(m, width, n, m.Multiplicand);
            const Pair collated{m.Multiplicand[0] & m.Multiplier[0], m.Multiplicand[1] & m.Multiplier[1]};
            AddToAccumulator(m.Accumulator, width, collated.data());
            return OrderDuration(FunctionCode::C);
        }
        case FunctionCode::T:
            WithWidth(width, [&](auto w) { WriteStore(m, w, n, {m.Accumulator[0], m.Accumulator[1]}); });
            m.Accumulator = {};
            return OrderDuration(FunctionCode::T);
        case FunctionCode::U:
            WithWidth(width, [&](auto w) { WriteStore(m, w, n, {m.Accumulator[0], m.Accumulator[1]}); });
            return OrderDuration(FunctionCode::U);
        case FunctionCode::E:
            if (!(m.Accumulator[0] & kSignDigit)) next = n;
            return OrderDuration(FunctionCode::E);
        case FunctionCode::G:
            if (m.Accumulator[0] & kSignDigit) next = n;
            return OrderDuration(FunctionCode::G);
        case FunctionCode::R:
            ShiftAccumulatorRight(m.Accumulator, ShiftPlaces(order));
            return OrderDuration(FunctionCode::R);
        case FunctionCode::L:
            ShiftAccumulatorLeft(m.Accumulator, ShiftPlaces(order));
            return OrderDuration(FunctionCode::L);
        case FunctionCode::Y:
            AddToAccumulator(m.Accumulator, OrderWidth::Full, m.RoundingConstant.data());
            return OrderDuration(FunctionCode::Y);
        case FunctionCode::X:
            return OrderDuration(FunctionCode::X);
        case FunctionCode::F:
            WriteStore(m, width, n, {m.LastOutputCode * 4096, 0});
            return OrderDuration(FunctionCode::F);
        default:
            return 0;
    }
}

// The accumulator as the batch loop keeps it, in two registers: the top
// part (17 digits) and the three lower parts as one 54-digit number. Most
// orders touch only the top part; a multiplication adds its product to
// both halves without taking the four parts apart and putting them back.
struct WideAccumulator {
    std::uint64_t high;
    std::uint64_t low;
};

constexpr std::uint64_t kLow54 = (std::uint64_t{1} << 54) - 1;

inline WideAccumulator Widen(const Quad& a) {
    return {static_cast<std::uint64_t>(a[0]), (static_cast<std::uint64_t>(a[1]) << 36) |
                                                  (static_cast<std::uint64_t>(a[2]) << 18) |
                                                  static_cast<std::uint64_t>(a[3])};
}

inline Quad Narrow(WideAccumulator a) {
    return {static_cast<std::int32_t>(a.high), static_cast<std::int32_t>((a.low >> 36) & kMask18),
            static_cast<std::int32_t>((a.low >> 18) & kMask18), static_cast<std::int32_t>(a.low & kMask18)};
}

// The registers the batch loop keeps out of the machine state: the
// accumulator, and the multiplier as the signed number it stands for.
struct BatchRegisters {
    WideAccumulator acc;
    std::int64_t multiplier;

    void Load(const MachineState& m) {
        acc = Widen(m.Accumulator);
        multiplier = detail::PairValue(m.Multiplier);
    }
    void Store(MachineState& m) const { m.Accumulator = Narrow(acc); }
};

// Adds (or subtracts) a short or long operand, read as ReadStore reads it,
// to the accumulator's top 35 digits, as AddToAccumulator and
// SubtractFromAccumulator do part by part.
template <bool kSubtract>
[[gnu::always_inline]] inline void AddOperand(WideAccumulator& acc, OrderWidth width, const Pair& v) {
    std::uint64_t high = acc.high;
    if (width == OrderWidth::Long) {
        const std::uint64_t part1 = static_cast<std::uint64_t>(v[1]) << 36;
        if (kSubtract) {
            acc.low -= part1;
            high -= acc.low >> 63;  // the borrow wrapped the 64 bits round
        } else {
            acc.low += part1;
            high += acc.low >> 54;
        }
        acc.low &= kLow54;
    }
    high = kSubtract ? high - static_cast<std::uint64_t>(v[0]) : high + static_cast<std::uint64_t>(v[0]);
    acc.high = high & kMask17;
}

// ObeyInternalOrder for the batch loop, one order code at a time, on the
// registers it keeps. The two must agree exactly; a randomized test runs
// both over the same programs.
template <FunctionCode kFunction>
[[gnu::always_inline]] inline void ObeyBatchOrder(MachineState& m, BatchRegisters& r, std::int32_t order,
                                                  std::int32_t& next) {
    using enum FunctionCode;
    const int n = (order >> 1) & 1023;
    const auto width = static_cast<OrderWidth>(order & 1);
    WideAccumulator& acc = r.acc;
    if constexpr (kFunction == A || kFunction == S) {
        WithWidth(width, [&](auto w) {
            ReadStore(m, w, n, m.Multiplicand);
            AddOperand<kFunction == S>(acc, w, m.Multiplicand);
        });
    } else if constexpr (kFunction == H) {
        ReadStore(m, width, n, m.Multiplier);
        r.multiplier = detail::PairValue(m.Multiplier);
    } else if constexpr (kFunction == V || kFunction == N) {
        ReadStore(m, width, n, m.Multiplicand);
        // The product of two 35-bit fractions, aligned with the
        // accumulator's binary point two places up (see
        // MultiplyIntoAccumulator).
        const auto product =
            static_cast<UInt128>(static_cast<Int128>(detail::PairValue(m.Multiplicand)) * r.multiplier) << 2;
        const auto productLow = static_cast<std::uint64_t>(product) & kLow54;
        const auto productHigh = static_cast<std::uint64_t>(product >> 54);
        if constexpr (kFunction == N) {
            const std::uint64_t sum = acc.low - productLow;
            acc.high = (acc.high - productHigh - (sum >> 63)) & kMask17;
            acc.low = sum & kLow54;
        } else {
            const std::uint64_t sum = acc.low + productLow;
            acc.high = (acc.high + productHigh + (sum >> 54)) & kMask17;
            acc.low = sum & kLow54;
        }
    } else if constexpr (kFunction == C) {
        ReadStore(m, width, n, m.Multiplicand);
        const Pair collated{m.Multiplicand[0] & m.Multiplier[0], m.Multiplicand[1] & m.Multiplier[1]};
        WithWidth(width, [&](auto w) { AddOperand<false>(acc, w, collated); });
    } else if constexpr (kFunction == T || kFunction == U) {
        const Pair top{static_cast<std::int32_t>(acc.high), static_cast<std::int32_t>(acc.low >> 36)};
        WithWidth(width, [&](auto w) { WriteStore(m, w, n, top); });
        if constexpr (kFunction == T) acc = {};
    } else if constexpr (kFunction == E) {
        if (!(acc.high & kSignDigit)) next = n;
    } else if constexpr (kFunction == G) {
        if (acc.high & kSignDigit) next = n;
    } else if constexpr (kFunction == R || kFunction == L || kFunction == Y) {
        // Rare: they work on the four parts, as the single order does.
        Quad parts = Narrow(acc);
        if constexpr (kFunction == R)
            ShiftAccumulatorRight(parts, ShiftPlaces(order));
        else if constexpr (kFunction == L)
            ShiftAccumulatorLeft(parts, ShiftPlaces(order));
        else
            AddToAccumulator(parts, OrderWidth::Full, m.RoundingConstant.data());
        acc = Widen(parts);
    } else if constexpr (kFunction == F) {
        WriteStore(m, width, n, {m.LastOutputCode * 4096, 0});
    } else {
        static_assert(kFunction == X, "I, O and Z are not batch orders");
    }
}

}  // namespace

void Machine::ExecuteOrder() {
    MachineState& m = state_;
    resumeAt_ = -1;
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
    switch (static_cast<FunctionCode>(function)) {
        case FunctionCode::I:
            if (!Input(width, n)) return;  // a failed read adds no time
            break;
        case FunctionCode::O:
            ReadStore(m, width, n, m.Multiplicand);
            m.LastOutputCode = (m.Multiplicand[0] >> 12) & 31;
            teleprinter_.PrintCode(m.LastOutputCode);
            break;
        case FunctionCode::Z:
            host_.PlaySoundEffect(kSoundStopBell);
            host_.SetStopLamp(true);
            Stop(StopReason::StopOrder, true);
            break;
        default:
            // The codes that name no order stop the machine.
            if (ObeyInternalOrder(m, order, m.SequenceControlTank) == 0) Stop(StopReason::NoOrder, false);
            break;
    }
    AccountOrderTime(function);
}

// The longest order that ObeyInternalOrder obeys (V and N).
constexpr std::int32_t kLongestInternalOrder = 60;
static_assert(OrderDuration(FunctionCode::V) == kLongestInternalOrder && OrderDuration(FunctionCode::N) == kLongestInternalOrder);

int Machine::RunOrders(int count) {
    return points_.Any() ? RunOrdersLoop<true>(count) : RunOrdersLoop<false>(count);
}

// kChecked: breakpoints and watches are looked at, one table look-up per
// order; without any set the loop is the same as if they did not exist.
//
// The orders are dispatched through a table of labels rather than a switch:
// each order's code jumps straight to the next order's, with no range test
// and no return to the top of a loop. It is a GCC and Clang extension.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
template <bool kChecked>
int Machine::RunOrdersLoop(int count) {
    MachineState& m = state_;
    // The sequence control and the clock live in registers through the
    // batch, with the accumulator; the decoded fields of the last order are
    // written back once. The sequence control stays within the store from
    // here on: jumps and the step to the next order both keep it there.
    std::int32_t next = m.SequenceControlTank & (kStoreSize - 1);
    std::int32_t time = m.SimTime;
    std::int32_t lastAddress = -1;  // -1: ExecuteOrder obeyed the last order and left its fields
    std::int32_t lastOrder = 0;
    BatchRegisters registers;
    registers.Load(m);
    const auto writeBack = [&] {
        registers.Store(m);
        m.SequenceControlTank = next;
        m.SimTime = time;
        if (lastAddress < 0) return;
        m.OrderTank = lastOrder;
        m.OrderFunction = (lastOrder >> 12) & 31;
        m.OperandAddress = (lastOrder >> 1) & 1023;
        m.OperandLong = lastOrder & 1;
        m.OrderAddress = lastAddress;
        m.Halted = false;
    };
    // By function code; I, O, Z and the codes that name no order leave the
    // batch's way of working.
    static const void* const kObey[32] = {
        &&other,   &&other,   &&other,   &&obey_E,  &&obey_R, &&obey_T, &&obey_Y, &&obey_U,
        &&other,   &&other,   &&other,   &&other,   &&obey_S, &&other,  &&other,  &&other,
        &&other,   &&obey_F,  &&other,   &&other,   &&other,  &&obey_H, &&obey_N, &&other,
        &&other,   &&obey_L,  &&obey_X,  &&obey_G,  &&obey_A, &&other,  &&obey_C, &&obey_V,
    };
#define EDSAC_OBEY(letter, then)                                                 \
    obey_##letter : ObeyBatchOrder<FunctionCode::letter>(m, registers, order, next); \
    time += OrderDuration(FunctionCode::letter);                                 \
    goto then;

    // The flags of every address, and a breakpoint to pass over: the one the
    // machine stopped at last, whose order is the first to be obeyed now.
    const std::uint8_t* const flags = points_.Table();
    std::int32_t passOver = resumeAt_;
    if (count > 0) resumeAt_ = -1;
    int left = count;
    while (left > 0) {
        // No stretch of ordinary orders that cannot bring the clock to 24
        // hours needs the wrap's test; near it they go one at a time.
        const std::int32_t reach = (kTwentyFourHours - 1 - time) / kLongestInternalOrder;
        const int stretch = time >= kTwentyFourHours || reach < 1 ? 1 : (reach < left ? reach : left);
        left -= stretch;
        int i = stretch;  // orders left in the stretch, the one in hand included
        std::int32_t address;
        std::int32_t order;
        goto dispatch;

        EDSAC_OBEY(A, obeyed)
        EDSAC_OBEY(S, obeyed)
        EDSAC_OBEY(H, obeyed)
        EDSAC_OBEY(V, obeyed)
        EDSAC_OBEY(N, obeyed)
        EDSAC_OBEY(C, obeyed)
        EDSAC_OBEY(T, wrote)
        EDSAC_OBEY(U, wrote)
        EDSAC_OBEY(E, obeyed)
        EDSAC_OBEY(G, obeyed)
        EDSAC_OBEY(R, obeyed)
        EDSAC_OBEY(L, obeyed)
        EDSAC_OBEY(Y, obeyed)
        EDSAC_OBEY(X, obeyed)
        EDSAC_OBEY(F, wrote)

    wrote:
        // T, U and F: only they, of the batch's orders, write the store.
        if constexpr (kChecked) {
            const int n = (order >> 1) & 1023;
            const int watched = (order & 1) ? (flags[n & ~1] | flags[n | 1]) : flags[n];
            if (watched & StopPoints::kWatch) [[unlikely]] {
                lastAddress = address;
                lastOrder = order;
                writeBack();
                StopsAfterOrder();
                return count - (left + i - 1);
            }
        }
    obeyed:
        lastAddress = address;
        lastOrder = order;
        if (--i == 0) goto stretchDone;
    dispatch:
        address = next;
        if constexpr (kChecked) {
            if ((flags[address] & StopPoints::kBreak) && address != passOver) [[unlikely]] {
                writeBack();
                StopsBeforeOrder();
                return count - (left + i);
            }
            passOver = -1;
        }
        order = m.Store[address];
        next = (address + 1) & (kStoreSize - 1);
        goto* kObey[(order >> 12) & 31];

    other:
        // I, O, Z and the stops: their peripherals and the host see the
        // whole state, so they go the ordinary way.
        registers.Store(m);
        m.SequenceControlTank = address;
        m.SimTime = time;
        ExecuteOrder();
        left += i - 1;
        if constexpr (kChecked) StopsAfterOrder();
        if (m.Halted || m.OrderFunction == Code(FunctionCode::O)) return count - left;
        next = m.SequenceControlTank & (kStoreSize - 1);
        time = m.SimTime;
        registers.Load(m);
        lastAddress = -1;
        continue;

    stretchDone:
        if (time >= kTwentyFourHours) [[unlikely]] {
            writeBack();
            if ((time / 36'000'000) % 60 == 24) ZeroizeClock();
            time = m.SimTime;
            registers.Load(m);
        }
    }
#undef EDSAC_OBEY
    writeBack();
    return count;
}
#pragma GCC diagnostic pop

bool Machine::StopsBeforeOrder() {
    const std::int32_t address = state_.SequenceControlTank & (kStoreSize - 1);
    if (!BreakpointAt(address)) return false;
    StopAtPoint(StopReason::Breakpoint, {address, -1});
    return true;
}

bool Machine::StopsAfterOrder() {
    // A stopping order (a failed read among them) wrote nothing.
    if (state_.Halted) return false;
    const int cell = WatchedCell(state_.OrderTank);
    if (cell < 0) return false;
    StopAtPoint(StopReason::Watch, {cell, state_.OrderAddress});
    return true;
}

// The watched cell an order writes (T, U, F and a successful I), or -1.
int Machine::WatchedCell(std::int32_t order) const {
    constexpr std::uint32_t kWriters = 1u << Code(FunctionCode::T) | 1u << Code(FunctionCode::U) |
                                       1u << Code(FunctionCode::F) | 1u << Code(FunctionCode::I);
    if (!((kWriters >> ((order >> 12) & 31)) & 1)) return -1;
    const int n = (order >> 1) & 1023;
    if (!(order & 1)) return points_.Watch(n) ? n : -1;
    const int even = n & ~1;
    if (points_.Watch(even)) return even;
    return points_.Watch(even + 1) ? even + 1 : -1;
}

void Machine::StopAtPoint(StopReason reason, StopPointHit hit) {
    Stop(reason, true);
    lastHit_ = hit;
    resumeAt_ = reason == StopReason::Breakpoint ? hit.address : -1;
    host_.SetStopLamp(true);
    host_.StopPointReached(StopPointMessage(hit));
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
