// The user's options, read by every subsystem. One instance lives as long as
// the program; whoever needs it is handed a reference.
#pragma once

#include <cstdint>
#include <string>

namespace edsac {

struct Settings {
    // The values before any preferences are read, from the option table
    // (options/option_table.cpp), as are the preference defaults.
    Settings();

    bool RealTime;
    // Runs as many orders per tick as fit in about 15 ms; Real Time wins.
    bool FullSpeed;
    // Counts the orders obeyed at each cell while a program runs; off, the
    // run loop counts nothing.
    bool Profile;
    bool Sound;
    bool Hints;
    bool ShortTanks;
    bool AutoOpenRecent;
    std::int32_t InitialOrders;
    bool IgnoreCase;
    bool Teleprinter;
    bool DigitalClock;
    bool StopBell;
    std::int32_t FontSize;
    std::string FontName;
    std::int32_t EdsacFormScaleFactor;
    std::int32_t EdsacFontSize;
    // The editors' text underlined, and the colours of a tape's parts, each
    // written "#rrggbb".
    bool EditorUnderline;
    std::string ColourOrderLetter;
    std::string ColourNumber;
    std::string ColourTerminator;
    std::string ColourComment;
    std::string ColourControl;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// The values the preferences file gives when it holds nothing; a program
// without a preferences file (the headless runner, the stand-in desktop)
// starts from these.
Settings PreferenceDefaults();

}  // namespace edsac
