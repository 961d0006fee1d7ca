// The pictures of the About window and the splash window, drawn by our own
// code; the tool writes them as PNGs that the program carries as resources.
#pragma once

#include <QImage>
#include <QSize>

namespace edsac {

inline constexpr QSize kAboutPictureSize(290, 190);
inline constexpr QSize kSplashPictureSize(452, 296);

QImage RenderAboutPicture();
QImage RenderSplashPicture();

}  // namespace edsac
