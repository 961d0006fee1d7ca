/*
 * Builds the preferences path from the home and configuration folders, and seeds that file from
 * the old one only while it does not exist.
 */
#include "options/prefs_location.h"

#include <filesystem>
#include <system_error>

#include "options/preferences.h"

namespace edsac {

std::string ConfigPrefsPath(const std::string& homeDir, const char* xdgConfigHome) {
    // An empty value fails this test too, its first character being the terminating null.
    const std::string configHome =
        xdgConfigHome != nullptr && xdgConfigHome[0] == '/' ? std::string(xdgConfigHome) : homeDir + "/.config";
    return configHome + "/OrvantData/Orvant_Prefs.ini";
}

std::string FindPrefsFile(const std::string& homeDir, const char* xdgConfigHome) {
    namespace fs = std::filesystem;
    const std::string path = ConfigPrefsPath(homeDir, xdgConfigHome);
    const std::string old = PrefsPath(homeDir);
    std::error_code ec;
    if (fs::exists(path, ec) || !fs::is_regular_file(old, ec)) return path;
    fs::create_directories(fs::path(path).parent_path(), ec);
    // Skipped when the folder could not be made, so ec still holds that failure and old is
    // returned.
    if (!ec) fs::copy_file(old, path, ec);
    return ec ? old : path;
}

}  // namespace edsac
