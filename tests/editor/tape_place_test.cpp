// Where the reader stopped, found again in the text the tape was made from:
// an illegal character wherever it stands, the last byte of the tape
// included, and the end of the tape.
#include "editor/tape_place.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/recording_host.h"
#include "options/settings.h"
#include "peripherals/tape_reader.h"

namespace edsac {
namespace {

struct StopCase {
    const char* what;
    std::string text;
    bool illegal;        // the reader stops on an illegal character
    std::size_t offset;  // in the text: the illegal character, or the end
};

TEST(TapePlace, TheStopIsFoundInTheTextWhereverItIs) {
    const StopCase cases[] = {
        {"illegal first byte", "%T64K\nGK\n", true, 0},
        {"illegal in the middle", "T64K\r\nG%K\nZF\n", true, 7},
        {"illegal last byte", "T64K\nGK\nA 5 %", true, 12},
        {"illegal last byte before a final line break", "T64K\nGK\nA 5 %\n", true, 12},
        {"illegal last byte before a final CR LF", "T64K\r\nGK\r\nA 5 %\r\n", true, 14},
        {"illegal byte alone", "%", true, 0},
        {"the end of the tape", "T64K\nGK\nA 5 F\n", false, 14},
        {"the end of a tape without a final line break", "T64K\nGK\nA 5 F", false, 13},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.what);
        Settings settings = PreferenceDefaults();
        test::RecordingHost host;
        TapeReader reader(settings, host);
        reader.SetTape(TapeFromText(c.text));
        reader.RewindTape();
        TapeRead read{kTapeOk, 0};
        while (read.status == kTapeOk) read = reader.ReadTapeCode();
        ASSERT_EQ(read.status == kTapeIllegal, c.illegal);
        const std::size_t offset = TextOffsetOfTapeIndex(c.text, TapeStopIndex(reader, c.illegal));
        EXPECT_EQ(offset, c.offset);
        if (c.illegal) {
            EXPECT_EQ(c.text[offset], '%');
        }
    }
}

}  // namespace
}  // namespace edsac
