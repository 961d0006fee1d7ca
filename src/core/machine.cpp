#include "core/machine.h"

#include <algorithm>
#include <type_traits>

#include "core/arithmetic.h"
#include "core/order_word.h"
#include "core/real_time_base.h"
#include "host/host.h"
#include "peripherals/tape_reader.h"
#include "peripherals/teleprinter.h"

namespace edsac {

namespace {

// Calls f with the order's width as a compile-time constant, so that the
// store and accumulator operations inline without a loop over the parts.
template <typename F>
inline void WithWidth(OrderWidth width, F&& f) {
    if (width == OrderWidth::Short)
        f(std::integral_constant<OrderWidth, OrderWidth::Short>{});
    else
        f(std::integral_constant<OrderWidth, OrderWidth::Long>{});
}

// The registers the orders work on besides the store: the accumulator in
// its wide form, and the multiplier as the signed number it stands for.
// The batch keeps them through its run; a single order loads them, is
// obeyed on them, and stores them back.
struct OrderRegisters {
    WideAccumulator acc;
    std::int64_t multiplier;

    void Load(const MachineState& m) {
        acc = Widen(m.Accumulator);
        multiplier = PairValue(m.Multiplier);
    }
    void Store(MachineState& m) const { m.Accumulator = Narrow(acc); }
};

// Obeys an order that works on the store and the registers alone, moving
// `next` (the sequence control) for a jump taken from `address`, which the
// machine then keeps as the last jump: the one definition of each of these
// orders, which the single order and the batch loop both inline.
template <FunctionCode kFunction>
[[gnu::always_inline]] inline void Obey(MachineState& m, OrderRegisters& r, std::int32_t order, std::int32_t address,
                                        std::int32_t& next) {
    using enum FunctionCode;
    // The fields by hand, as in RunOrdersLoop, which inlines this: through
    // order_word.h the compiler inlines differently and the loop's code
    // is no longer the same.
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
        r.multiplier = PairValue(m.Multiplier);
    } else if constexpr (kFunction == V || kFunction == N) {
        // By width: a short operand's value is made from its one part.
        WithWidth(width, [&](auto w) {
            ReadStore(m, w, n, m.Multiplicand);
            MultiplyInto<kFunction == N>(acc, PairValue(m.Multiplicand), r.multiplier);
        });
    } else if constexpr (kFunction == C) {
        ReadStore(m, width, n, m.Multiplicand);
        const Pair collated{m.Multiplicand[0] & m.Multiplier[0], m.Multiplicand[1] & m.Multiplier[1]};
        WithWidth(width, [&](auto w) { AddOperand<false>(acc, w, collated); });
    } else if constexpr (kFunction == T || kFunction == U) {
        const Pair top{static_cast<std::int32_t>(acc.high), static_cast<std::int32_t>(acc.low >> 36)};
        WithWidth(width, [&](auto w) { WriteStore(m, w, n, top); });
        if constexpr (kFunction == T) acc = {};
    } else if constexpr (kFunction == E) {
        if (!(acc.high & kSignDigit)) {
            next = n;
            m.LastJumpFrom = address;
        }
    } else if constexpr (kFunction == G) {
        if (acc.high & kSignDigit) {
            next = n;
            m.LastJumpFrom = address;
        }
    } else if constexpr (kFunction == R) {
        ShiftAccumulatorRight(acc, ShiftPlaces(order));
    } else if constexpr (kFunction == L) {
        ShiftAccumulatorLeft(acc, ShiftPlaces(order));
    } else if constexpr (kFunction == Y) {
        AddWhole(acc, Widen(m.RoundingConstant));
    } else if constexpr (kFunction == F) {
        WriteStore(m, width, n, {m.LastOutputCode * 4096, 0});
    } else {
        static_assert(kFunction == X, "I, O and Z reach beyond the store and the registers");
    }
}

// What of the accumulator an order may change: a single order stores back
// only that, and so loads only what it reads. A short operand reaches the
// top part alone.
enum class AccumulatorChange { None, Top, All };

template <FunctionCode kFunction>
constexpr AccumulatorChange ChangeOf(std::int32_t order) {
    using enum FunctionCode;
    if constexpr (kFunction == A || kFunction == S || kFunction == C)
        return IsLongOrder(order) ? AccumulatorChange::All : AccumulatorChange::Top;
    else if constexpr (kFunction == V || kFunction == N || kFunction == T || kFunction == R || kFunction == L ||
                       kFunction == Y)
        return AccumulatorChange::All;
    else
        return AccumulatorChange::None;
}

// One order Obey knows, on the registers as the machine state holds them.
template <FunctionCode kFunction>
[[gnu::always_inline]] inline void ObeySingle(MachineState& m, std::int32_t order) {
    OrderRegisters r;
    r.Load(m);
    Obey<kFunction>(m, r, order, m.OrderAddress, m.SequenceControlTank);
    const AccumulatorChange change = ChangeOf<kFunction>(order);
    if (change == AccumulatorChange::All)
        r.Store(m);
    else if (change == AccumulatorChange::Top)
        m.Accumulator[0] = static_cast<std::int32_t>(r.acc.high);
}

}  // namespace

