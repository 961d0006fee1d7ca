#include "workbench/help_documents.h"

#include <QFileInfo>
#include <QUrl>

namespace edsac {

void Help(const QString& resourcesDir, const QString& name,
          const std::function<void(const QString&)>& showError,
          const std::function<bool(const QUrl&)>& openUrl) {
    const QString path = resourcesDir + QLatin1Char('/') + name;
    // A folder of that name is no document the viewer could show.
    if (QFileInfo(path).isFile()) {
        // Whether the desktop found a viewer is the desktop's to tell.
        openUrl(QUrl::fromLocalFile(path));
        return;
    }
    showError(QStringLiteral("Cannot find file ") + name);
}

}  // namespace edsac
