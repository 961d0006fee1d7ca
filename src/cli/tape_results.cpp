/*
 * Produces the load map and the profile in two steps: Open notes which are wanted and prepares
 * their files, then Write makes each text and hands it to its target. Open must come first, since
 * Write relies on the tape names, format and targets it stored.
 */
#include "cli/tape_results.h"

#include "cli/load_map_report.h"
#include "cli/profile_report.h"
#include "cli/trace_buffer.h"
#include "core/edsac.h"

namespace edsac {

bool TapeResults::OpenTarget(const std::optional<std::string>& name, Target& target, std::string& error) {
    // Set before the early return, so that "-" leaves a target wanted but without a file, which
    // WriteTarget takes to mean standard error.
    target.wanted = name.has_value();
    if (!name || *name == "-") return true;
    target.file = std::make_unique<ResultFile>();
    return target.file->Open(*name, error);
}

bool TapeResults::WriteTarget(Target& target, const std::string& text, TraceBuffer& standardError, std::string& error) {
    if (target.file) return target.file->Commit(text, error);
    if (standardError.AddText(text)) return true;
    error = "cannot write standard error: " + standardError.FailureReason();
    return false;
}

bool TapeResults::Open(const RunOptions& o, std::string& error) {
    tapes_ = o.tapes;
    loadMapJson_ = o.loadMapFile && IsJsonName(*o.loadMapFile);
    // A failure on the load map stops here, so its error is not overwritten by the profile's.
    return OpenTarget(o.loadMapFile, loadMap_, error) && OpenTarget(o.profileFile, profile_, error);
}

bool TapeResults::Write(const Edsac& e, const Profile* profile, const LoadMap& runMap, TraceBuffer& standardError,
                        std::string& error) {
    const LoadMap& map = e.machine.Map();
    if (loadMap_.wanted) {
        const std::string text = loadMapJson_ ? LoadMapJson(map, e.state, tapes_) : LoadMapCsv(map, e.state, tapes_);
        if (!WriteTarget(loadMap_, text, standardError, error)) return false;
    }
    if (profile_.wanted && profile)
        return WriteTarget(profile_, ProfileCsv(*profile, runMap, tapes_), standardError, error);
    return true;
}

}  // namespace edsac
