// What the preferences file holds, the other half of the pair with its
// format (options/prefs_file.h): its path, the places of the two main
// windows, the recent-file list and the options, each bound in one line of
// a table to its section, key and default (the options in the option
// table, options/option_table.cpp; the places below), read with their
// defaults and written in the file's own order and spelling. Plain C++:
// the desktop only puts the text on disk and says when it could not.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "options/prefs_file.h"
#include "options/settings.h"

namespace edsac {

// homeDir + "/OrvantData/Orvant_Prefs.ini", where earlier versions kept the
// preferences (options/prefs_location.h finds where they are kept now).
std::string PrefsPath(const std::string& homeDir);

struct ScreenSize {
    int width;
    int height;
};

struct WindowPlaces {
    int toolbarTop, toolbarLeft, toolbarWidth;
    int edsacTop, edsacLeft;
};

struct RecentEntry {
    std::string path;
    std::string coords;  // may be empty

    friend bool operator==(const RecentEntry&, const RecentEntry&) = default;
};

// Everything read at start-up.
struct StartUpPrefs {
    WindowPlaces places;
    // The recent files still there, at most as many as the menu shows.
    std::vector<RecentEntry> recent;
    // Every option as the file holds it, or its default.
    Settings options;
};
StartUpPrefs ReadStartUp(const PrefsFile& prefs, ScreenSize screen,
                         const std::function<bool(const std::string&)>& fileExists, std::size_t mostRecent);

// Every option into its field; a value its row in the option table does
// not accept (one no control could show) reads as the default.
void ReadOptions(const PrefsFile& prefs, Settings& settings);

// Missing places: the main window at the top left, screen width - 100 wide
// (1300 at most), the machine window centred for its size at 100 per cent.
WindowPlaces ReadPlaces(const PrefsFile& prefs, ScreenSize screen);

// Of the first `most` stored entries, those whose files exist, in stored
// order. Entries past them are not looked at: a list that can show `most`
// has no use for them, and a damaged file may hold any number.
std::vector<RecentEntry> ReadRecent(const PrefsFile& prefs, const std::function<bool(const std::string&)>& fileExists,
                                    std::size_t most);

// The window places, then the recent list (only when there is one).
void WritePrefs(PrefsFile& prefs, const WindowPlaces& places, const std::vector<RecentEntry>& recent);

// Every option from values, in the table's order.
void WriteOptions(PrefsFile& prefs, const Settings& values);

}  // namespace edsac
