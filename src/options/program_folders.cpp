/*
 * Works out where the program's data lies from the folder of its own executable. The link
 * /proc/self/exe gives that folder, with the current folder standing in when the link cannot be
 * read.
 */
#include "options/program_folders.h"

#include <filesystem>
#include <system_error>

namespace edsac {

ProgramFolders FoldersFor(std::string exeDir) {
    if (exeDir.empty() || exeDir.back() != '/') exeDir += '/';
    return ProgramFolders{exeDir, exeDir + "Resources", exeDir + "Edsac Tapes"};
}

ProgramFolders FoldersForInstalled(std::string exeDir) {
    ProgramFolders beside = FoldersFor(exeDir);
    std::error_code ec;
    if (std::filesystem::is_directory(beside.ResourcesDir, ec)) return beside;
    // ExeDir ends with '/', so the first parent_path only drops the slash: "/usr/bin/" becomes
    // "/usr/bin", then "/usr", giving "/usr/share/edsac".
    const std::filesystem::path shared =
        std::filesystem::path(beside.ExeDir).parent_path().parent_path() / "share" / "edsac";
    if (!std::filesystem::is_directory(shared / "Resources", ec)) return beside;
    beside.ResourcesDir = (shared / "Resources").string();
    beside.TapesDir = (shared / "Edsac Tapes").string();
    return beside;
}

ProgramFolders FindProgramFolders() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return FoldersForInstalled(std::filesystem::current_path(ec).string());
    return FoldersForInstalled(exe.parent_path().string());
}

}  // namespace edsac