void Machine::ExecuteOrder() {
    MachineState& m = state_;
    resumeAt_ = -1;
    // Decoded into locals first: the fields are written once and the order
    // itself works from registers.
    const std::int32_t address = m.SequenceControlTank & (kStoreSize - 1);
    const std::int32_t order = m.Store[address];
    const int function = FunctionCodeOf(order);
    const int n = AddressOf(order);
    m.OrderTank = order;
    m.OrderFunction = function;
    m.OperandAddress = n;
    m.OperandLong = LengthDigitOf(order);
    m.OrderAddress = address;
    // Addresses are ten bits: after the order at 1023 comes the one at 0.
    m.SequenceControlTank = (address + 1) & (kStoreSize - 1);
    m.Halted = false;

    const auto width = static_cast<OrderWidth>(LengthDigitOf(order));
    using enum FunctionCode;
    switch (static_cast<FunctionCode>(function)) {
        case I:
            if (!Input(width, n)) {
                // A failed read is an order obeyed, as the console counts
                // it, but adds no time.
                if (profile_) [[unlikely]]
                    profile_->Count(address, 0);
                return;
            }
            break;
        case O:
            ReadStore(m, width, n, m.Multiplicand);
            m.LastOutputCode = FunctionCodeOf(m.Multiplicand[0]);
            teleprinter_.PrintCode(m.LastOutputCode);
            break;
        case Z:
            host_.PlaySoundEffect(kSoundStopBell);
            host_.SetStopLamp(true);
            Stop(StopReason::StopOrder, true);
            break;
        case A: ObeySingle<A>(m, order); break;
        case S: ObeySingle<S>(m, order); break;
        case H: ObeySingle<H>(m, order); break;
        case V: ObeySingle<V>(m, order); break;
        case N: ObeySingle<N>(m, order); break;
        case C: ObeySingle<C>(m, order); break;
        case T: ObeySingle<T>(m, order); break;
        case U: ObeySingle<U>(m, order); break;
        case E: ObeySingle<E>(m, order); break;
        case G: ObeySingle<G>(m, order); break;
        case R: ObeySingle<R>(m, order); break;
        case L: ObeySingle<L>(m, order); break;
        case Y: ObeySingle<Y>(m, order); break;
        case X: ObeySingle<X>(m, order); break;
        case F: ObeySingle<F>(m, order); break;
        default:
            // The codes that name no order stop the machine.
            Stop(StopReason::NoOrder, false);
            break;
    }
    if (!armed_) [[unlikely]]
        RecordLoad(order);
    if (profile_) [[unlikely]]
        profile_->Count(address, OrderDuration(function));
    AccountOrderTime(function);
}

// The longest order that Obey obeys (V and N).
constexpr std::int32_t kLongestInternalOrder = 60;
static_assert(OrderDuration(FunctionCode::V) == kLongestInternalOrder &&
              OrderDuration(FunctionCode::N) == kLongestInternalOrder);

int Machine::RunOrders(int count) {
    if (profile_) return RunOrdersLoop<LoopMode::kProfiled>(count);
    return points_.Any() || !armed_ ? RunOrdersLoop<LoopMode::kChecked>(count) : RunOrdersLoop<LoopMode::kPlain>(count);
}

