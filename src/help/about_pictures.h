// The pictures of the About and splash windows, compiled in as resources.
// tools/about_art draws them.
#pragma once

#include <QImage>
#include <QString>

namespace edsac {

inline const QString kAboutPicture = QStringLiteral(":/about/About.png");
inline const QString kSplashPicture = QStringLiteral(":/about/Splash.png");

// The picture at `resource`, or a null image if there is none. Registers the
// compiled-in pictures first, which a static library cannot do by itself.
QImage LoadAboutPicture(const QString& resource);

}  // namespace edsac
