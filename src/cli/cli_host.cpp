/*
 * Passes the host's error messages on to the message buffer.
 */
#include "cli/cli_host.h"

namespace edsac {

void CliHost::ShowError(std::string_view message) { err_.AddMessage(message); }

}  // namespace edsac
