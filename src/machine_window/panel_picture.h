// The front-panel pictures, one per scale factor, compiled in as resources.
#pragma once

#include <QImage>
#include <QString>

namespace edsac {

// ":/panel/Ed<scale>.png"; a scale factor other than the five is read as 100.
QString PanelPictureResource(int scaleFactor);

// The picture at `resource`, or a null image if there is none. Registers the
// compiled-in pictures first, which a static library cannot do by itself.
QImage LoadPanelPicture(const QString& resource);

}  // namespace edsac
