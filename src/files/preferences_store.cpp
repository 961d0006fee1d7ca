#include "files/preferences_store.h"

#include <QFileInfo>

#include "files/prefs_storage.h"
#include "files/recent_files.h"
#include "main_window/dialogs.h"

namespace edsac {

PreferencesStore::PreferencesStore(QString path, Dialogs& dialogs) : path_(std::move(path)), dialogs_(dialogs) {}

PreferencesStore::StartUpPrefs PreferencesStore::ReadAtStartUp(ScreenSize screen) const {
    const PrefsFile prefs = LoadPrefs(path_);
    StartUpPrefs read;
    read.places = ReadPlaces(prefs, screen);
    read.recent = ReadRecent(
        prefs, [](const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); },
        static_cast<std::size_t>(RecentFiles::MaxRecent));
    ReadOptions(prefs, read.options);
    return read;
}

bool PreferencesStore::WritePlaces(const WindowPlaces& places, const std::vector<RecentEntry>& recent) {
    PrefsFile prefs = LoadPrefs(path_);
    WritePrefs(prefs, places, recent);
    return Save(prefs);
}

bool PreferencesStore::WriteOptions(const Settings& values) {
    PrefsFile prefs = LoadPrefs(path_);
    edsac::WriteOptions(prefs, values);
    return Save(prefs);
}

bool PreferencesStore::Save(const PrefsFile& prefs) {
    QString error;
    if (SavePrefs(path_, prefs, error)) return true;
    dialogs_.Error(QStringLiteral("Cannot write the preferences file %1:\n%2").arg(path_, error));
    return false;
}

}  // namespace edsac
