// Standard output of edsac-run from a paper that keeps only its last lines:
// every line is written once, in order, though the paper has long since
// torn it off.
#include "cli/paper_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../support/recording_host.h"
#include "peripherals/teleprinter.h"

namespace edsac {
namespace {

TEST(PaperWriter, WritesEveryLineOfAPaperThatKeepsOnlyTheLast) {
    constexpr int kFigures = 11, kCarriageReturn = 18, kLineFeed = 24;
    test::RecordingHost host;
    Teleprinter printer(host, 2);
    std::ostringstream out;
    PaperWriter writer(out);
    std::string expected;
    printer.PrintCode(kFigures);
    for (int line = 0; line < 300; ++line) {
        for (int code : {line % 10, (line / 10) % 10, kCarriageReturn, kLineFeed}) {
            printer.PrintCode(code);
            ASSERT_TRUE(writer.WriteFinishedLines(printer.Paper()));
        }
        expected += std::to_string(line % 10) + std::to_string((line / 10) % 10) + "\n";
    }
    printer.PrintCode(7);
    ASSERT_TRUE(writer.WriteRest(printer.Paper()));
    EXPECT_GT(printer.Paper().DroppedLines, 250u);
    EXPECT_EQ(out.str(), expected + "7");
}

}  // namespace
}  // namespace edsac
