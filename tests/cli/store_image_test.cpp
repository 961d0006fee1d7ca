/*
 * Feeds short texts to ParseStoreImage: good ones must give their address and value pairs in
 * order, bad ones a message with the file's name and line, and no cells.
 */
#include "cli/store_image.h"

#include <gtest/gtest.h>

namespace edsac {
namespace {

using Cells = std::vector<std::pair<int, std::int32_t>>;

TEST(StoreImageTest, LinesEndAtLfCrLfOrALoneCr) {
    struct Case {
        std::string text;
        Cells cells;
    };
    // In the last case the CR ends an empty line before the CR LF, which counts as one end.
    const Case cases[] = {
        {"1 2\n3 4\n", {{1, 2}, {3, 4}}},
        {"1 2\r\n3 4\r\n", {{1, 2}, {3, 4}}},
        {"1 2\r3 4\r", {{1, 2}, {3, 4}}},
        {"# a\r1 2\r\r\n3 4", {{1, 2}, {3, 4}}},
    };
    for (const auto& c : cases) {
        const StoreImage image = ParseStoreImage(c.text, "f");
        EXPECT_TRUE(image.ok()) << image.error;
        EXPECT_EQ(image.cells, c.cells) << c.text;
    }
}

TEST(StoreImageTest, ErrorsNameTheLineCountingEveryKindOfLineEnd) {
    struct Case {
        std::string text;
        std::string error;
    };
    // The second text has lines "1 2", empty, "4 5", empty, "1 3", hence 5. 9223372036854775808 is
    // 2^63, one past the signed 64-bit range.
    const Case cases[] = {
        {"1 2\r1 3\n", "f:2: address 1 already given on line 1"},
        {"1 2\r\n\r4 5\n\n1 3", "f:5: address 1 already given on line 1"},
        {"\r\r0 9223372036854775808", "f:3: number 9223372036854775808 is out of range"},
        {"-99999999999999999999 1", "f:1: number -99999999999999999999 is out of range"},
        {"1 2\r7 x", "f:2: expected two decimal numbers, ADDRESS VALUE"},
    };
    for (const auto& c : cases) {
        const StoreImage image = ParseStoreImage(c.text, "f");
        EXPECT_EQ(image.error, c.error) << c.text;
        EXPECT_TRUE(image.cells.empty());
    }
}

}  // namespace
}  // namespace edsac
