#include "core/console.h"

#include <string>
#include <string_view>

#include "core/initial_orders.h"
#include "core/real_time_base.h"
#include "options/user_options.h"
#include "peripherals/tape_reader.h"

namespace edsac {

namespace {
constexpr int kBatch = 200;
constexpr int kRealTimeBatch = 50;
// At full speed: orders between looks at the wall clock, and the time one
// tick may take. A batch is well under a millisecond.
constexpr int kFullSpeedBatch = 10'000;
constexpr std::int64_t kFullSpeedTickMs = 15;
constexpr int kOutputOrder = Code(FunctionCode::O);
constexpr int kRealTimeLoaderIntervalMs = 100;
constexpr int kFastLoaderIntervalMs = 1;

// Why a command is refused in the state the machine is in: a load or a run
// in progress first, since a stop that cannot be continued matters only
// once the machine has stopped.
std::string RefusalReason(std::string_view command, bool loading, const MachineState& state, StopReason lastStop) {
    std::string_view why;
    if (loading)
        why = "not while the initial orders are loading";
    else if (state.Running)
        why = "the machine is running; press Stop first";
    else if (lastStop == StopReason::None)
        why = "there is no stopped run to go on with; press Start";
    else if (lastStop == StopReason::NoOrder)
        why = "the machine cannot go on after a letter that names no order; press Start";
    else if (lastStop == StopReason::IllegalCharacter)
        why = "the machine cannot go on after an illegal character on the tape; press Start";
    else
        why = "the machine cannot go on from this stop; press Start";
    std::string reason(command);
    reason += ": ";
    reason += why;
    return reason;
}

}  // namespace

void Console::Refuse(const char* command) {
    host_.PlaySoundEffect(kSoundRefusal);
    host_.CommandRefused(RefusalReason(command, loading_, state_, machine_.LastStop()));
}

void Console::LoadCurrentProgram() {
    tape_.SetTape(TapeFromText(host_.CurrentProgramText()));
    loadedEditor_ = host_.CurrentProgram();
    tape_.SetTapeId(loadedEditor_);
    tape_.RewindTape();
}

void Console::Start() {
    if (!host_.ProgramPresent()) {
        host_.PlaySoundEffect(kSoundRefusal);
        host_.ShowError("Please load a program ");
        return;
    }
    if (state_.Running) {
        Refuse("Start");
        return;
    }
    Told(ConsoleCommand::Start);
    host_.SetStopLamp(false);
    ResetRealTimeBase();
    machine_.ForgetResumePoint();
    machine_.DisarmStopPoints();
    LoadCurrentProgram();
    ResetRegisters(state_, host_);
    host_.SelectLongTankFromSelector();
    loadIndex_ = 0;
    loading_ = true;
    host_.SetLoaderTimer(true, loaderIntervalMs_);
}

void Console::Clear() {
    if (state_.Running || loading_) {
        Refuse("Clear");
        return;
    }
    host_.SetStopLamp(false);
    machine_.ForgetLoad();
    ClearStore(state_, host_);
    host_.RefreshLongTank();
    ResetRegisters(state_, host_);
    host_.RefreshShortTanks();
    Told(ConsoleCommand::Clear);
}

void Console::SingleEP() {
    if (state_.Running || loading_) {
        Refuse("Single E.P.");
        return;
    }
    host_.SetStopLamp(false);
    machine_.ArmAtOrder(state_.SequenceControlTank & (kStoreSize - 1));
    ObeyOrder();
    host_.RefreshLongTank();
    if (settings_.ShortTanks) host_.RefreshShortTanks();
    Told(ConsoleCommand::SingleEP);
}

void Console::Stop() {
    if (state_.Running) {
        host_.SetStopLamp(false);
        host_.PlaySoundEffect(kSoundStopBell);
        state_.Running = false;
        state_.Halted = true;
        state_.Resumable = true;
        machine_.SetLastStop(StopReason::StopButton);
        Told(ConsoleCommand::Stop);
    }
    if (loading_) Refuse("Stop");
}

void Console::Reset() {
    if (state_.Running || !state_.Resumable || loading_) {
        Refuse("Reset");
        return;
    }
    host_.SetStopLamp(false);
    machine_.PassOverNextOrder();
    state_.Running = true;
    state_.Halted = false;
    const ProgramId current = host_.CurrentProgram();
    if (current != 0 && current != loadedEditor_) LoadCurrentProgram();
    Told(ConsoleCommand::Reset);
}

void Console::Dial(int n) {
    if (state_.Running || !state_.Resumable || loading_) {
        Refuse("Dial");
        return;
    }
    // The dialled number lands in the address field of the top short word.
    state_.Accumulator[0] = (state_.Accumulator[0] + 2 * n) & kMask17;
    host_.PlaySoundEffect(kSoundDial);
    machine_.PassOverNextOrder();
    state_.Running = true;
    state_.Halted = false;
    host_.SetStopLamp(false);
    Told(ConsoleCommand::Dial);
}

void Console::LoaderTick() {
    if (!loading_) return;
    const int table = InitialOrdersTable(settings_.InitialOrders);
    // The setting may change mid-load: the tick reads it afresh, and a load
    // never places anything past the end of the table now selected.
    if (loadIndex_ < InitialOrdersLength(table)) {
        state_.Store[loadIndex_] = InitialOrderWord(table, loadIndex_);
        ++loadIndex_;
    }
    host_.RefreshLongTank();
    loaderIntervalMs_ = settings_.RealTime ? kRealTimeLoaderIntervalMs : kFastLoaderIntervalMs;
    if (InitialOrderWord(table, loadIndex_) == kEndMark) {
        StopLoader();
        // The cells the load placed are the initial orders' own, whichever
        // table placed them.
        machine_.ArmStopPointsFrom(loadIndex_);
        state_.SequenceControlTank = 0;
        state_.Running = true;
        state_.Halted = false;
    } else {
        host_.SetLoaderTimer(true, loaderIntervalMs_);
    }
    state_.SimTime += 1000;
    host_.RefreshClock();
    if (!loading_) Told(ConsoleCommand::LoadDone);
}

void Console::StopLoader() {
    loading_ = false;
    host_.SetLoaderTimer(false, loaderIntervalMs_);
}

void Console::ObeyOrder() {
    if (hook_) hook_(hookContext_, state_);
    ++ordersObeyed_;
    machine_.ExecuteOrder();
}

int Console::RunBatch(int batchSize) {
    if (!state_.Running) return 0;
    if (hook_ || runHost_.NeedsOrderNotices()) return RunWatchedBatch(batchSize);
    return RunUnwatchedBatch(batchSize);
}

int Console::CutShort(int obeyed) {
    if (!PassNotice()) machine_.SetLastStop(StopReason::OrderLimit);
    return obeyed;
}

bool Console::PassNotice() {
    if (ordersObeyed_ >= orderLimit_) return false;
    noticeAt_ = std::numeric_limits<std::uint64_t>::max();
    Bound();
    if (watcher_) watcher_->OrdersReached(ordersObeyed_);
    return true;
}

int Console::RunWatchedBatch(int batchSize) {
    int obeyed = 0;
    const bool shortTanks = settings_.ShortTanks;
    // Unarmed stop points are looked at too, for the order that arms them.
    const bool checked = machine_.Points().Any() || !machine_.StopPointsArmed();
    while (obeyed < batchSize) {
        if (ordersObeyed_ >= bound_ && !PassNotice()) {
            machine_.SetLastStop(StopReason::OrderLimit);
            break;
        }
        if (checked && machine_.StopsBeforeOrder()) break;
        ObeyOrder();
        ++obeyed;
        if (checked) machine_.StopsAfterOrder();
        runHost_.RefreshLongTank();
        if (shortTanks) runHost_.RefreshShortTanks();
        if (state_.OrderFunction == kOutputOrder || state_.Halted) break;
    }
    return obeyed;
}

// The same batch with the order limit folded into its size: the watched
// loop meets the limit only when it comes round for another order, so the
// stop reason is set only when the limit, not the batch, cut the run short.
int Console::RunUnwatchedBatch(int batchSize) {
    if (batchSize <= 0) return 0;
    if (ordersObeyed_ >= bound_ && !PassNotice()) {
        machine_.SetLastStop(StopReason::OrderLimit);
        return 0;
    }
    const std::uint64_t room = bound_ - ordersObeyed_;
    const int allowed = room < static_cast<std::uint64_t>(batchSize) ? static_cast<int>(room) : batchSize;
    const int obeyed = machine_.RunOrders(allowed);
    ordersObeyed_ += static_cast<std::uint64_t>(obeyed);
    const bool endedEarly = state_.OrderFunction == kOutputOrder || state_.Halted;
    if (obeyed == allowed && allowed < batchSize && !endedEarly) return CutShort(obeyed);
    return obeyed;
}

void Console::RunFullSpeed() {
    const std::int64_t start = realTimeBase_.NowMs();
    while (state_.Running) {
        const int obeyed = hook_ ? RunWatchedBatch(kFullSpeedBatch) : RunUnwatchedBatch(kFullSpeedBatch);
        if (obeyed == 0) break;  // the order limit
        const std::int64_t elapsed = realTimeBase_.NowMs() - start;
        if (elapsed < 0 || elapsed >= kFullSpeedTickMs) break;  // < 0: past midnight
    }
    runHost_.RefreshLongTank();
    if (settings_.ShortTanks) runHost_.RefreshShortTanks();
}

void Console::RunLoopTick() {
    const bool realTime = settings_.RealTime;
    if (settings_.FullSpeed && !realTime)
        RunFullSpeed();
    else
        RunBatch(realTime ? kRealTimeBatch : kBatch);
    if (realTime) realTimeBase_.WaitUntilCaughtUp(state_.SimTime);
    runHost_.RefreshClock();
    runHost_.RepaintMachinePicture();
}

void Console::ZeroizeClock() {
    machine_.ZeroizeClock();
    Told(ConsoleCommand::ZeroizeClock);
}

void Console::ResetRealTimeBase() { realTimeBase_.Reset(state_.SimTime); }

void Console::SetRealTime(bool on) {
    options_.Set(&Settings::RealTime, on);
    ResetRealTimeBase();
}

}  // namespace edsac
