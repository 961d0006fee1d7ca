// The preferences file on disk, for the workbench: read at start-up; the
// places and the recent list written at shut-down; the options whenever the
// Options dialog saves them. What the file holds and how it is spelled are
// plain C++ (options/preferences.h, options/prefs_file.h), as is putting
// the text on disk; this asks the desktop which recent files are still
// there and says in an error box when the file could not be written.
#pragma once

#include <QString>
#include <vector>

#include "options/preferences.h"
#include "options/settings.h"

namespace edsac {

class Dialogs;

class PreferencesStore {
public:
    PreferencesStore(QString path, Dialogs& dialogs);

    // A missing or unreadable file reads as an empty one: every value its
    // default.
    StartUpPrefs ReadAtStartUp(ScreenSize screen) const;
    // Each write keeps the file's other entries; false (and an error box)
    // when the file could not be written, the old file then as it was.
    bool WritePlaces(const WindowPlaces& places, const std::vector<RecentEntry>& recent);
    bool WriteOptions(const Settings& values);

private:
    PrefsFile Load() const;
    bool Save(const PrefsFile& prefs);

    QString path_;
    Dialogs& dialogs_;
};

}  // namespace edsac
