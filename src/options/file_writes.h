// What every file this program writes whole needs from the system: all of
// a text written to a descriptor, and the mode a new file gets. The
// preferences file and edsac-run's result files both save through a
// temporary file renamed over the old one.
#pragma once

#include <sys/types.h>

#include <string_view>

namespace edsac {

// Writes all of `text`, going on after an interrupted write; false when a
// write failed (errno tells why).
bool WriteAll(int fd, std::string_view text);

// An ordinary new file's mode under the user's umask (mkstemp makes its
// file for the owner alone).
mode_t NewFileMode();

}  // namespace edsac
