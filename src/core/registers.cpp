#include "core/registers.h"

namespace edsac {

namespace {

// Each row stands at its own id's place, so a lookup by id is an index.
constexpr bool RowsInIdOrder() {
    for (std::size_t i = 0; i < kRegisterRows.size(); ++i)
        if (static_cast<std::size_t>(kRegisterRows[i].id) != i) return false;
    return true;
}
static_assert(RowsInIdOrder());

}  // namespace

std::string RegisterCapitals(const char* name) {
    std::string text = name;
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace edsac
