#include "machine_window/panel_picture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cmath>
#include <vector>

#include "core/machine_state.h"
#include "display/geometry_values.h"
#include "display/monitor_display.h"
#include "display/pixel_canvas.h"
#include "machine_window/machine_window_layout.h"
#include "qt_print.h"

namespace edsac {
namespace {

struct PictureCase {
    int scale;
    QSize picture;
};

const PictureCase kPictures[] = {
    {83, QSize(510, 321)},  {100, QSize(614, 386)},  {133, QSize(817, 514)},
    {150, QSize(921, 579)}, {200, QSize(1228, 772)},
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.scale << " per cent"; }

QImage PictureAt(int scale) {
    return LoadPanelPicture(ComputeLayout(scale, false).PictureResource).convertToFormat(QImage::Format_ARGB32);
}

// The displays write lime-green and black pixels; a 0-digit is black, so the
// ground under every dot must be black too or the digits would show as holes.
constexpr int kDarkest = 8;

bool IsDark(QRgb c) { return qRed(c) <= kDarkest && qGreen(c) <= kDarkest && qBlue(c) <= kDarkest; }

// Every pixel a dot at (x, y) may set, the 5 x 5 square about it.
testing::AssertionResult DotGroundIsDark(const QImage& image, int x, int y) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p(x + dx, y + dy);
            if (!image.rect().contains(p))
                return testing::AssertionFailure() << "(" << p.x() << ", " << p.y() << ") is off the picture";
            const QColor c = image.pixelColor(p);
            if (!IsDark(c.rgb()))
                return testing::AssertionFailure()
                       << "(" << p.x() << ", " << p.y() << ") is " << c.name().toStdString();
        }
    return testing::AssertionSuccess();
}

class PanelPictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(PanelPictureTest, LoadsOpaqueAtItsOwnSizeWithTheWindowCuttingItsEdge) {
    const PictureCase& c = GetParam();
    const MachineWindowLayout layout = ComputeLayout(c.scale, false);
    const QImage raw = LoadPanelPicture(layout.PictureResource);
    ASSERT_FALSE(raw.isNull()) << layout.PictureResource.toStdString();
    EXPECT_EQ(raw.size(), c.picture);
    EXPECT_TRUE(raw.hasAlphaChannel());
    EXPECT_EQ(raw.depth(), 32);
    // The window's client area is never larger than the picture, so the
    // picture always covers it; at 83 and 133 it is a pixel smaller each way.
    EXPECT_LE(layout.ClientSize.width(), c.picture.width());
    EXPECT_LE(layout.ClientSize.height(), c.picture.height());
    EXPECT_GE(layout.ClientSize.width(), c.picture.width() - 1);
    EXPECT_GE(layout.ClientSize.height(), c.picture.height() - 1);

    const QImage image = raw.convertToFormat(QImage::Format_ARGB32);
    int translucent = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255) ++translucent;
    EXPECT_EQ(translucent, 0);
}

TEST_P(PanelPictureTest, EveryLongTankDotFallsOnTheBlackScreen) {
    const int scale = GetParam().scale;
    const QImage image = PictureAt(scale);
    const GeometryValues g = ComputeGeometry(scale);
    for (int row = 0; row < 16; ++row) {
        const int y = g.LongTankBaseY - row * g.LongTankRowPitch;
        // The odd word's 17 digits, then the even word's 18, from the left.
        for (int place = 0; place < 35; ++place) {
            const int x = g.LongTankRightX - place * g.DotPitch;
            EXPECT_TRUE(DotGroundIsDark(image, x, y)) << "row " << row << ", place " << place;
        }
    }
}

TEST_P(PanelPictureTest, EveryRegisterDotFallsOnItsBlackBar) {
    const int scale = GetParam().scale;
    const QImage image = PictureAt(scale);
    const GeometryValues g = ComputeGeometry(scale);
    const RegisterPlaces places = PlaceRegisters(g);
    for (int part = 0; part < kRegisterPartCount; ++part) {
        const RegisterPlace& place = places[static_cast<std::size_t>(part)];
        for (int k = 0; k < place.digits; ++k)
            EXPECT_TRUE(DotGroundIsDark(image, place.rightX - k * g.DotPitch, place.y))
                << "part " << part << ", bit " << k;
    }
}

// A run of pixels on one row, from `first` to one past `last`.
struct PixelRun {
    int first = 0;
    int end = 0;
    double Centre() const { return (first + end) / 2.0; }
};

// The runs of lime-green pixels on row y, split where they lie more than
// `gap` pixels apart.
std::vector<PixelRun> GreenRuns(const QImage& image, int y, int gap) {
    std::vector<PixelRun> runs;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != kLimeGreen) continue;
        if (runs.empty() || x - runs.back().end > gap)
            runs.push_back({x, x + 1});
        else
            runs.back().end = x + 1;
    }
    return runs;
}

