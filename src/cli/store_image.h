// A store image: lines "ADDRESS VALUE" (decimal; the value is a whole cell,
// sandwich digit included), "#" starting a comment, blank lines ignored, each
// address given at most once.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace edsac {

struct StoreImage {
    std::vector<std::pair<int, std::int32_t>> cells;  // in file order
    std::string error;                                // "FILE:LINE: what" when it failed
    bool ok() const { return error.empty(); }
};

StoreImage ParseStoreImage(const std::string& text, const std::string& fileName);

}  // namespace edsac
