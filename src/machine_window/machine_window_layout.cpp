#include "machine_window/machine_window_layout.h"

#include <cmath>

#include "display/geometry_values.h"
#include "machine_window/panel_picture.h"

namespace edsac {

namespace {

// Per-scale values that do not follow the scaling rule.
struct ScaleTuning {
    int scaleFactor;
    int ltIndexFontSize;
    int ltIndexTopCorrection;
    int dialCentreCorrectionX;  // subtracted from the scaled dial centre
    int dialCentreCorrectionY;
    int digitWidth;
    int digitHeight;
    int digitFontSize;
};

constexpr ScaleTuning kTuning[] = {
    {83, 8, 0, 2, 2, 13, 15, 9},
    {100, 10, 0, 2, 2, 15, 14, 11},
    {133, 13, 2, 5, 5, 20, 23, 15},
    {150, 14, 2, 6, 5, 24, 21, 16},
    {200, 18, 3, 10, 10, 28, 32, 22},
};

const ScaleTuning& TuningFor(int scaleFactor) {
    for (const ScaleTuning& t : kTuning)
        if (t.scaleFactor == scaleFactor) return t;
    return kTuning[1];
}

// Degrees become radians with 3.142 rather than pi: the digit corners are
// defined by that constant, and a few of them move by a pixel with pi.
constexpr double kPi = 3.142;

// Offsets each digit's corner from its point on the circle, at every scale.
constexpr int kDigitCornerOffset = 5;

void LayOutDial(MachineWindowLayout& l, const ScaleTuning& t, bool symbolFontMissing) {
    auto s = [&l](int k) { return Scaled(l.ScaleFactor, k); };
    l.DialCentreX = s(555) - t.dialCentreCorrectionX;
    l.DialCentreY = s(333) - t.dialCentreCorrectionY;
    l.DialRadius = s(36);
    const double k = l.ScaleFactor / 100.0;
    l.DialFaceCentre = QPointF(555 * k, 333 * k);
    l.DialFaceInnerRadius = 24 * k;
    l.DialFaceOuterRadius = 49 * k;
    // The smaller scales lose too much legibility at five points less.
    const int fallbackFontSize =
        l.ScaleFactor <= 100 ? t.digitFontSize - 2 : t.digitFontSize - 5;

    for (int i = 1; i <= 10; ++i) {
        DialDigitLayout& d = l.Dial[i - 1];
        const double theta = ((1 - i) * 28 - 20) * kPi / 180.0;
        const int left = l.DialCentreX +
                         static_cast<int>(std::lround(std::cos(theta) * l.DialRadius)) -
                         kDigitCornerOffset;
        const int top = l.DialCentreY +
                        static_cast<int>(std::lround(std::sin(theta) * l.DialRadius)) -
                        kDigitCornerOffset;
        d.Bounds = QRect(left, top, t.digitWidth, t.digitHeight);
        if (symbolFontMissing) {
            d.SymbolFont = false;
            d.FontSize = fallbackFontSize;
            d.Caption = QString::number(i % 10);
        } else {
            d.SymbolFont = true;
            d.FontSize = t.digitFontSize;
            // The symbol font keeps its circled digits 0..9 at U+F080..U+F089.
            d.Caption = QString(QChar(0xF080 + i % 10));
        }
    }
}

}  // namespace

MachineWindowLayout ComputeLayout(int scaleFactor, bool symbolFontMissing) {
    MachineWindowLayout l;
    l.ScaleFactor = ValidScaleFactor(scaleFactor);
    const int sf = l.ScaleFactor;
    auto s = [sf](int k) { return Scaled(sf, k); };
    auto rect = [&s](int left, int top, int width, int height) {
        return QRect(s(left), s(top), s(width), s(height));
    };
    const ScaleTuning& t = TuningFor(sf);

    l.ClientSize = QSize(s(614), s(386));
    l.PictureResource = PanelPictureResource(sf);

    l.buClear = rect(317, 198, 66, 20);
    l.buReset = rect(401, 198, 66, 20);
    l.buStart = rect(317, 222, 66, 20);
    l.buStop = rect(401, 222, 66, 20);
    l.buSingleEP = rect(349, 246, 91, 20);
    // Integer division truncates towards zero, so 83 per cent would give 10;
    // the buttons' captions need the smaller size there.
    l.ButtonFontSize = sf == 83 ? 7 : (sf - 100) / 20 + 10;

    l.laMemo = rect(289, 2, 323, 23);
    l.LabelFontSize = (sf - 100) / 20 + 10;
    l.memoEdsacOutput = rect(289, 24, 323, 157);

    // The outer register hot-spot is scaled like the others so that it stays
    // about the register displays at every scale.
    l.hsREGSouter = rect(8, 288, 472, 97);
    l.hsSCR = rect(14, 292, 97, 16);
    l.hsOrder = rect(119, 292, 199, 16);
    l.hsMPR = rect(14, 314, 321, 16);
    l.hsMPD = rect(14, 339, 321, 16);
    l.hsACC = rect(14, 360, 475, 16);
    l.hsLT = rect(35, 52, 215, 176);
    l.hsLTouter = rect(14, 24, 259, 221);

    l.LT_UpDown = rect(461, 312, 17, 17);
    l.stLTindex = rect(427, 312, 30, 15);
    l.stLTindex.moveTop(l.stLTindex.top() + t.ltIndexTopCorrection);
    l.stLTindexFontSize = t.ltIndexFontSize;

    // The lamp's corners, nudged so that it sits in the middle of its ring in
    // the picture despite the truncation of the scaled values.
    const int lampSize = s(7);
    int lampLeft = s(322);
    int lampTop = s(295);
    if (sf == 150 || sf == 200) lampLeft -= 1;
    if (sf == 83) lampTop += 1;
    if (sf == 200) lampTop -= 1;
    l.shapeStopLight = QRect(lampLeft, lampTop, lampSize, lampSize);

    LayOutDial(l, t, symbolFontMissing);
    return l;
}

}  // namespace edsac
