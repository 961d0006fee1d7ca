/*
 * Writes replies to a stream shared with a buffered message writer, whose buffer is emptied first
 * so that earlier messages stay ahead of the reply.
 */
#include "debugger/debug_output.h"

#include <ostream>

#include "cli/trace_buffer.h"

namespace edsac {

void DebugOutput::Say(std::string_view text) {
    messages_.Flush();
    out_ << text;
    // Empty text still ends a line, and testing for it first keeps back() off an empty view.
    if (text.empty() || text.back() != '\n') out_ << '\n';
}

bool DebugOutput::Prompt(std::string_view text) {
    messages_.Flush();
    out_ << text;
    return Flush();
}

bool DebugOutput::Flush() {
    messages_.Flush();
    out_.flush();
    return !Failed();
}

bool DebugOutput::Failed() const { return !out_; }

}  // namespace edsac
