#include "cli/headless_machine.h"

#include "options/program_folders.h"
#include "sound/sound_effects.h"
#include "sound/sound_player.h"

namespace edsac {

namespace {

Settings RunSettings(const RunOptions& o) {
    Settings s;  // the record's own initial values, not the desktop's preferences
    s.InitialOrders = o.initialOrders;
    s.IgnoreCase = o.ignoreCase;
    s.RealTime = o.realTime;
    s.Sound = o.sound;
    s.Teleprinter = o.sound;
    s.StopBell = o.sound;
    s.ShortTanks = false;
    s.Profile = o.profileFile.has_value();
    return s;
}

void TraceOrder(void* context, const MachineState& m) { static_cast<TraceBuffer*>(context)->AddOrder(m); }

// The session's notices (a breakpoint moved to the next line that loads a
// word, say) are messages like the machine's own.
class Notices final : public SessionListener {
public:
    explicit Notices(TraceBuffer& messages) : messages_(messages) {}
    void Told(const std::string& notice) override { messages_.AddMessage("edsac-run: " + notice); }

private:
    TraceBuffer& messages_;
};

}  // namespace

HeadlessMachine::HeadlessMachine(const RunOptions& o, RunInputs inputs, TraceBuffer& messages, WallClock& clock,
                                 MachineUse use)
    : options_(RunSettings(o)), clock_(clock), host_(messages, inputs.tapes), tapes_(inputs.tapes, o.tapes),
      image_(std::move(inputs.image)), start_(o.start), fromImage_(o.image.has_value()) {
    if (o.sound) SetUpSound(messages);
    session_ = std::make_unique<DebugSession>(options_, host_, clock_);
    DebugSession& session = *session_;
    // One set of stop points serves every tape the run reads.
    session.SetStopPointsPerProgram(false);
    session.SetTapes(&tapes_);
    Edsac& e = session.Machine();
    e.teleprinter.SetLiteralOutput(o.literal);
    e.console.SetOrderLimit(o.maxOrders);
    if (o.trace) e.console.SetOrderHook(&TraceOrder, &messages);
    session.PowerOn(o.history || use == MachineUse::kDebugger);
    {
        Notices notices(messages);
        session.SetListener(&notices);
        SetStopPoints(o);
        session.SetListener(nullptr);
    }
    // Counted only when asked for: without a profile the run loop counts
    // nothing.
    profiling_ = o.profileFile.has_value();
    if (profiling_) session.SetProfiling(true);
    if (use == MachineUse::kBatch) Load();
}

HeadlessMachine::~HeadlessMachine() = default;

// The audio device is opened only when sounds are asked for, and at once: a
// machine without one runs silent after a line saying why, instead of the
// audio library's own complaints at the first sound.
void HeadlessMachine::SetUpSound(TraceBuffer& messages) {
    player_ = std::make_unique<SoundPlayer>();
    if (!player_->Open()) {
        messages.AddMessage("edsac-run: no sound: " + player_->FailureReason());
        player_.reset();
        return;
    }
    sounds_ = std::make_unique<SoundEffects>(settings_, FindProgramFolders().ResourcesDir + "/Sounds", *player_);
    host_.SetSoundPlayer([this](SoundEffectId effect) { sounds_->Play(effect); });
}

void HeadlessMachine::SetStopPoints(const RunOptions& o) {
    DebugSession& session = *session_;
    for (const int address : o.breakpoints) session.SetStopPoint(address, UserStopPoints::kBreakpoint, true);
    for (const int address : o.watches) session.SetStopPoint(address, UserStopPoints::kWatch, true);
    for (const TapeLine& line : o.lineBreakpoints) session.SetLineBreakpoint(line.tape, line.line, true);
}

void HeadlessMachine::Load() {
    host_.FirstTape();
    if (fromImage_)
        LoadImage(image_, start_);
    else
        LoadInitialOrders();
}

void HeadlessMachine::LoadInitialOrders() {
    DebugSession& session = *session_;
    session.Start();
    while (session.Loading()) {
        if (settings_.RealTime) clock_.SleepMs(session.Machine().console.LoaderIntervalMs());
        session.LoaderTick();
    }
}

// As if the initial orders had left the image in the store: the first tape
// is in the reader and the machine runs from `start`.
void HeadlessMachine::LoadImage(const StoreImage& image, int start) {
    Edsac& e = session_->Machine();
    for (const auto& [address, value] : image.cells) e.state.Store[address] = value;
    e.tape.SetTape(TapeFromText(host_.CurrentProgramText()));
    e.tape.RewindTape();
    e.state.SequenceControlTank = start;
    e.state.Running = true;
    e.state.Halted = false;
    session_->StoreEdited();
}

}  // namespace edsac
