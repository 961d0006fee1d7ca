// The user's options, read by every subsystem. One instance lives as long as
// the program; whoever needs it is handed a reference.
#pragma once

#include <cstdint>
#include <string>

namespace edsac {

struct Settings {
    bool RealTime = false;
    bool Sound = true;
    bool Hints = false;
    bool ShortTanks = false;
    bool AutoOpenRecent = false;
    std::int32_t InitialOrders = 2;
    bool IgnoreCase = false;
    bool Teleprinter = false;
    bool DigitalClock = false;
    bool StopBell = false;
    std::int32_t FontSize = 0;
    std::string FontName;
    std::int32_t EdsacFormScaleFactor = 0;
    std::int32_t EdsacFontSize = 0;
};

// The values the preferences file gives when it holds nothing; a program
// without a preferences file (the headless runner, the stand-in desktop)
// starts from these.
Settings PreferenceDefaults();

}  // namespace edsac
