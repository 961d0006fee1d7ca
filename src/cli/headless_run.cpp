#include "cli/headless_run.h"

#include <filesystem>
#include <memory>
#include <fstream>
#include <ostream>
#include <sstream>

#include "cli/cli_host.h"
#include "cli/run_options.h"
#include "cli/state_json.h"
#include "cli/store_image.h"
#include "core/edsac.h"
#include "options/program_folders.h"
#include "peripherals/sound_effects.h"
#include "peripherals/sound_player.h"

namespace edsac {

namespace {

// The whole file, or an error message naming it.
bool ReadWholeFile(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": is a directory";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        error = path + ": read error";
        return false;
    }
    text = std::move(buffer).str();
    return true;
}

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

void TraceOrder(void* context, const MachineState& m) {
    auto& err = *static_cast<std::ostream*>(context);
    const int sct = m.SequenceControlTank;
    const std::int32_t word = m.Store[sct];
    err << sct << ' ' << kLiteralCodeTable[(word >> 12) & 31] << ' ' << ((word >> 1) & 1023) << ' '
        << ((word & 1) ? 'D' : 'F') << " acc " << m.Accumulator[0] << ' ' << m.Accumulator[1] << ' '
        << m.Accumulator[2] << ' ' << m.Accumulator[3] << " t " << m.SimTime << '\n';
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

}  // namespace

int HeadlessRun(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ParsedOptions parsed = ParseRunOptions(args);
    if (!parsed.options) {
        err << "edsac-run: " << parsed.error << '\n' << RunUsage();
        return kExitUsage;
    }
    const RunOptions& o = *parsed.options;
    if (o.help) {
        out << RunUsage();
        return 0;
    }

    std::vector<std::string> tapes;
    for (const auto& path : o.tapes) {
        std::string text;
        std::string error;
        if (!ReadWholeFile(path, text, error)) {
            err << "edsac-run: " << error << '\n';
            return kExitUsage;
        }
        tapes.push_back(std::move(text));
    }
    StoreImage image;
    if (o.image) {
        std::string text;
        std::string error;
        if (!ReadWholeFile(*o.image, text, error)) {
            err << "edsac-run: " << error << '\n';
            return kExitUsage;
        }
        image = ParseStoreImage(text, *o.image);
        if (!image.ok()) {
            err << "edsac-run: " << image.error << '\n';
            return kExitUsage;
        }
    }

    Settings settings = RunSettings(o);
    CliHost host(err, std::move(tapes));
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
        host.SetSoundPlayer([&sounds](int effect) { sounds->Play(effect); });
    }
    if (o.trace) e.console.SetOrderHook(&TraceOrder, &err);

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

    std::size_t dialled = 0;
    StopReason stop = StopReason::None;
    for (;;) {
        while (e.state.Running && !e.console.OrderLimitReached()) e.console.RunLoopTick();
        if (e.state.Running) {
            stop = StopReason::OrderLimit;
            break;
        }
        stop = e.machine.LastStop();
        if (stop == StopReason::EndOfTape && e.state.Resumable && host.NextTapeRemains()) {
            host.AdvanceTape();
            e.console.Reset();
            continue;
        }
        if (stop == StopReason::StopOrder && dialled < o.dial.size()) {
            e.console.Dial(o.dial[dialled++]);
            continue;
        }
        break;
    }

    out << e.teleprinter.OutputText();
    out.flush();

    if (o.stateFile) {
        const RunSummary summary{StopName(stop), e.console.OrdersObeyed(), e.tape.TapePosition(),
                                 e.tape.TapeLine()};
        std::ofstream file(*o.stateFile, std::ios::binary | std::ios::trunc);
        file << StateJson(e.state, summary);
        file.close();
        if (!file) {
            err << "edsac-run: " << *o.stateFile << ": cannot be written\n";
            return kExitUsage;
        }
    }
    return ExitStatus(stop);
}

}  // namespace edsac
