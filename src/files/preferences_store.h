// The preferences file as the workbench reads and writes it: the options,
// the windows' places and the recent list at start-up; the places and the
// recent list at shut-down; the options whenever the Options dialog saves
// them. A file that cannot be written says so in an error box.
#pragma once

#include <QString>
#include <vector>

#include "options/preferences.h"
#include "options/settings.h"

namespace edsac {

class Dialogs;

class PreferencesStore {
public:
    struct StartUpPrefs {
        WindowPlaces places;
        // The recent files still there, at most as many as the menu shows.
        std::vector<RecentEntry> recent;
        // Every option as the file holds it, or its default.
        Settings options;
    };

    PreferencesStore(QString path, Dialogs& dialogs);

    StartUpPrefs ReadAtStartUp(ScreenSize screen) const;
    // Each write keeps the file's other entries; false (and an error box)
    // when the file could not be written.
    bool WritePlaces(const WindowPlaces& places, const std::vector<RecentEntry>& recent);
    bool WriteOptions(const Settings& values);

private:
    bool Save(const PrefsFile& prefs);

    QString path_;
    Dialogs& dialogs_;
};

}  // namespace edsac
