// A window's first place and size on a screen's free area.
#include <gtest/gtest.h>

#include "workbench/screen_fit.h"

namespace edsac {
namespace {

struct FitCase {
    const char* what;
    QSize wanted;
    QMargins frame;
    QRect area;
    QRect fitted;
};

TEST(ScreenFit, TheWholeFrameLiesInTheFreeAreaAgainstItsRightEdgeHalfwayDown) {
    const QMargins openbox(1, 24, 1, 1);
    const QRect screen(0, 0, 1600, 1000);
    const FitCase cases[] = {
        {"fits as it is", {512, 560}, openbox, screen, {1087, 231, 512, 560}},
        {"too tall", {512, 1200}, openbox, screen, {1087, 24, 512, 975}},
        {"too wide and too tall", {2000, 1200}, openbox, screen, {1, 24, 1598, 975}},
        {"just fits", {1598, 975}, openbox, screen, {1, 24, 1598, 975}},
        {"no frame", {512, 560}, {}, screen, {1088, 220, 512, 560}},
        // A second screen to the right, with a panel along its top.
        {"area away from the origin", {512, 560}, {}, {1920, 30, 1280, 994}, {2688, 247, 512, 560}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect fitted = FitOnScreen(c.wanted, c.frame, c.area);
        EXPECT_EQ(fitted, c.fitted);
        EXPECT_TRUE(c.area.contains(fitted.marginsAdded(c.frame)));
    }
}

}  // namespace
}  // namespace edsac
