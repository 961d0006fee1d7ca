#include "about_pictures.h"

#include <QPainter>
#include <QString>

#include "art_parts.h"

namespace edsac {

namespace {

// The first words of Initial Orders 2, as the monitor shows them the moment
// the loader has placed them.
const std::vector<std::uint32_t> kInitialOrdersWords = {
    20480, 12328, 2, 28676, 114766, 16392, 126976, 102416, 20480, 32770, 114690, 49230, 110600, 102401, 49230, 12322,
};

// The tape spells the program's name in the teleprinter code, with blanks
// between.
std::vector<int> TapeCodes(const QString& text) {
    static const QString kSymbols = QStringLiteral("PQWERTYUIOJ#SZK*.F@D!HNM&LXGABCV");
    std::vector<int> codes;
    for (QChar c : text) codes.push_back(c == QLatin1Char(' ') ? 0 : int(kSymbols.indexOf(c)));
    return codes;
}

QImage Blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

}  // namespace

QImage RenderAboutPicture() {
    QImage image = Blank(kAboutPictureSize);
    QPainter p(&image);
    const QRectF all(QPointF(0, 0), QSizeF(kAboutPictureSize));
    DrawBackdrop(p, all);
    DrawCabinets(p, QRectF(136, 12, 146, 138), 3, 1949);
    DrawMonitor(p, QPointF(68, 80), 56, kInitialOrdersWords);
    DrawTape(p, QPointF(-10, 172), QPointF(300, 158), 20, TapeCodes(QStringLiteral("ORVANT  EDSAC  ")));
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage RenderSplashPicture() {
    QImage image = Blank(kSplashPictureSize);
    QPainter p(&image);
    const QRectF all(QPointF(0, 0), QSizeF(kSplashPictureSize));
    DrawBackdrop(p, all);
    // Left clear at the top for the program's name and at the bottom for
    // its title, which the window writes over the picture in white.
    DrawCabinets(p, QRectF(188, 22, 254, 180), 5, 1951);
    DrawMonitor(p, QPointF(104, 138), 66, kInitialOrdersWords);
    DrawTape(p, QPointF(-10, 240), QPointF(462, 216), 24, TapeCodes(QStringLiteral("ORVANT  EDSAC  ")));
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace edsac
