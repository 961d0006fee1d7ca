// Direct, clipped single-pixel writes into a QImage. The monitor displays
// draw after every simulated order, so they bypass QPainter and
// QImage::setPixel and write the 32-bit pixels in place. A canvas is taken
// just before drawing and dropped straight after: it holds the image's raw
// buffer, which Qt may move whenever the image is copied or painted on.
#pragma once

#include <QColor>
#include <QImage>
#include <QRgb>

namespace edsac {

inline constexpr QRgb kLimeGreen = 0xff00ff00u;
inline constexpr QRgb kBlack = 0xff000000u;

class PixelCanvas {
public:
    // A canvas on no image (or an empty one) drops every write.
    explicit PixelCanvas(QImage* image) {
        if (image == nullptr || image->isNull()) return;
        width_ = image->width();
        height_ = image->height();
        const QImage::Format format = image->format();
        if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
            format == QImage::Format_ARGB32_Premultiplied) {
            // These three hold an opaque colour as the same 0xAARRGGBB word.
            bits_ = image->bits();
            bytesPerLine_ = image->bytesPerLine();
        } else {
            other_ = image;
        }
    }

    void Set(int x, int y, QRgb colour) const {
        if (static_cast<unsigned>(x) >= static_cast<unsigned>(width_) ||
            static_cast<unsigned>(y) >= static_cast<unsigned>(height_))
            return;
        if (bits_ != nullptr)
            reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_)[x] = colour;
        else
            other_->setPixelColor(x, y, QColor::fromRgb(colour));
    }

private:
    uchar* bits_ = nullptr;
    qsizetype bytesPerLine_ = 0;
    QImage* other_ = nullptr;  // any other pixel format: the slow, general way
    int width_ = 0;
    int height_ = 0;
};

}  // namespace edsac
