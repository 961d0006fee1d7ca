// Where every control of the machine window goes, and at what font size, for
// one scale factor. Computed without touching any widget, so the window only
// copies these values onto its controls.
#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

namespace edsac {

// One telephone-dial digit, stDial1 ... stDial10.
struct DialDigitLayout {
    QRect Bounds;
    int FontSize = 0;
    // False: the toolkit's default font with a plain digit caption, because
    // the symbol font with the circled digits is not installed.
    bool SymbolFont = true;
    QString Caption;
};

struct MachineWindowLayout {
    int ScaleFactor = 100;
    QSize ClientSize;
    QString PictureResource;

    QRect buClear, buReset, buStart, buStop, buSingleEP;
    int ButtonFontSize = 10;

    QRect laMemo;
    int LabelFontSize = 10;
    QRect memoEdsacOutput;

    QRect hsREGSouter, hsSCR, hsOrder, hsMPR, hsMPD, hsACC, hsLT, hsLTouter;

    QRect LT_UpDown;
    QRect stLTindex;
    int stLTindexFontSize = 10;

    QRect shapeStopLight;

    int DialCentreX = 0;
    int DialCentreY = 0;
    int DialRadius = 0;
    // The black ring of the dial between its chrome rims, where the pictures
    // draw it; the digits' black ground is kept inside it.
    QPointF DialFaceCentre;
    double DialFaceInnerRadius = 0;
    double DialFaceOuterRadius = 0;
    // Dial[i - 1] is stDial<i>; Dial[9] is stDial10, the digit 0.
    std::array<DialDigitLayout, 10> Dial;
};

// A scale factor not in the scale table is read as the default.
MachineWindowLayout ComputeLayout(int scaleFactor, bool symbolFontMissing);

}  // namespace edsac
