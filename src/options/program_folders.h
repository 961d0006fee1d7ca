// The folders the program finds its files in, fixed once at start-up from
// the location of the program's own file.
#pragma once

#include <string>

namespace edsac {

struct ProgramFolders {
    std::string ExeDir;        // ends with '/'
    std::string ResourcesDir;  // ExeDir + "Resources"
    std::string TapesDir;      // ExeDir + "Edsac Tapes"
};

// Folders relative to the given executable folder (a trailing '/' is added
// when missing).
ProgramFolders FoldersFor(std::string exeDir);

// Folders relative to the running program's own file (/proc/self/exe).
ProgramFolders FindProgramFolders();

}  // namespace edsac
