#include "cli/run_results.h"

#include "cli/exit_status.h"
#include "cli/state_json.h"
#include "core/edsac.h"

namespace edsac {

namespace {

std::unique_ptr<ResultFile> OpenFile(const std::string& path, std::string& error) {
    auto file = std::make_unique<ResultFile>();
    if (!file->Open(path, error)) return nullptr;
    return file;
}

std::string FinalStateJson(const Edsac& e, StopReason stop) {
    RunSummary summary{StopName(stop), e.console.OrdersObeyed(), e.tape.TapePosition(), e.tape.TapeLine()};
    if (stop == StopReason::Breakpoint || stop == StopReason::Watch) summary.stopPoint = e.machine.LastHit();
    return StateJson(e.state, summary);
}

}  // namespace

bool RunResults::Open(const RunOptions& o, std::string& error) {
    if (o.stateFile && !(state_ = OpenFile(*o.stateFile, error))) return false;
    return true;
}

bool RunResults::Write(const Edsac& e, StopReason stop, std::string& error) {
    return !state_ || state_->Commit(FinalStateJson(e, stop), error);
}

}  // namespace edsac
