// The program's icon, drawn by our own code at any square size: the store's
// monitor tube above a strip of punched tape, on a dark tile with rounded
// corners and a transparent surround.
#pragma once

#include <QImage>

namespace edsac {

// The sizes the desktop looks for in the hicolor theme.
inline constexpr int kAppIconSizes[] = {48, 128, 256};

QImage RenderAppIcon(int size);

}  // namespace edsac
