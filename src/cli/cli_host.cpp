#include "cli/cli_host.h"

#include <ostream>

namespace edsac {

void CliHost::ShowError(std::string_view message) {
    err_ << message << '\n';
    err_.flush();
}

}  // namespace edsac
