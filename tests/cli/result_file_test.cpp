#include "cli/result_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace edsac {
namespace {

namespace fs = std::filesystem;

class ResultFileTest : public ::testing::Test {
protected:
    ResultFileTest() {
        dir = fs::temp_directory_path() / ("edsac-result-file-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    ~ResultFileTest() override { fs::remove_all(dir); }

    static std::string Text(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::size_t FilesInDir() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    fs::path dir;
};

TEST_F(ResultFileTest, ReplacesTheOldFileWholeAndLeavesNoTemporary) {
    const fs::path path = dir / "state.json";
    std::ofstream(path) << "the old state, longer than the new one";
    ResultFile file;
    std::string error;
    ASSERT_TRUE(file.Open(path.string(), error)) << error;
    EXPECT_EQ(Text(path), "the old state, longer than the new one") << "untouched until the run ends";
    ASSERT_TRUE(file.Commit("{}\n", error)) << error;
    EXPECT_EQ(Text(path), "{}\n");
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(ResultFileTest, FailuresNameTheFileAndTheReasonAndKeepTheOldFile) {
    ResultFile missing;
    std::string error;
    EXPECT_FALSE(missing.Open((dir / "no" / "s.json").string(), error));
    EXPECT_EQ(error, (dir / "no" / "s.json").string() + ": cannot be written: No such file or directory");

    // The path turns into a folder during the run: the rename fails and the
    // temporary file goes.
    const fs::path path = dir / "s.json";
    ResultFile file;
    ASSERT_TRUE(file.Open(path.string(), error)) << error;
    fs::create_directories(path / "inside");
    EXPECT_FALSE(file.Commit("{}\n", error));
    EXPECT_EQ(error.rfind(path.string() + ": cannot be replaced: ", 0), 0u) << error;
    EXPECT_TRUE(fs::is_directory(path / "inside"));
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(ResultFileTest, AnAbandonedFileLeavesNoTemporary) {
    {
        ResultFile file;
        std::string error;
        ASSERT_TRUE(file.Open((dir / "s.json").string(), error)) << error;
        EXPECT_EQ(FilesInDir(), 1u);
    }
    EXPECT_EQ(FilesInDir(), 0u);
}

}  // namespace
}  // namespace edsac
