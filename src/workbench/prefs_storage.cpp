/*
 * Reads the preferences file and writes it back through QSaveFile, so that the old file stays
 * whole until the new text is complete.
 */
#include "workbench/prefs_storage.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace edsac {

PrefsFile LoadPrefs(const QString& path) { return PrefsFile::Load(path.toStdString()); }

bool SavePrefs(const QString& path, const PrefsFile& prefs, QString& error) {
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("Cannot create the folder %1").arg(folder);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    const std::string text = prefs.ToText();
    // A short write counts as a failure, and cancelWriting then leaves the old file in place.
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace edsac
