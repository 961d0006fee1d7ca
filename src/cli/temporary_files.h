// The temporary files edsac-run writes its results into before renaming
// them into place. A run cut short by a signal (SIGHUP, SIGINT, SIGPIPE,
// SIGTERM) removes them before it ends, and then ends by that same signal,
// so the shell and any program that started the run see it cut short. A
// signal the run was started with ignored stays ignored.
#pragma once

#include <string>

namespace edsac {

// Makes a file named `target` + ".XXXXXX" (the X's made unique), for its
// owner alone, and keeps its name for the signals; returns its descriptor,
// or -1 with errno set. `name` is the file made.
int MakeTemporaryFile(const std::string& target, std::string& name);

// Renames the temporary file `name` onto `target` and forgets it; false
// with errno set when the rename fails (the file is then still kept for
// the signals, and still there).
bool RenameTemporaryFile(const std::string& name, const std::string& target);

// Removes the temporary file `name` and forgets it.
void RemoveTemporaryFile(const std::string& name);

}  // namespace edsac
