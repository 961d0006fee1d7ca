// Comparing a committed picture with what its drawing tool makes now.
#pragma once

#include <QImage>
#include <algorithm>
#include <cstdlib>

namespace edsac::test {

// The largest difference of any colour channel; the painter's blending may
// differ by a step between processors, a changed drawing by far more.
inline int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

}  // namespace edsac::test
