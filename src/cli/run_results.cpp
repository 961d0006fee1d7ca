/*
 * Opens the outputs for the state and the listing, then fills them from the machine once it has
 * stopped. Open has to come before Write, because Write takes a null file pointer to mean that the
 * output was not asked for. Both give up at the first failure, so a state file that cannot be
 * committed leaves the listing unwritten.
 */
#include "cli/run_results.h"

#include "cli/exit_status.h"
#include "cli/state_json.h"
#include "cli/store_listing.h"
#include "cli/trace_buffer.h"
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
    initialOrders_ = o.initialOrders;
    if (o.stateFile && !(state_ = OpenFile(*o.stateFile, error))) return false;
    // Settled before a file is opened, so "-" never becomes a file name; listing_ then stays null
    // and Write goes by the flag.
    listingToStandardError_ = o.listingFile && *o.listingFile == "-";
    if (o.listingFile && !listingToStandardError_ && !(listing_ = OpenFile(*o.listingFile, error))) return false;
    return true;
}

bool RunResults::Write(const Edsac& e, StopReason stop, TraceBuffer& standardError, std::string& error) {
    if (state_ && !state_->Commit(FinalStateJson(e, stop), error)) return false;
    if (listing_ && !listing_->Commit(StoreListing(e.state, initialOrders_), error)) return false;
    if (listingToStandardError_ && !standardError.AddText(StoreListing(e.state, initialOrders_))) {
        error = "cannot write standard error: " + standardError.FailureReason();
        return false;
    }
    return true;
}

}  // namespace edsac
