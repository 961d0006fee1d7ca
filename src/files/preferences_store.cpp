/*
 * Connects the preference rules to one file path and to the error box. Nothing is cached: each
 * write loads the file afresh, changes its own part and saves the whole, so places and options do
 * not overwrite each other.
 */
#include "files/preferences_store.h"

#include <QFileInfo>

#include "files/recent_files.h"
#include "main_window/dialogs.h"

namespace edsac {

PreferencesStore::PreferencesStore(QString path, Dialogs& dialogs) : path_(std::move(path)), dialogs_(dialogs) {}

StartUpPrefs PreferencesStore::ReadAtStartUp(ScreenSize screen) const {
    // The existence test is passed in as a function, along with the limit on recent entries.
    return ReadStartUp(
        Load(), screen, [](const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); },
        static_cast<std::size_t>(RecentFiles::MaxRecent));
}

bool PreferencesStore::WritePlaces(const WindowPlaces& places, const std::vector<RecentEntry>& recent) {
    PrefsFile prefs = Load();
    WritePrefs(prefs, places, recent);
    return Save(prefs);
}

bool PreferencesStore::WriteOptions(const Settings& values) {
    PrefsFile prefs = Load();
    // The qualifier is needed: inside the class the plain name finds this member, not the free
    // function.
    edsac::WriteOptions(prefs, values);
    return Save(prefs);
}

PrefsFile PreferencesStore::Load() const { return PrefsFile::Load(path_.toStdString()); }

bool PreferencesStore::Save(const PrefsFile& prefs) {
    std::string error;
    if (prefs.Save(path_.toStdString(), error)) return true;
    dialogs_.Error(
        QStringLiteral("Cannot write the preferences file %1:\n%2").arg(path_, QString::fromStdString(error)));
    return false;
}

}  // namespace edsac
