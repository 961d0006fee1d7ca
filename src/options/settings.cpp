#include "options/settings.h"

namespace edsac {

Settings PreferenceDefaults() {
    Settings s;
    s.Sound = true;
    s.RealTime = false;
    s.Hints = false;
    s.ShortTanks = true;
    s.AutoOpenRecent = true;
    s.InitialOrders = 2;
    s.IgnoreCase = true;
    s.Teleprinter = false;
    s.DigitalClock = false;
    s.StopBell = false;
    s.FontSize = 9;
    s.FontName = "Courier New";
    s.EdsacFormScaleFactor = 100;
    s.EdsacFontSize = 9;
    return s;
}

}  // namespace edsac
