// The command line of edsac-run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "peripherals/tape_span.h"

namespace edsac {

struct RunOptions {
    int initialOrders = 2;
    bool ignoreCase = false;
    bool literal = false;
    std::optional<std::string> image;
    int start = 0;
    std::uint64_t maxOrders = 100'000'000;
    std::vector<int> dial;
    std::optional<std::string> stateFile;
    std::optional<std::string> listingFile;  // "-": standard error
    std::vector<int> breakpoints;
    std::vector<int> watches;
    std::optional<std::string> loadMapFile;    // "-": standard error; JSON when it ends in ".json"
    std::optional<std::string> profileFile;    // "-": standard error
    std::vector<std::string> lineBreakValues;  // each --break-line as given
    std::vector<TapeLine> lineBreakpoints;     // what they name (cli/line_breakpoint_option.h)
    bool trace = false;
    bool history = false;               // --history; --back and --last-writer go with it
    std::optional<std::uint64_t> back;  // orders to go back after the run
    std::vector<int> lastWriters;       // cells whose last writer is told
    bool realTime = false;
    bool sound = false;
    bool debug = false;  // --debug: the command-line debugger (cli/debug_command_line.h)
    bool help = false;
    bool version = false;
    std::vector<std::string> tapes;
};

struct ParsedOptions {
    std::optional<RunOptions> options;  // empty on a usage error
    std::string error;
};

ParsedOptions ParseRunOptions(const std::vector<std::string>& args);
const char* RunUsage();

}  // namespace edsac
