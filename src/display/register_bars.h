// The black bars of the front panel that the registers' rows of dots are
// drawn on, in 100 per cent units. The panel's pictures are painted from
// these, and the short-tank displays centre each row on its bar.
#pragma once

namespace edsac {

struct RegisterBar {
    int left;   // the bar runs from x = left
    int right;  // to x = right
};

inline constexpr RegisterBar kSequenceControlBar{12, 80};
inline constexpr RegisterBar kOrderTankBar{119, 229};
inline constexpr RegisterBar kMultiplierBar{12, 229};
inline constexpr RegisterBar kMultiplicandBar{12, 229};
inline constexpr RegisterBar kAccumulatorBar{12, 445};

// The pixels a bar covers wholly at a scale, the first and one past the
// last: its edge pixels are only partly black.
constexpr int BarFirstPixel(const RegisterBar& bar, int scaleFactor) { return (bar.left * scaleFactor + 99) / 100; }
constexpr int BarEndPixel(const RegisterBar& bar, int scaleFactor) { return bar.right * scaleFactor / 100; }

}  // namespace edsac
