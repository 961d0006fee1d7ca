// The folders the program finds its files in, fixed once at start-up from
// the location of the program's own file.
#pragma once

#include <string>

namespace edsac {

struct ProgramFolders {
    std::string ExeDir;        // ends with '/'
    std::string ResourcesDir;  // ExeDir + "Resources", or the shared data folder's
    std::string TapesDir;      // ExeDir + "Edsac Tapes", or the shared data folder's
};

// Folders relative to the given executable folder (a trailing '/' is added
// when missing).
ProgramFolders FoldersFor(std::string exeDir);

// Folders relative to the running program's own file (/proc/self/exe):
// beside it, as in the build and in a folder installed as a whole; or, when
// nothing is beside it, in PREFIX/share/edsac for a program in PREFIX/bin,
// where a system-wide installation puts them.
ProgramFolders FindProgramFolders();
// The same choice for a given executable folder.
ProgramFolders FoldersForInstalled(std::string exeDir);

}  // namespace edsac
