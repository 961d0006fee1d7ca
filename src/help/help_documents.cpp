#include "help/help_documents.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace edsac {

void Help(const QString& resourcesDir, const QString& name, const std::function<void(const QString&)>& showError,
          const std::function<bool(const QUrl&)>& openUrl, const std::function<bool(const QString&)>& showOwn) {
    const QString path = resourcesDir + QLatin1Char('/') + name;
    // A folder of that name is no document the viewer could show.
    const QFileInfo file(path);
    if (file.isFile()) {
        // A desktop without a viewer tells only its standard error, which
        // nobody sees; the full path lets the user open the book by hand.
        if (!openUrl(QUrl::fromLocalFile(path)) && !(showOwn && showOwn(name)))
            showError(QStringLiteral("No viewer on this desktop opened the help document\n%1\n"
                                     "Open the file with a PDF viewer to read it.")
                          .arg(QDir::toNativeSeparators(file.absoluteFilePath())));
        return;
    }
    if (!(showOwn && showOwn(name))) showError(QStringLiteral("Cannot find file ") + name);
}

bool OpenInDesktopViewer(const QUrl& url) {
    if (url.isLocalFile() && url.toLocalFile().endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
        if (xdgMime.isEmpty()) return false;
        QProcess query;
        query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/pdf")});
        if (!query.waitForFinished(5000) || query.readAllStandardOutput().trimmed().isEmpty()) return false;
    }
    return QDesktopServices::openUrl(url);
}

}  // namespace edsac
