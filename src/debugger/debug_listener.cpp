/*
 * A second stop overwrites a sentence not yet taken, while a notice is printed at once.
 */
#include "debugger/debug_listener.h"

#include "debugger/debug_output.h"

namespace edsac {

void DebugListener::StopAnnounced(const std::string& sentence, bool atStopPoint) {
    (void)atStopPoint;
    sentence_ = sentence;
}

void DebugListener::Told(const std::string& notice) { out_.Say(notice); }

}  // namespace edsac
