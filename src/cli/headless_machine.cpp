#include "cli/headless_machine.h"

#include "core/history.h"
#include "core/power_on.h"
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
    return s;
}

void TraceOrder(void* context, const MachineState& m) { static_cast<TraceBuffer*>(context)->AddOrder(m); }

}  // namespace

HeadlessMachine::HeadlessMachine(const RunOptions& o, RunInputs inputs, TraceBuffer& messages, WallClock& clock)
    : settings_(RunSettings(o)), clock_(clock), host_(messages, std::move(inputs.tapes)) {
    if (o.sound) SetUpSound(messages);
    edsac_ = std::make_unique<Edsac>(settings_, host_, clock_);
    Edsac& e = *edsac_;
    e.teleprinter.SetLiteralOutput(o.literal);
    e.console.SetOrderLimit(o.maxOrders);
    if (o.trace) e.console.SetOrderHook(&TraceOrder, &messages);
    PowerOn(e);
    if (o.history) {
        history_ = std::make_unique<History>(e);
        history_->Enable(true);
    }
    SetStopPoints(o);
    if (o.image)
        LoadImage(inputs.image, o.start);
    else
        LoadInitialOrders();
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
    StopPoints& points = edsac_->machine.Points();
    for (const int address : o.breakpoints) points.SetBreakpoint(address, true);
    for (const int address : o.watches) points.SetWatch(address, true);
}

void HeadlessMachine::LoadInitialOrders() {
    Edsac& e = *edsac_;
    e.console.Start();
    while (e.console.Loading()) {
        if (settings_.RealTime) clock_.SleepMs(e.console.LoaderIntervalMs());
        e.console.LoaderTick();
    }
}

// As if the initial orders had left the image in the store: the first tape
// is in the reader and the machine runs from `start`.
void HeadlessMachine::LoadImage(const StoreImage& image, int start) {
    Edsac& e = *edsac_;
    for (const auto& [address, value] : image.cells) e.state.Store[address] = value;
    e.tape.SetTape(TapeFromText(host_.CurrentProgramText()));
    e.tape.RewindTape();
    e.state.SequenceControlTank = start;
    e.state.Running = true;
    e.state.Halted = false;
    if (history_) history_->Changed(OutsideChange::StoreEdited);
}

}  // namespace edsac
