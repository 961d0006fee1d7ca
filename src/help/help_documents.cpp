#include "help/help_documents.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace edsac {

void Help(const QString& resourcesDir, const QString& name, const std::function<void(const QString&)>& showError,
          const std::function<bool(const QUrl&)>& openUrl) {
    const QString path = resourcesDir + QLatin1Char('/') + name;
    // A folder of that name is no document the viewer could show.
    const QFileInfo file(path);
    if (file.isFile()) {
        // A desktop without a viewer tells only its standard error, which
        // nobody sees; the full path lets the user open the book by hand.
        if (!openUrl(QUrl::fromLocalFile(path)))
            showError(QStringLiteral("No viewer on this desktop opened the help document\n%1\n"
                                     "Open the file with a PDF viewer to read it.")
                          .arg(QDir::toNativeSeparators(file.absoluteFilePath())));
        return;
    }
    showError(QStringLiteral("Cannot find file ") + name);
}

}  // namespace edsac
