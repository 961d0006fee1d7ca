// The files edsac-run writes once the run has ended: the machine's state
// (--state) and the store's listing (--listing, "-" for standard error).
#pragma once

#include <memory>
#include <string>

#include "cli/result_file.h"
#include "cli/run_options.h"
#include "core/machine.h"

namespace edsac {

struct Edsac;
class TraceBuffer;

class RunResults {
public:
    // Makes each file's temporary before the run, so that a path that cannot
    // be written is found before the machine has done any work; false with
    // an error naming the file and the reason.
    bool Open(const RunOptions& o, std::string& error);
    // Writes each file from the machine as the run left it; false with an
    // error naming the file (or standard error, for the listing there) that
    // could not be written.
    bool Write(const Edsac& e, StopReason stop, TraceBuffer& standardError, std::string& error);

private:
    std::unique_ptr<ResultFile> state_;
    std::unique_ptr<ResultFile> listing_;
    bool listingToStandardError_ = false;
    int initialOrders_ = 2;
};

}  // namespace edsac
