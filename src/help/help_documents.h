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
// `showOwn`, when given, is tried before either message: it shows the book
// in the program's own window and says whether it could.
void Help(const QString& resourcesDir, const QString& name, const std::function<void(const QString&)>& showError,
          const std::function<bool(const QUrl&)>& openUrl, const std::function<bool(const QString&)>& showOwn = {});

// QDesktopServices::openUrl, but for a PDF first asking xdg-mime whether the
// desktop has a viewer for PDF at all: xdg-open itself is started without
// waiting, so a desktop without one would fail where nobody sees it.
bool OpenInDesktopViewer(const QUrl& url);

}  // namespace edsac
