// Reading a tape or image whole, against the size limit: the limit made
// small here, at a size that fits in one piece read and at one piece's size.
#include "cli/input_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace edsac {
namespace {

namespace fs = std::filesystem;

TEST(InputFile, AnInputOfTheLimitIsReadAndOneByteMoreIsRefused) {
    const fs::path path = fs::temp_directory_path() / ("edsac-input-limit-" + std::to_string(::getpid()));
    struct Case {
        std::size_t limit;
        std::size_t size;
        bool read;
        const char* tooLarge;  // what the refusal says of the limit
    };
    const Case cases[] = {
        {10, 10, true, ""},
        {10, 11, false, "larger than 10 bytes, not a tape"},
        {64 * 1024, 64 * 1024, true, ""},
        {64 * 1024, 64 * 1024 + 1, false, "larger than 65536 bytes, not a tape"},
        {1 << 20, (1 << 20) + 1, false, "larger than 1 MiB, not a tape"},
    };
    for (const auto& c : cases) {
        const std::string content(c.size, 'Z');
        std::ofstream(path, std::ios::binary) << content;
        for (const bool fromStandardInput : {false, true}) {
            SCOPED_TRACE(std::to_string(c.size) + " bytes, limit " + std::to_string(c.limit) +
                         (fromStandardInput ? ", standard input" : ", a file"));
            std::istringstream standardInput(content);
            const std::string name = fromStandardInput ? "-" : path.string();
            std::string text, error;
            EXPECT_EQ(ReadInputFile(name, standardInput, text, error, c.limit), c.read);
            if (c.read) {
                EXPECT_EQ(text, content);
                EXPECT_EQ(error, "");
            } else {
                EXPECT_EQ(text, "");
                EXPECT_EQ(error,
                          (fromStandardInput ? std::string("standard input") : path.string()) + ": " + c.tooLarge);
            }
        }
    }
    fs::remove(path);
}

}  // namespace
}  // namespace edsac
