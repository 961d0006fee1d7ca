// The files edsac-run writes once the run has ended that tell the store by
// its tape lines: the load map (--load-map) and the profile (--profile),
// each to a file or, named "-", to standard error. Opened before the run as
// the other results are, so that a name that cannot be written costs no run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cli/result_file.h"
#include "cli/run_options.h"

namespace edsac {

struct Edsac;
class LoadMap;
class Profile;
class TraceBuffer;

class TapeResults {
public:
    // False with an error naming the file and the reason.
    bool Open(const RunOptions& o, std::string& error);
    // `profile`: the run's, when --profile asked for one, told by the lines
    // of `runMap`, the load map as the run ended: the profile is of the
    // whole run, though the machine may since have gone back (--back) to
    // before the load gave some of its cells. The load map written is the
    // machine's as it stands. False with an error naming the file (or
    // standard error) that could not be written.
    bool Write(const Edsac& e, const Profile* profile, const LoadMap& runMap, TraceBuffer& standardError,
               std::string& error);

private:
    // One result: a file, or standard error when `file` is empty.
    struct Target {
        bool wanted = false;
        std::unique_ptr<ResultFile> file;
    };
    static bool OpenTarget(const std::optional<std::string>& name, Target& target, std::string& error);
    static bool WriteTarget(Target& target, const std::string& text, TraceBuffer& standardError, std::string& error);

    std::vector<std::string> tapes_;
    Target loadMap_;
    bool loadMapJson_ = false;
    Target profile_;
};

}  // namespace edsac
