/*
 * Picks a starting folder by testing candidates in order of preference, with folders checked on
 * disk at each call.
 */
#include "files/save_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace edsac {

namespace {

bool WritableFolder(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

}  // namespace

QString SaveStartFolder(const QString& preferred, const QString& lastUsed, const QString& fallback) {
    if (WritableFolder(preferred)) return preferred;
    if (WritableFolder(lastUsed)) return lastUsed;
    // Returned untested, so the caller must supply a usable folder.
    return fallback;
}

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt may name a documents folder that does not exist, hence the test.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

}  // namespace edsac