// The pure black run of row y that holds x.
PixelRun BlackRunAround(const QImage& image, int x, int y) {
    PixelRun run{x, x + 1};
    while (run.first > 0 && image.pixel(run.first - 1, y) == kBlack) --run.first;
    while (run.end < image.width() && image.pixel(run.end, y) == kBlack) ++run.end;
    return run;
}

// Every register shown all ones, drawn on the picture: each row of dots, as
// the pixels show it, is centred on its black bar to half a pixel.
TEST_P(PanelPictureTest, RegisterRowsAreCentredOnTheirBars) {
    const int scale = GetParam().scale;
    const QImage picture = PictureAt(scale);
    const GeometryValues g = ComputeGeometry(scale);
    MachineState machine;
    QImage drawn = picture;
    MonitorDisplay display(machine);
    display.SetGeometry(g);
    display.SetBitmap(&drawn);
    display.InitDisplays();
    machine.OrderAddress = 1023;
    machine.OrderTank = kMask17;
    machine.Accumulator = {kMask17, kMask18, kMask18, kMask18};
    machine.Multiplier = {kMask17, kMask18};
    machine.Multiplicand = {kMask17, kMask18};
    display.RefreshShortTanks();

    struct Row {
        const char* name;
        int y;
        int registers;  // rows of dots on this line of pixels
    };
    const Row rows[] = {
        {"sequence control and order tank", g.SctY, 2},
        {"multiplier", g.MultiplierY, 1},
        {"multiplicand", g.MultiplicandY, 1},
        {"accumulator", g.AccumulatorY, 1},
    };
    for (const Row& row : rows) {
        const std::vector<PixelRun> dots = GreenRuns(drawn, row.y, 3 * g.DotPitch);
        ASSERT_EQ(static_cast<int>(dots.size()), row.registers) << row.name;
        for (const PixelRun& run : dots) {
            const PixelRun bar = BlackRunAround(picture, static_cast<int>(run.Centre()), row.y);
            EXPECT_LE(bar.first, run.first) << row.name;
            EXPECT_GE(bar.end, run.end) << row.name;
            EXPECT_LE(std::abs(run.Centre() - bar.Centre()), 0.5)
                << row.name << ": dots " << run.first << ".." << run.end - 1 << ", bar " << bar.first << ".."
                << bar.end - 1;
        }
    }
}

TEST_P(PanelPictureTest, ClockFaceAndItsMarksLieOnBlack) {
    const int scale = GetParam().scale;
    const QImage image = PictureAt(scale);
    const GeometryValues g = ComputeGeometry(scale);
    // The marks stand at Scaled(30) and reach 3 pixels further, drawn with a
    // pen 2 wide.
    const int reach = Scaled(scale, 30) + 4;
    int light = 0;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx * dx + dy * dy <= reach * reach && !IsDark(image.pixel(g.ClockCentreX + dx, g.ClockCentreY + dy)))
                ++light;
    EXPECT_EQ(light, 0);
}

// Guards the darkness checks above against a picture that is simply black.
TEST_P(PanelPictureTest, ThePlatesAroundTheScreensAreLightGrey) {
    const int scale = GetParam().scale;
    const QImage image = PictureAt(scale);
    const QPoint onPlate[] = {{100, 309}, {150, 333}, {295, 240}, {500, 231}, {520, 290}, {25, 265}};
    for (QPoint k : onPlate) {
        const QPoint p(Scaled(scale, k.x()), Scaled(scale, k.y()));
        const QColor c = image.pixelColor(p);
        EXPECT_GT(std::min({c.red(), c.green(), c.blue()}), 110)
            << "(" << k.x() << ", " << k.y() << ") at 100 per cent is " << c.name().toStdString();
    }
}

// The output pane lies over the picture's paper; a row of paper left below
// it would show as a white line between the pane and the plate.
TEST_P(PanelPictureTest, NoPaperShowsBelowTheOutputPane) {
    const int scale = GetParam().scale;
    const QImage image = PictureAt(scale);
    const QRect pane = ComputeLayout(scale, false).memoEdsacOutput;
    const int below = pane.bottom() + 1;
    int white = 0;
    for (int x = pane.left(); x <= pane.right(); ++x)
        if (image.pixelColor(x, below).lightness() > 240) ++white;
    EXPECT_EQ(white, 0) << "row " << below << " under a pane " << pane.width() << " wide";
}

INSTANTIATE_TEST_SUITE_P(AllScales, PanelPictureTest, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<PictureCase>& info) {
                             return "Scale" + std::to_string(info.param.scale);
                         });

}  // namespace
}  // namespace edsac
