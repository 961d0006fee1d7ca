#include "main_window/window_icon.h"

static void InitAppIcons() { Q_INIT_RESOURCE(app_icons); }

namespace edsac {

QIcon ProgramWindowIcon() {
    // A resource of a static library is registered only when asked for.
    InitAppIcons();
    QIcon icon;
    for (int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/app_icon/edsac-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace edsac
