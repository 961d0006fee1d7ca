// The paper written as the teleprinter prints it, each finished line taken
// off the paper once written: what reaches standard output is the whole
// paper, and the paper itself never holds more than the line being printed,
// even when its own bound has torn lines off first.
#include "cli/paper_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/host.h"
#include "peripherals/tape_code.h"
#include "peripherals/teleprinter.h"

namespace edsac {
namespace {

using tape_code::kCarriageReturn;
using tape_code::kFigureShift;
using tape_code::kLetterShift;
using tape_code::kLineFeed;

TEST(PaperWriter, WritesEveryLineAndKeepsOnlyThePrintLine) {
    // Each round prints A, figure shift, 2, letter shift, CR and LF, against
    // a teleprinter that keeps all it prints, as the desktop's does: printed
    // "A2" on a line of its own, literally a new line after each four symbols.
    for (const bool literal : {false, true}) {
        SCOPED_TRACE(literal ? "literal" : "printed");
        QuietHost host;
        Teleprinter teleprinter(host);
        teleprinter.SetLiteralOutput(literal);
        std::ostringstream out;
        PaperWriter paper(out);
        Teleprinter reference(host);  // keeps all it prints, as the desktop's does
        reference.SetLiteralOutput(literal);
        std::size_t mostLines = 0;
        for (int round = 0; round < 5000; ++round) {
            for (const int code : {28, kFigureShift, 2, kLetterShift, kCarriageReturn, kLineFeed}) {
                teleprinter.PrintCode(code);
                reference.PrintCode(code);
            }
            // Overprinting the line being printed still reaches the paper.
            if (round % 7 == 0) {
                teleprinter.PrintCode(kCarriageReturn);
                reference.PrintCode(kCarriageReturn);
                teleprinter.PrintCode(3);
                reference.PrintCode(3);
            }
            ASSERT_TRUE(paper.WriteFinishedLines(teleprinter));
            mostLines = std::max(mostLines, teleprinter.Paper().Lines.size());
        }
        ASSERT_TRUE(paper.WriteRest(teleprinter));
        EXPECT_EQ(mostLines, 1u) << "finished lines are kept after they were written";
        EXPECT_EQ(out.str(), reference.OutputText());
        EXPECT_GT(reference.Paper().Lines.size(), 5000u);
    }
}

TEST(PaperWriter, WritesEveryLineOfAPaperThatKeepsOnlyTheLast) {
    QuietHost host;
    Teleprinter printer(host, 2);
    std::ostringstream out;
    PaperWriter writer(out);
    std::string expected;
    printer.PrintCode(kFigureShift);
    for (int line = 0; line < 300; ++line) {
        for (int code : {line % 10, (line / 10) % 10, kCarriageReturn, kLineFeed}) {
            printer.PrintCode(code);
            ASSERT_TRUE(writer.WriteFinishedLines(printer));
        }
        expected += std::to_string(line % 10) + std::to_string((line / 10) % 10) + "\n";
    }
    printer.PrintCode(7);
    ASSERT_TRUE(writer.WriteRest(printer));
    EXPECT_GT(printer.Paper().DroppedLines, 250u);
    EXPECT_EQ(out.str(), expected + "7");
}

}  // namespace
}  // namespace edsac
