// The tape font: monospaced by measurement at the size asked for, whatever
// family was asked for, down to the face the program carries. The test
// environment has only the fonts in fonts/: Liberation Mono is monospaced,
// Liberation Serif and Sans are not, the generic "monospace" is another
// name for Liberation Mono, and any other name resolves to Liberation Sans,
// as a missing family resolves to a proportional default on many desktops.
#include "fonts/tape_font.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

#include "fonts/carried_font.h"

namespace edsac {
namespace {

QFont Family(const char* name, int points = 10) {
    QFont font(QString::fromLatin1(name));
    font.setPointSize(points);
    return font;
}

TEST(IsMonospaced, MeasuresTheFaceTheFamilyResolvesTo) {
    const struct {
        const char* family;
        bool monospaced;
    } kCases[] = {
        // "Courier New" is the preference default, missing here.
        {"Liberation Mono", true},
        {"monospace", true},
        {"Courier New", false},
        {"No Such Family 8471", false},
        {"Liberation Serif", false},
        {"DejaVu Serif", false},
        {"", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.family);
        for (int points : {7, 9, 13, 24}) EXPECT_EQ(IsMonospaced(Family(c.family, points)), c.monospaced) << points;
    }
}

// The face the program carries is the file it was built with, wherever the
// family name might lead otherwise.
TEST(CarriedFace, IsTheCarriedFileAndMonospaced) {
    const QString family = CarriedMonospacedFamily();
    ASSERT_FALSE(family.isEmpty());
    EXPECT_TRUE(QFontDatabase::families().contains(family));
    QFile file(QStringLiteral(":/fonts/LiberationMono-Regular.ttf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QRawFont carried(file.readAll(), 12);
    QFont font(family);
    font.setPointSize(12);
    EXPECT_EQ(QRawFont::fromFont(font).fontTable("head"), carried.fontTable("head"));
    EXPECT_TRUE(IsMonospaced(font));
}

TEST(FirstMonospaced, TakesTheFirstMonospacedFamilyElseTheCarriedFace) {
    const QString carried = CarriedMonospacedFamily();
    const struct {
        QStringList families;
        QString expected;
    } kCases[] = {
        {{"monospace"}, "monospace"},
        {{"Liberation Serif", "", "monospace", "Liberation Mono"}, "monospace"},
        {{"Liberation Serif", "No Such Family 8471", "Liberation Sans"}, carried},
        {{"", "DejaVu Serif"}, carried},
        {{}, carried},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.families.join(QLatin1Char('|')).toStdString());
        for (int points : {6, 11}) {
            const QFont font = FirstMonospaced(c.families, points);
            EXPECT_EQ(font.family(), c.expected);
            EXPECT_EQ(font.pointSize(), points);
            EXPECT_TRUE(IsMonospaced(font));
        }
    }
}

// Whatever the family asked for, tape text comes out monospaced at the size
// chosen; a family that is monospaced is kept.
TEST(TapeFont, IsMonospacedAtTheChosenSizeWhateverTheFamily) {
    const struct {
        const char* family;
        bool kept;
    } kCases[] = {
        {"Liberation Mono", true},
        {"monospace", true},
        {"Courier New", false},  // the preference default,
                                 // missing here
        {"No Such Family 8471", false},
        {"Liberation Serif", false},
        {"DejaVu Serif", false},
        {"", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.family);
        for (int points : {6, 9, 18}) {
            const QFont font = TapeFont(QString::fromLatin1(c.family), points);
            EXPECT_TRUE(IsMonospaced(font)) << QFontInfo(font).family().toStdString();
            EXPECT_EQ(font.pointSize(), points);
            EXPECT_EQ(QFontInfo(font).pointSize(), points);
            if (c.kept) {
                EXPECT_EQ(font.family(), QString::fromLatin1(c.family));
            }
        }
    }
}

TEST(TapeFont, ASizeOfNoneIsTheDesktopsFixedFontSize) {
    const int desktop = QFontDatabase::systemFont(QFontDatabase::FixedFont).pointSize();
    ASSERT_GT(desktop, 0);
    for (int none : {0, -1}) {
        const QFont font = TapeFont(QStringLiteral("Liberation Serif"), none);
        EXPECT_EQ(font.pointSize(), desktop) << none;
        EXPECT_TRUE(IsMonospaced(font)) << none;
    }
}

}  // namespace
}  // namespace edsac
