/*
 * Reads the tapes in the order given, then the image if there is one, and stops at the first
 * failure.
 */
#include "cli/run_inputs.h"

#include "cli/input_file.h"

namespace edsac {

bool ReadRunInputs(const RunOptions& o, std::istream& standardInput, RunInputs& inputs, std::string& error) {
    for (const auto& path : o.tapes) {
        std::string text;
        if (!ReadInputFile(path, standardInput, text, error)) return false;
        inputs.tapes.push_back(std::move(text));
    }
    if (!o.image) return true;
    std::string text;
    if (!ReadInputFile(*o.image, standardInput, text, error)) return false;
    inputs.image = ParseStoreImage(text, *o.image == "-" ? "standard input" : *o.image);
    // Assigned whether or not the image parsed, so the return value alone tells success.
    error = inputs.image.error;
    return inputs.image.ok();
}

}  // namespace edsac
