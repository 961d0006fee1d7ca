/*
 * Passes lists of family names to SymbolFontMissing and checks that the font counts as present
 * only when one entry is exactly "Wingdings"; another letter case, a leading space, a numbered
 * sibling or a bracketed suffix leaves it missing.
 */
#include "machine_window/symbol_font.h"

#include <gtest/gtest.h>

namespace edsac {
namespace {

struct FontListCase {
    QStringList families;
    bool missing;
};

TEST(SymbolFontTest, OnlyAnExactCaseSensitiveNameCounts) {
    const FontListCase cases[] = {
        {{}, true},
        {{"DejaVu Sans", "Liberation Serif"}, true},
        {{"wingdings"}, true},
        {{"WINGDINGS"}, true},
        {{"Wingdings 2", "Wingdings 3"}, true},
        {{" Wingdings"}, true},
        {{"Wingdings [Monotype]"}, true},
        {{"Wingdings"}, false},
        {{"Arial", "Courier New", "Wingdings", "Webdings"}, false},
        {{"wingdings", "Wingdings"}, false},
    };
    for (const FontListCase& c : cases) {
        EXPECT_EQ(SymbolFontMissing(c.families), c.missing) << c.families.join(", ").toStdString();
    }
}

}  // namespace
}  // namespace edsac
