// Until the editor windows exist, the desktop program's current program is
// one tape file named on its command line, read once at start-up.
#pragma once

#include <QString>

#include "machine_window/program_source.h"

namespace edsac {

class TapeFileProgram final : public ProgramSource {
public:
    // Reads the file; on failure, Error() says why and there is no program.
    explicit TapeFileProgram(const QString& path);

    ProgramId CurrentProgram() override { return loaded_ ? 1 : 0; }
    std::string CurrentProgramText() override { return text_; }

    bool Loaded() const { return loaded_; }
    // The name the machine window announces: the file name without extension.
    QString Caption() const { return caption_; }
    QString Error() const { return error_; }

private:
    bool loaded_ = false;
    std::string text_;
    QString caption_;
    QString error_;
};

}  // namespace edsac
