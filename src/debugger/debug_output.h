// The debugger's standard output: its replies, a line at a time, after the
// machine's messages (and --trace lines) made before them, so that what is
// printed reads in the order it happened.
#pragma once

#include <iosfwd>
#include <string_view>

namespace edsac {

class TraceBuffer;

class DebugOutput {
public:
    // `messages` writes to `out` as well, buffered: it is flushed before
    // every reply.
    DebugOutput(std::ostream& out, TraceBuffer& messages) : out_(out), messages_(messages) {}

    // `text`, with a line end after it when it has none.
    void Say(std::string_view text);
    // `text` as it is, at once (the prompt).
    bool Prompt(std::string_view text);
    // Everything so far on its way; false once a write has failed.
    bool Flush();
    bool Failed() const;

private:
    std::ostream& out_;
    TraceBuffer& messages_;
};

}  // namespace edsac
