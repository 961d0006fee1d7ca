/*
 * Gathers trace text in one string and passes it to the stream in blocks. Trace lines wait until
 * the block is full; messages and listings flush at once, taking the waiting lines out ahead of
 * them. Once the stream has failed, later text is dropped and the saved errno gives the reason.
 */
#include "cli/trace_buffer.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#include "core/machine_state.h"
#include "core/word_text.h"

namespace edsac {

namespace {

template <typename T>
void Append(std::string& text, T number) {
    text += std::to_string(number);
}

}  // namespace

void TraceBuffer::AddOrder(const MachineState& m) {
    const int sct = m.SequenceControlTank;
    Append(text_, sct);
    text_ += ' ';
    text_ += OrderText(m.Store[sct], initialOrders_);
    text_ += " acc ";
    for (int i = 0; i < 4; ++i) {
        Append(text_, m.Accumulator[i]);
        text_ += ' ';
    }
    text_ += "t ";
    Append(text_, m.SimTime);
    text_ += '\n';
    FlushIfFull();
}

void TraceBuffer::AddMessage(std::string_view message) {
    text_ += PrintableMessage(message);
    text_ += '\n';
    Flush();
}

bool TraceBuffer::AddText(std::string_view text) {
    text_ += text;
    return Flush();
}

bool TraceBuffer::Flush() {
    if (!text_.empty() && err_) {
        // Zeroed so that an older error is not reported; left at 0, it makes FailureReason say
        // "write error".
        errno = 0;
        err_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        err_.flush();
        if (!err_) errno_ = errno;
    }
    // Emptied even after a failure, so unwritten text cannot pile up.
    text_.clear();
    return static_cast<bool>(err_);
}

std::string TraceBuffer::FailureReason() const { return errno_ ? std::strerror(errno_) : "write error"; }

std::string PrintableMessage(std::string_view message) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(message.size());
    for (const char c : message) {
        // Where char is signed, bytes from 0x80 up would be negative indexes; 0x9B gives digits 9
        // and 11, "\x9B".
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 0x20 && byte < 0x7f) || byte == '\n' || byte == '\r' || byte == '\t') {
            text += c;
        } else {
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 15];
        }
    }
    return text;
}

}  // namespace edsac