// kChecked: breakpoints and watches are looked at, one table look-up per
// order; without any set the loop is the same as if they did not exist.
// Until the stop points are armed, the look-up is in the arming table, so
// the loop arms them at the program's first order at no cost of its own,
// and a write into any cell past the initial orders meets the arming mark
// there and is mapped to the tape (the load map) on the watch's path.
//
// The orders are dispatched through a table of labels rather than a switch:
// each order's code jumps straight to the next order's, with no range test
// and no return to the top of a loop. It is a GCC and Clang extension.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
template <Machine::LoopMode kMode>
int Machine::RunOrdersLoop(int count) {
    constexpr bool kChecked = kMode != LoopMode::kPlain;
    constexpr bool kProfiled = kMode == LoopMode::kProfiled;
    MachineState& m = state_;
    // The sequence control and the clock live in registers through the
    // batch, with the accumulator; the decoded fields of the last order are
    // written back once. The sequence control stays within the store from
    // here on: jumps and the step to the next order both keep it there.
    std::int32_t next = m.SequenceControlTank & (kStoreSize - 1);
    std::int32_t time = m.SimTime;
    std::int32_t lastAddress = -1;  // -1: ExecuteOrder obeyed the last order and left its fields
    std::int32_t lastOrder = 0;
    OrderRegisters registers;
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
        &&other,  &&other,  &&other, &&obey_E, &&obey_R, &&obey_T, &&obey_Y, &&obey_U, &&other,  &&other,  &&other,
        &&other,  &&obey_S, &&other, &&other,  &&other,  &&other,  &&obey_F, &&other,  &&other,  &&other,  &&obey_H,
        &&obey_N, &&other,  &&other, &&obey_L, &&obey_X, &&obey_G, &&obey_A, &&other,  &&obey_C, &&obey_V,
    };
