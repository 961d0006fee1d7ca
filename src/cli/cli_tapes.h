// edsac-run's tapes as a debugging session asks about them: the texts
// read from the files (the debugger's copy of the first, as it edits it)
// and the names given on the command line. The headless host numbers them
// from 1, in the order given.
#pragma once

#include <string>
#include <vector>

#include "session/tape_book.h"

namespace edsac {

class CliTapes final : public TapeBook {
public:
    CliTapes(std::vector<std::string> texts, std::vector<std::string> names)
        : texts_(std::move(texts)), names_(std::move(names)) {}

    std::string TapeText(ProgramId program) override {
        return program >= 1 && program <= texts_.size() ? texts_[program - 1] : std::string();
    }
    std::string TapeName(ProgramId program) override {
        return program >= 1 && program <= names_.size() ? names_[program - 1] : std::string();
    }
    // The debugger's edits change its copy.
    void SetText(ProgramId program, std::string text) {
        if (program >= 1 && program <= texts_.size()) texts_[program - 1] = std::move(text);
    }

private:
    std::vector<std::string> texts_;
    std::vector<std::string> names_;
};

}  // namespace edsac
