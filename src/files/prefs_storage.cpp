/*
 * Loads preferences through PrefsFile and saves them through WriteFileWhole, after making sure
 * that the folder exists.
 */
#include "files/prefs_storage.h"

#include <QDir>
#include <QFileInfo>

#include "files/text_file.h"

namespace edsac {

PrefsFile LoadPrefs(const QString& path) { return PrefsFile::Load(path.toStdString()); }

bool SavePrefs(const QString& path, const PrefsFile& prefs, QString& error) {
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder is already there, so only a real failure stops the
    // save.
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("Cannot create the folder %1").arg(folder);
        return false;
    }
    const std::string text = prefs.ToText();
    return WriteFileWhole(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())), error);
}

}  // namespace edsac
