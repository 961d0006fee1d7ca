// Where the preferences file lives: in the user's configuration folder, as
// the XDG base directory rules place it, with the file earlier versions
// kept in the home folder taken over on the first start that finds it.
#pragma once

#include <string>

namespace edsac {

// xdgConfigHome (the variable's value, or null when unset) +
// "/OrvantData/Orvant_Prefs.ini"; homeDir + "/.config" stands for it when
// it is unset, empty or relative, as the rules say.
std::string ConfigPrefsPath(const std::string& homeDir, const char* xdgConfigHome);

// The file to read and write. When ConfigPrefsPath's file does not exist
// and the old one (PrefsPath, in the home folder) does, the old is copied
// there first and left in place, so the window places and recent files
// carry over and an older version still finds its own. If the copy cannot
// be made, the old file is the one used.
std::string FindPrefsFile(const std::string& homeDir, const char* xdgConfigHome);

}  // namespace edsac
