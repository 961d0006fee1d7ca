// A debugging session with what a front end gives it, and no front end:
// tapes held as texts (the editor windows' stand-ins, each its program),
// the session's notices and stops written down as they come, and the run
// driven tick by tick as the desktop's timers would.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/edsac.h"
#include "host/host.h"
#include "options/user_options.h"
#include "session/debug_session.h"

namespace edsac::test {

// The tapes: program n's text and name; the current program is Start's.
class Tapes final : public QuietHost, public TapeBook {
public:
    bool ProgramPresent() override { return current != 0; }
    ProgramId CurrentProgram() override { return current; }
    std::string CurrentProgramText() override { return texts[current]; }
    std::string TapeText(ProgramId program) override { return texts[program]; }
    std::string TapeName(ProgramId program) override { return names[program]; }

    std::map<ProgramId, std::string> texts;
    std::map<ProgramId, std::string> names;
    ProgramId current = 0;
};

class Recorder final : public SessionListener {
public:
    void StopAnnounced(const std::string& sentence, bool atStopPoint) override {
        stops.push_back(sentence);
        (void)atStopPoint;
    }
    void Told(const std::string& notice) override { notices.push_back(notice); }
    std::string LastStop() const { return stops.empty() ? std::string() : stops.back(); }
    std::string LastNotice() const { return notices.empty() ? std::string() : notices.back(); }

    std::vector<std::string> stops;
    std::vector<std::string> notices;
};

// The tape with `line` put in before line `before` (from 0), as the
// editor would hold it after the user typed it there.
inline std::string Inserted(const std::string& tape, int before, const std::string& line) {
    std::size_t at = 0;
    for (int n = 0; n < before; ++n) at = tape.find('\n', at) + 1;
    return tape.substr(0, at) + line + "\n" + tape.substr(at);
}

struct SessionRig {
    explicit SessionRig(const std::string& tape, std::uint64_t snapshotInterval = 37)
        : settings(PreferenceDefaults()), session(settings, tapes) {
        settings.Set(&Settings::RealTime, false);
        settings.Set(&Settings::FullSpeed, false);
        settings.Set(&Settings::Sound, false);
        tapes.texts[1] = tape;
        tapes.names[1] = "tape";
        tapes.current = 1;
        session.SetTapes(&tapes);
        session.SetListener(&heard);
        session.PowerOn();
        // Snapshots a few dozen orders apart: every move restores one and
        // replays from it, as in a long run.
        session.Past().SetSnapshotInterval(snapshotInterval);
    }
    ~SessionRig() { session.SetListener(nullptr); }

    Edsac& M() { return session.Machine(); }
    void Load() {
        session.Start();
        startedAt = session.Position();
        for (int i = 0; i < 100000 && session.Loading(); ++i) session.LoaderTick();
    }
    void RunUntilStopped() {
        for (int tick = 0; tick < 100000 && M().state.Running; ++tick) session.RunLoopTick();
    }
    void StartAndRun() {
        Load();
        RunUntilStopped();
    }
    void Reset() {
        session.Reset();
        RunUntilStopped();
    }
    std::uint64_t Now() const { return session.Position(); }
    int Next() const { return session.Machine().state.SequenceControlTank & (kStoreSize - 1); }

    // Orders since the last Start.
    std::uint64_t SinceStart() const { return session.Position() - startedAt; }

    std::uint64_t startedAt = 0;
    UserOptions settings;
    Tapes tapes;
    Recorder heard;
    DebugSession session;
};

}  // namespace edsac::test
