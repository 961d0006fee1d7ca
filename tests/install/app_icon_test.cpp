// The icon as the tool draws it at each size the desktop asks for, and the
// committed PNGs that are installed: they must be what the tool draws now,
// or the installed icon is an old picture.
#include "app_icon.h"
#include "../support/image_difference.h"
#include "main_window/window_icon.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace edsac {
namespace {

using test::LargestDifference;

TEST(AppIconTest, EverySizeIsAnOpaqueTileWithTransparentCorners) {
    for (int size : kAppIconSizes) {
        SCOPED_TRACE(size);
        const QImage icon = RenderAppIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        const int last = size - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, last - size / 16)), 255);
    }
}

TEST(AppIconTest, CommittedPngsAreWhatTheToolDrawsNow) {
    for (int size : kAppIconSizes) {
        const QString path = QStringLiteral(EDSAC_SOURCE_DIR "/packaging/icons/edsac-%1.png").arg(size);
        SCOPED_TRACE(path.toStdString() + ": regenerate with app_icon packaging/icons");
        const QImage stored(path);
        ASSERT_FALSE(stored.isNull());
        ASSERT_EQ(stored.size(), QSize(size, size));
        EXPECT_LE(LargestDifference(stored.convertToFormat(QImage::Format_ARGB32), RenderAppIcon(size)), 2);
    }
}

// The windows show the installed pictures, at every size installed.
TEST(AppIconTest, TheWindowIconIsThePackagesIconAtEverySize) {
    const QIcon icon = ProgramWindowIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : kAppIconSizes) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage stored = QImage(QStringLiteral(EDSAC_SOURCE_DIR "/packaging/icons/edsac-%1.png").arg(size))
                                  .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(shown.size(), stored.size());
        EXPECT_EQ(LargestDifference(shown, stored), 0);
    }
}

}  // namespace
}  // namespace edsac
