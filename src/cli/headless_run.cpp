#include "cli/headless_run.h"

#include <iostream>
#include <memory>

#include "cli/cli_host.h"
#include "cli/input_file.h"
#include "cli/paper_writer.h"
#include "cli/run_options.h"
#include "cli/state_json.h"
#include "cli/state_file.h"
#include "cli/store_image.h"
#include "cli/trace_buffer.h"
#include "core/edsac.h"
#include "options/program_folders.h"
#include "peripherals/sound_effects.h"
#include "peripherals/sound_player.h"

namespace edsac {

namespace {

const char* StopName(StopReason reason) {
    switch (reason) {
        case StopReason::StopOrder: return "Z";
        case StopReason::NoOrder: return "no-order";
        case StopReason::EndOfTape: return "end-of-tape";
        case StopReason::IllegalCharacter: return "illegal-character";
        default: return "limit";
    }
}

int ExitStatus(StopReason reason) {
    switch (reason) {
        case StopReason::StopOrder: return kExitStopOrder;
        case StopReason::NoOrder: return kExitNoOrder;
        case StopReason::EndOfTape: return kExitEndOfTape;
        case StopReason::IllegalCharacter: return kExitIllegalCharacter;
        default: return kExitOrderLimit;
    }
}

void TraceOrder(void* context, const MachineState& m) { static_cast<TraceBuffer*>(context)->AddOrder(m); }

// Standard output could not be written: the run ends at once. A reader that
// went away ends it quietly.
int OutputFailed(const PaperWriter& paper, TraceBuffer& err) {
    if (!paper.ReaderGone()) err.AddMessage("edsac-run: cannot write standard output: " + paper.FailureReason());
    return kExitUsage;
}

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

void Load(Edsac& e, const StoreImage& image, int start, CliHost& host) {
    for (const auto& [address, value] : image.cells) e.state.Store[address] = value;
    ResetRegisters(e.state, host);
    e.state.SimTime = 0;
    e.state.Resumable = false;
    e.tape.SetTape(TapeFromText(host.CurrentProgramText()));
    e.tape.RewindTape();
    e.state.SequenceControlTank = start;
    e.state.Running = true;
    e.state.Halted = false;
}

// The tapes and the store image, or an error naming the file.
bool ReadInputs(const RunOptions& o, std::istream& in, std::vector<std::string>& tapes, StoreImage& image,
                std::string& error) {
    for (const auto& path : o.tapes) {
        std::string text;
        if (!ReadInputFile(path, in, text, error)) return false;
        tapes.push_back(std::move(text));
    }
    if (!o.image) return true;
    std::string text;
    if (!ReadInputFile(*o.image, in, text, error)) return false;
    image = ParseStoreImage(text, *o.image == "-" ? "standard input" : *o.image);
    error = image.error;
    return image.ok();
}

// Runs through the stops the tapes and the dial carry it past, writing the
// paper as it goes; stops early only when standard output fails.
StopReason RunToFinalStop(Edsac& e, CliHost& host, const RunOptions& o, PaperWriter& paper,
                          TraceBuffer& trace) {
    std::size_t dialled = 0;
    for (;;) {
        while (e.state.Running && !e.console.OrderLimitReached()) {
            e.console.RunLoopTick();
            if (!paper.WriteFinishedLines(e.teleprinter.Paper())) return StopReason::None;
        }
        trace.Flush();
        if (e.state.Running) return StopReason::OrderLimit;
        const StopReason stop = e.machine.LastStop();
        if (stop == StopReason::EndOfTape && e.state.Resumable && host.NextTapeRemains()) {
            host.AdvanceTape();
            e.console.Reset();
            continue;
        }
        if (stop == StopReason::StopOrder && dialled < o.dial.size()) {
            e.console.Dial(o.dial[dialled++]);
            continue;
        }
        return stop;
    }
}

}  // namespace

int HeadlessRun(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return HeadlessRun(args, std::cin, out, err);
}

int HeadlessRun(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    TraceBuffer messages(err);
    PaperWriter paper(out);
    const ParsedOptions parsed = ParseRunOptions(args);
    if (!parsed.options) {
        messages.AddMessage("edsac-run: " + parsed.error);
        err << RunUsage();
        return kExitUsage;
    }
    const RunOptions& o = *parsed.options;
    if (o.help) return paper.Write(RunUsage()) ? 0 : OutputFailed(paper, messages);

    std::vector<std::string> tapes;
    StoreImage image;
    std::string error;
    if (!ReadInputs(o, in, tapes, image, error)) {
        messages.AddMessage("edsac-run: " + error);
        return kExitUsage;
    }
    // An unwritable state file is found before the run, not after it.
    StateFile stateFile;
    if (o.stateFile && !stateFile.Open(*o.stateFile, error)) {
        messages.AddMessage("edsac-run: " + error);
        return kExitUsage;
    }

    Settings settings = RunSettings(o);
    CliHost host(messages, std::move(tapes));
    auto edsac = std::make_unique<Edsac>(settings, host);
    Edsac& e = *edsac;
    e.teleprinter.SetLiteralOutput(o.literal);
    e.console.SetOrderLimit(o.maxOrders);
    // The audio device is opened only when sounds are asked for.
    std::unique_ptr<SoundPlayer> player;
    std::unique_ptr<SoundEffects> sounds;
    if (o.sound) {
        player = std::make_unique<SoundPlayer>();
        sounds = std::make_unique<SoundEffects>(settings, FindProgramFolders().ResourcesDir + "/Sounds", *player);
        host.SetSoundPlayer([&sounds](SoundEffectId effect) { sounds->Play(effect); });
    }
    if (o.trace) e.console.SetOrderHook(&TraceOrder, &messages);

    // As the machine window's first showing leaves it.
    ClearMachine(e.state, host);
    e.state.SimTime = 0;
    e.console.ResetRealTimeBase();

    if (o.image) {
        Load(e, image, o.start, host);
    } else {
        e.console.Start();
        while (e.console.Loading()) {
            if (settings.RealTime) SystemWallClock().SleepMs(e.console.LoaderIntervalMs());
            e.console.LoaderTick();
        }
    }

    const StopReason stop = RunToFinalStop(e, host, o, paper, messages);
    if (!paper.WriteRest(e.teleprinter.Paper())) return OutputFailed(paper, messages);

    if (o.stateFile) {
        const RunSummary summary{StopName(stop), e.console.OrdersObeyed(), e.tape.TapePosition(),
                                 e.tape.TapeLine()};
        if (!stateFile.Commit(StateJson(e.state, summary), error)) {
            messages.AddMessage("edsac-run: " + error);
            return kExitUsage;
        }
    }
    return ExitStatus(stop);
}

}  // namespace edsac
