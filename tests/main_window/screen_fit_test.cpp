// A window's first place and size on a screen's free area, and places read
// from the preferences brought onto the screens there are.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <climits>

#include "main_window/screen_fit.h"
#include "main_window_rig.h"
#include "options/prefs_file.h"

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

struct PlaceCase {
    const char* what;
    WindowPlace stored;
    int titleBar;
    QList<QRect> areas;
    WindowPlace opened;
};

// The frame's corner and the window's own size, as the preferences keep them.
TEST(ScreenFit, PlacesFromThePreferencesComeOntoTheNearestScreen) {
    const QList<QRect> one = {{0, 0, 1600, 1000}};
    // A wide screen and, to its right, a smaller one with a panel along its top.
    const QList<QRect> two = {{0, 0, 1920, 1080}, {1920, 30, 1280, 994}};
    const PlaceCase cases[] = {
        {"on the screen", {{100, 100}, {400, 300}}, 0, one, {{100, 100}, {400, 300}}},
        {"on the screen, with a title bar", {{100, 100}, {400, 300}}, 24, one, {{100, 100}, {400, 300}}},
        {"far down and right", {{50000, 50000}, {614, 386}}, 0, one, {{986, 614}, {614, 386}}},
        {"far up and left", {{-5000, -300}, {400, 300}}, 24, one, {{0, 0}, {400, 300}}},
        {"the ends of the int range", {{INT_MAX, INT_MIN}, {300, 200}}, 0, one, {{1300, 0}, {300, 200}}},
        {"partly below the foot", {{100, 900}, {400, 300}}, 0, one, {{100, 700}, {400, 300}}},
        {"partly below the foot, with a title bar", {{100, 900}, {400, 300}}, 24, one, {{100, 676}, {400, 300}}},
        {"against the right edge", {{1200, 10}, {400, 300}}, 24, one, {{1200, 10}, {400, 300}}},
        {"partly past the right edge", {{1500, 10}, {400, 300}}, 24, one, {{1200, 10}, {400, 300}}},
        {"the widest width", {{0, 0}, {INT_MAX, 100}}, 0, one, {{0, 0}, {1600, 100}}},
        {"the largest size, with a title bar", {{40, 40}, {INT_MAX, INT_MAX}}, 24, one, {{0, 0}, {1600, 976}}},
        {"no size", {{10, 10}, {-5, -5}}, 0, one, {{10, 10}, {0, 0}}},
        {"wholly on the second screen", {{2000, 500}, {400, 300}}, 0, two, {{2000, 500}, {400, 300}}},
        {"mostly on the second screen", {{1800, 100}, {400, 300}}, 0, two, {{1920, 100}, {400, 300}}},
        {"under the second screen's panel", {{2500, 0}, {400, 300}}, 0, two, {{2500, 30}, {400, 300}}},
        {"off to the right: the second screen", {{5000, 100}, {400, 300}}, 0, two, {{2800, 100}, {400, 300}}},
        {"off to the left and below: the first", {{-3000, 2000}, {400, 300}}, 0, two, {{0, 780}, {400, 300}}},
        {"no screens at all", {{50000, 50000}, {400, 300}}, 0, {}, {{50000, 50000}, {400, 300}}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowPlace opened = BringOntoScreen(c.stored, c.titleBar, c.areas);
        EXPECT_EQ(opened.frameTopLeft, c.opened.frameTopLeft);
        EXPECT_EQ(opened.size, c.opened.size);
    }
}

// A preferences file with every place off the screen and every size too
// large: each window opens wholly on the screen, and that is what is saved.
TEST(ScreenFit, WindowsPlacedOffTheScreenInThePreferencesOpenOnIt) {
    test::WorkbenchRig rig(false);
    const QString tape = rig.WriteFile(QStringLiteral("tape.txt"), "T64K GK ZF\n");
    // top 5000, left 9000, height 9999, width 9999
    rig.WriteFile(QStringLiteral("home/OrvantData/Orvant_Prefs.ini"),
                  "[ToolbarPlacement]\nTop=-40000\nLeft=50000\nWidth=2147483647\n"
                  "[EdsacFormPlacement]\nTop=50000\nLeft=50000\n"
                  "[Recent]\nnum=1\nfile0=" +
                      tape.toUtf8() + "\nfile0Coords=5000900099999999\n");
    rig.Start();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    TfmEdit* editor = rig.main->CurrentEditor();
    ASSERT_NE(editor, nullptr) << "the recent file reopened";
    for (QWidget* window : {static_cast<QWidget*>(rig.main.get()), static_cast<QWidget*>(&rig.main->EdsacForm()),
                            static_cast<QWidget*>(editor)}) {
        SCOPED_TRACE(window->metaObject()->className());
        EXPECT_TRUE(window->isVisible());
        // The title bar and the window's own area; the thin borders at the
        // sides and foot may touch past the edge.
        const QRect frame = window->frameGeometry();
        const QRect reached(frame.topLeft(), QPoint(frame.left() + window->width() - 1, window->geometry().bottom()));
        EXPECT_TRUE(area.contains(reached))
            << reached.x() << "," << reached.y() << " " << reached.width() << "x" << reached.height();
    }
    EXPECT_EQ(rig.main->width(), area.width());
    EXPECT_LT(editor->height(), area.height());

    rig.main->close();
    rig.Settle();
    const PrefsFile saved = PrefsFile::Load(rig.PrefsPath().toStdString());
    const QPoint strip(saved.ReadInt("ToolbarPlacement", "Left", -1), saved.ReadInt("ToolbarPlacement", "Top", -1));
    const QPoint machine(saved.ReadInt("EdsacFormPlacement", "Left", -1),
                         saved.ReadInt("EdsacFormPlacement", "Top", -1));
    EXPECT_TRUE(area.contains(strip));
    EXPECT_TRUE(area.contains(machine));
    EXPECT_EQ(saved.ReadInt("ToolbarPlacement", "Width", -1), area.width());
}

}  // namespace
}  // namespace edsac