#define EDSAC_OBEY(letter, then)                                                            \
    obey_##letter : Obey<FunctionCode::letter>(m, registers, order, address, next);         \
    time += OrderDuration(FunctionCode::letter);                                            \
    if constexpr (kProfiled) profile_->Count(address, OrderDuration(FunctionCode::letter)); \
    goto then;

    // The flags of every address, and a breakpoint to pass over: the one the
    // machine stopped at last, whose order is the first to be obeyed now.
    const std::uint8_t* flags = armed_ ? points_.Table() : armingTable_.data();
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
            if (watched & (StopPoints::kWatch | kArm)) [[unlikely]] {
                if (!armed_) {
                    // Only the arming table holds kArm: the load wrote it.
                    // As for the orders that leave the batch's way, the
                    // state goes back to the machine around the call, so
                    // that nothing the loop holds need live across it.
                    lastAddress = address;
                    lastOrder = order;
                    writeBack();
                    RecordLoad(order);
                    registers.Load(m);
                    if (--i == 0) goto stretchDone;
                    goto dispatch;
                }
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
            if ((flags[address] & (StopPoints::kAnyBreak | kArm)) && address != passOver) [[unlikely]] {
                if (flags[address] & kArm) {
                    armed_ = true;
                    flags = points_.Table();
                }
                if (flags[address] & StopPoints::kAnyBreak) {
                    writeBack();
                    StopsBeforeOrder();
                    return count - (left + i);
                }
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
    ArmAtOrder(address);
    if (!armed_ || !BreakpointAt(address)) return false;
    StopAtPoint(StopReason::Breakpoint, {address, -1});
    return true;
}

bool Machine::StopsAfterOrder() {
    // A stopping order (a failed read among them) wrote nothing.
    if (state_.Halted || !armed_) return false;
    const int cell = WatchedCell(state_.OrderTank);
    if (cell < 0) return false;
    StopAtPoint(StopReason::Watch, {cell, state_.OrderAddress});
    return true;
}

namespace {

// The function codes of the orders that store a word from the registers (T,
// U, F), and with them the input order, which stores what it reads.
constexpr std::uint32_t kStoringOrders =
    1u << Code(FunctionCode::T) | 1u << Code(FunctionCode::U) | 1u << Code(FunctionCode::F);
constexpr std::uint32_t kWritingOrders = kStoringOrders | 1u << Code(FunctionCode::I);

constexpr bool IsOneOf(std::uint32_t codes, std::int32_t order) { return (codes >> FunctionCodeOf(order)) & 1; }

}  // namespace

// The watched cell an order writes (T, U, F and a successful I), or -1.
int Machine::WatchedCell(std::int32_t order) const {
    if (!IsOneOf(kWritingOrders, order)) return -1;
    const int n = AddressOf(order);
    if (!IsLongOrder(order)) return points_.Watch(n) ? n : -1;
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

void Machine::DisarmStopPoints() {
    armed_ = false;
    armFrom_ = kStoreSize;
    armingTable_.fill(0);
    ForgetLoad();
}

void Machine::ForgetLoad() {
    loadMap_.Clear();
    loadMap_.SetId(++loads_);
    for (int a : points_.LineBreakpoints()) points_.SetLineBreakpoint(a, false);
}

void Machine::RecordLoad(std::int32_t order) {
    if (!IsOneOf(kStoringOrders, order) || state_.Halted) return;
    const int n = AddressOf(order);
    const bool isLong = IsLongOrder(order);
    // The initial orders' own cells are their working, not the tape's; a
    // long pair that reaches into them (the last working cell and the one
    // past it) is working too.
    if ((isLong ? (n & ~1) : n) < armFrom_) return;
    const TapeSpan span = tape_.ReadSpan();
    if (!span.Valid() || span.first < 0) return;
    if (isLong) {
        MapCell(n & ~1, span);
        MapCell(n | 1, span);
    } else {
        MapCell(n, span);
    }
    tape_.TakeSpan();
}

void Machine::MapCell(int address, const TapeSpan& span) {
    loadMap_.Record(address, span, state_.Store[address]);
    points_.SetLineBreakpoint(address, LineHasBreakpoint(span));
}

bool Machine::LineHasBreakpoint(const TapeSpan& span) const {
    const std::uint64_t load = loadMap_.Id();
    for (const LineBinding& b : lineBreaks_)
        if ((b.load == load || b.load == kEveryLoad) && b.line.line == span.line && b.line.tape == span.tape)
            return true;
    return false;
}

void Machine::BindLineFlags() {
    for (int a = 0; a < kStoreSize; ++a) {
        const TapeSpan& span = loadMap_.At(a).span;
        points_.SetLineBreakpoint(a, span.Valid() && LineHasBreakpoint(span));
    }
}

void Machine::SetLineBindings(std::vector<LineBinding> bindings) {
    lineBreaks_ = std::move(bindings);
    BindLineFlags();
}

void Machine::SetLineBreakpoint(const TapeLine& line, bool on) {
    const LineBinding binding{kEveryLoad, line};
    const auto it = std::find(lineBreaks_.begin(), lineBreaks_.end(), binding);
    if (on == (it != lineBreaks_.end())) return;
    if (on)
        lineBreaks_.push_back(binding);
    else
        lineBreaks_.erase(it);
    for (int a : loadMap_.CellsOf(line)) points_.SetLineBreakpoint(a, on);
}

std::vector<TapeLine> Machine::LineBreakpoints() const {
    std::vector<TapeLine> lines;
    for (const LineBinding& b : lineBreaks_)
        if (b.load == loadMap_.Id() || b.load == kEveryLoad) lines.push_back(b.line);
    return lines;
}

void Machine::ClearLineBreakpoints() { SetLineBindings({}); }

MachineRunState Machine::RunState() const { return {lastStop_, lastHit_, resumeAt_, armed_, armFrom_}; }

void Machine::SetRunState(const MachineRunState& run, const LoadMap& map) {
    lastStop_ = run.lastStop;
    lastHit_ = run.lastHit;
    resumeAt_ = run.resumeAt;
    armed_ = run.armed;
    armFrom_ = run.armFrom;
    armingTable_.fill(0);
    if (!armed_)
        for (int a = armFrom_; a < kStoreSize; ++a) armingTable_[static_cast<std::size_t>(a)] = kArm;
    loadMap_ = map;
    BindLineFlags();
}

void Machine::ArmStopPointsFrom(int address) {
    if (armed_) return;
    armFrom_ = address;
    for (int a = address; a < kStoreSize; ++a) armingTable_[static_cast<std::size_t>(a)] = kArm;
}

bool Machine::Input(OrderWidth width, int address) {
    const TapeRead read = tape_.ReadTapeCode(state_.OrderAddress);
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
