// A program source whose text Start copies onto the tape: one program,
// always the same text, for tests that run a tape without an editor.
#pragma once

#include <string>
#include <utility>

#include "desktop/program_source.h"

namespace edsac::test {

class TextProgram final : public ProgramSource {
public:
    explicit TextProgram(std::string text) : text_(std::move(text)) {}
    ProgramId CurrentProgram() override { return 1; }
    std::string CurrentProgramText() override { return text_; }

private:
    std::string text_;
};

}  // namespace edsac::test
