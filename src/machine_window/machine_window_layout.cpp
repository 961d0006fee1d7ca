#include "machine_window/machine_window_layout.h"

#include <cmath>

#include "display/geometry_values.h"
#include "display/window_scale.h"
#include "machine_window/panel_picture.h"

namespace edsac {

namespace {

// Degrees become radians with 3.142 rather than pi: the digit corners are
// defined by that constant, and a few of them move by a pixel with pi.
constexpr double kPi = 3.142;

// Offsets each digit's corner from its point on the circle, at every scale.
constexpr int kDigitCornerOffset = 5;

void LayOutDial(MachineWindowLayout& l, const WindowScale& t, bool symbolFontMissing) {
    auto s = [&l](int k) { return Scaled(l.ScaleFactor, k); };
    l.DialCentreX = s(555) - t.dialCentreCorrection.x;
    l.DialCentreY = s(333) - t.dialCentreCorrection.y;
    l.DialRadius = s(36);
    const double k = l.ScaleFactor / 100.0;
    l.DialFaceCentre = QPointF(555 * k, 333 * k);
    l.DialFaceInnerRadius = 24 * k;
    l.DialFaceOuterRadius = 49 * k;
    for (int i = 1; i <= 10; ++i) {
        DialDigitLayout& d = l.Dial[i - 1];
        const double theta = ((1 - i) * 28 - 20) * kPi / 180.0;
        const int left =
            l.DialCentreX + static_cast<int>(std::lround(std::cos(theta) * l.DialRadius)) - kDigitCornerOffset;
        const int top =
            l.DialCentreY + static_cast<int>(std::lround(std::sin(theta) * l.DialRadius)) - kDigitCornerOffset;
        d.Bounds = QRect(left, top, t.digitWidth, t.digitHeight);
        if (symbolFontMissing) {
            d.SymbolFont = false;
            d.FontSize = t.plainDigitFontSize;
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
    const WindowScale& t = WindowScaleFor(scaleFactor);
    l.ScaleFactor = t.factor;
    const int sf = l.ScaleFactor;
    auto s = [sf](int k) { return Scaled(sf, k); };
    auto rect = [&s](int left, int top, int width, int height) { return QRect(s(left), s(top), s(width), s(height)); };

    l.ClientSize = QSize(s(kMachineWindowWidth), s(kMachineWindowHeight));
    l.PictureResource = PanelPictureResource(sf);

    l.buClear = rect(317, 198, 66, 20);
    l.buReset = rect(401, 198, 66, 20);
    l.buStart = rect(317, 222, 66, 20);
    l.buStop = rect(401, 222, 66, 20);
    l.buSingleEP = rect(349, 246, 91, 20);
    l.ButtonFontSize = t.buttonFontSize;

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

    const int lampSize = s(7);
    l.shapeStopLight = QRect(s(322) + t.stopLampNudge.x, s(295) + t.stopLampNudge.y, lampSize, lampSize);

    LayOutDial(l, t, symbolFontMissing);
    return l;
}

}  // namespace edsac
