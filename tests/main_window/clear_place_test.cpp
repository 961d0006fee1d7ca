// A window's first place beside another, clear of it: the free region that
// shows most of the window, the window shrunk to fit it but never below
// its least size, and none when no region holds that.
#include "main_window/clear_place.h"

#include <gtest/gtest.h>

namespace edsac {
namespace {

TEST(ClearPlace, TakesTheFreeRegionThatShowsMostOfTheWindow) {
    const QRect screen(0, 100, 1600, 900);  // below the main window's strip
    const QSize wanted(520, 600), least(300, 200);
    struct Case {
        const char* what;
        QRect covered;
        QRect expected;  // null: no place
    };
    const Case cases[] = {
        {"room on the right: level with the machine window's top", QRect(100, 300, 620, 400),
         QRect(720, 300, 520, 600)},
        {"on the right but too low: moved up as far as needed", QRect(100, 500, 620, 400), QRect(720, 400, 520, 600)},
        {"room only on the left: against the machine window", QRect(900, 200, 620, 400), QRect(380, 200, 520, 600)},
        {"narrow sides: below, shorter", QRect(300, 100, 1000, 500), QRect(0, 600, 520, 400)},
        {"centred on 1600: the wider side, narrower", QRect(493, 407, 614, 386), QRect(1107, 400, 493, 600)},
        {"nowhere holds the least size", QRect(100, 200, 1400, 700), QRect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect place = ClearPlace(wanted, least, c.covered, screen);
        EXPECT_EQ(place, c.expected);
        if (place.isNull()) continue;
        EXPECT_TRUE(screen.contains(place));
        EXPECT_FALSE(place.intersects(c.covered));
    }
}

}  // namespace
}  // namespace edsac
