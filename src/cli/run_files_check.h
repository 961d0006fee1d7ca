// The names on edsac-run's command line, checked before anything is read or
// written: no empty name, standard input named once at most, and no result
// that would be written over an input, over another result or over a
// standard stream that is a file. Whatever spells the two names (./,
// another folder, a symbolic or a hard link), the file is what counts.
#pragma once

#include <optional>
#include <string>

#include "cli/result_target.h"
#include "cli/run_options.h"

namespace edsac {

// The regular files behind the standard streams of the run, where they are
// files (a terminal or a pipe cannot be overwritten).
struct StandardFiles {
    std::optional<FilePlace> input, output, error;
};

// The process's own standard files; the tests' streams have none.
StandardFiles ProcessStandardFiles();

// False with a one-line error naming the option or both names.
bool CheckRunFiles(const RunOptions& o, const StandardFiles& standard, std::string& error);

}  // namespace edsac
