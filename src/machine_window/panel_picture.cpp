/*
 * Maps a scale factor to its front-panel picture's resource path and loads the picture there.
 */
#include "machine_window/panel_picture.h"

#include <QResource>

#include "display/geometry_values.h"
#include "options/scale_factors.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterPanelPictures() { Q_INIT_RESOURCE(panel_pictures); }

namespace edsac {

QString PanelPictureResource(int scaleFactor) {
    return QStringLiteral(":/panel/Ed%1.png").arg(ValidScaleFactor(scaleFactor));
}

QImage LoadPanelPicture(const QString& resource) {
    // A function-local static is initialised once, so only the first load registers the resources.
    static const bool registered = (RegisterPanelPictures(), true);
    (void)registered;
    return QImage(resource);
}

}  // namespace edsac
