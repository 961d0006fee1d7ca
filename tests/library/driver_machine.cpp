/*
 * Takes the emulated machine from a tape to its stop without a window. Start and Continue both end
 * in RunToStop, which does not fail on the spot but files what went wrong in problems_ under the
 * tape's number, so a caller has to look at Problems() after its runs.
 */
#include "driver_machine.h"

namespace edsac::library_test {

namespace {

constexpr std::uint64_t kOrderLimit = 50'000'000;

Settings Silent() {
    Settings settings = PreferenceDefaults();
    settings.Sound = false;
    return settings;
}

}  // namespace

DriverMachine::DriverMachine() : settings_(Silent()), machine_(settings_, host_) {
    ClearMachine(machine_.state, host_);
    machine_.console.SetOrderLimit(kOrderLimit);
}

void DriverMachine::Start(const std::string& tape) {
    ++tapes_;
    host_.SetProgram(static_cast<ProgramId>(tapes_), tape);
    machine_.console.Start();
    while (machine_.console.Loading()) machine_.console.LoaderTick();
    RunToStop("tape " + std::to_string(tapes_));
}

void DriverMachine::Continue() {
    machine_.console.Reset();
    RunToStop("tape " + std::to_string(tapes_) + " continued");
}

void DriverMachine::RunToStop(const std::string& what) {
    Console& console = machine_.console;
    while (machine_.state.Running && !console.OrderLimitReached()) console.RunBatch(200);
    if (console.OrderLimitReached()) problems_.push_back(what + ": order limit reached");
    for (const std::string& e : host_.errors) problems_.push_back(what + ": " + e);
    // Emptied once copied, or the next run on this machine would report the same messages again.
    host_.errors.clear();
    if (!machine_.state.Resumable) problems_.push_back(what + ": did not end on a stop order");
}

}  // namespace edsac::library_test
