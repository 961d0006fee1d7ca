// Opening a help document from the Resources folder in the desktop's viewer.
#pragma once

#include <QString>
#include <functional>

class QUrl;

namespace edsac {

// Opens resourcesDir/name through `openUrl` (the program passes
// QDesktopServices::openUrl, which does not wait for the viewer); when no
// file is there, `showError` gets "Cannot find file " + name, and when
// `openUrl` says no viewer took it, a message with the file's full path.
void Help(const QString& resourcesDir, const QString& name, const std::function<void(const QString&)>& showError,
          const std::function<bool(const QUrl&)>& openUrl);

}  // namespace edsac
