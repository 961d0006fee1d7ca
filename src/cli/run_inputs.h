// What edsac-run reads before the machine is switched on: the tapes and the
// store image, whole.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/run_options.h"
#include "cli/store_image.h"

namespace edsac {

struct RunInputs {
    std::vector<std::string> tapes;  // the texts, in the order given
    StoreImage image;                // empty without --image
};

// False, with an error naming the file, when an input cannot be read or the
// image is not one; a TAPE or image named "-" is read from `standardInput`.
bool ReadRunInputs(const RunOptions& o, std::istream& standardInput, RunInputs& inputs, std::string& error);

}  // namespace edsac
