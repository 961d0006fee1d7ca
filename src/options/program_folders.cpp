#include "options/program_folders.h"

#include <filesystem>
#include <system_error>

namespace edsac {

ProgramFolders FoldersFor(std::string exeDir) {
    if (exeDir.empty() || exeDir.back() != '/') exeDir += '/';
    return ProgramFolders{exeDir, exeDir + "Resources", exeDir + "Edsac Tapes"};
}

ProgramFolders FindProgramFolders() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return FoldersFor(std::filesystem::current_path(ec).string());
    return FoldersFor(exe.parent_path().string());
}

}  // namespace edsac
