// A tape's name goes into the JSON load map as it was given, and a file
// name is any bytes but '/' and NUL: whatever they are, the string parses.
#include "cli/tape_names.h"

#include <gtest/gtest.h>

namespace edsac {
namespace {

TEST(JsonString, EveryNameIsAStringJsonReadersParse) {
    struct Case {
        std::string name, json;
    };
    const Case cases[] = {
        {"Squares.txt", R"("Squares.txt")"},
        {"", R"("")"},
        {"say \"hi\"\\.txt", R"("say \"hi\"\\.txt")"},
        {"tab\tand\nline", R"("tab\u0009and\u000aline")"},
        {"del\x7f", R"("del\u007f")"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\""},
        // Latin-1, as an old file system might hold it.
        {"caf\xe9.txt", R"("caf\udce9.txt")"},
        {"\xff\xfe", R"("\udcff\udcfe")"},
        {"\x80lone", R"("\udc80lone")"},
        {"cut\xe2\x82", R"("cut\udce2\udc82")"},
        {"\xc0\xaf overlong", R"("\udcc0\udcaf overlong")"},
        {"\xed\xa0\x80 surrogate", R"("\udced\udca0\udc80 surrogate")"},
        {"\xf4\x90\x80\x80 too high", R"("\udcf4\udc90\udc80\udc80 too high")"},
        {"\xe2\x28\xa1", R"("\udce2(\udca1")"},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonString(c.name), c.json) << c.name;
}

}  // namespace
}  // namespace edsac
