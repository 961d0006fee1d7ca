// edsac-run's command line read into its options: what each option sets,
// and the sentence each misuse is refused with.
#include "cli/run_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace edsac {
namespace {

// Pairs a command line that must be accepted with a test on the options it yields. A case speaks
// only for the fields its predicate reads; a change to another field would not fail it.
struct SetCase {
    // Without the program's name: the first element is already an option or a tape.
    std::vector<std::string> args;
    // Takes the options themselves, so it can be called only after the parse is known to have
    // given some.
    std::function<bool(const RunOptions&)> holds;
};

TEST(RunOptions, EachOptionSetsWhatItNames) {
    // A tape such as t.txt is named even where the case is about an option, because a command line
    // with neither tape nor image is refused. For the same reason --back and --last-writer come
    // with --history here. The greatest order limit, 18446744073709551615, is 2^64 - 1; the
    // refusals below try one more.
    const SetCase cases[] = {
        {{"t.txt"},
         [](const RunOptions& o) {
             // The defaults, seen with a tape and no option at all.
             return o.initialOrders == 2 && o.maxOrders == 100'000'000 && o.tapes == std::vector<std::string>{"t.txt"};
         }},
        {{"--max-orders=5000", "--dial=1,2", "t.txt"},
         [](const RunOptions& o) {
             // A value may be joined to its option with an equals sign; the commas after it still
             // split the list.
             return o.maxOrders == 5000u && o.dial == std::vector<int>{1, 2};
         }},
        {{"a.txt", "-", "b.txt"},
         [](const RunOptions& o) {
             // Tapes keep the order they are given in, and a lone - is a tape in its place among
             // them, not an option.
             return o.tapes == std::vector<std::string>{"a.txt", "-", "b.txt"};
         }},
        {{"--", "--trace", "-x"},
         [](const RunOptions& o) {
             // After -- even a known option's name is a tape, and the -- itself is not kept.
             // Without it, -x is refused as an unknown option.
             return !o.trace && o.tapes == std::vector<std::string>{"--trace", "-x"};
         }},
        {{"--ignore-case", "t.txt"}, [](const RunOptions& o) { return o.ignoreCase; }},
        {{"--literal", "t.txt"}, [](const RunOptions& o) { return o.literal; }},
        {{"--trace", "t.txt"}, [](const RunOptions& o) { return o.trace; }},
        {{"--history", "t.txt"}, [](const RunOptions& o) { return o.history; }},
        {{"--history", "--back", "12", "t.txt"}, [](const RunOptions& o) { return o.back == 12u; }},
        {{"--history", "--last-writer", "80,81", "t.txt"},
         [](const RunOptions& o) {
             return o.lastWriters == std::vector<int>{80, 81};
         }},
        {{"--debug", "t.txt"}, [](const RunOptions& o) { return o.debug; }},
        {{"--real-time", "t.txt"}, [](const RunOptions& o) { return o.realTime; }},
        {{"--sound", "t.txt"}, [](const RunOptions& o) { return o.sound; }},
        {{"--help", "t.txt"}, [](const RunOptions& o) { return o.help; }},
        {{"-h", "t.txt"}, [](const RunOptions& o) { return o.help; }},
        {{"--initial-orders", "1", "t.txt"}, [](const RunOptions& o) { return o.initialOrders == 1; }},
        {{"--image", "i.txt", "--start", "64"},
         [](const RunOptions& o) { return o.image == "i.txt" && o.start == 64; }},
        {{"--max-orders", "18446744073709551615", "t.txt"},
         [](const RunOptions& o) { return o.maxOrders == 18446744073709551615u; }},
        {{"--dial", "1,10,3", "t.txt"},
         [](const RunOptions& o) {
             return o.dial == std::vector<int>{1, 10, 3};
         }},
        {{"--state", "s.json", "t.txt"}, [](const RunOptions& o) { return o.stateFile == "s.json"; }},
        {{"--listing", "-", "t.txt"}, [](const RunOptions& o) { return o.listingFile == "-"; }},
        {{"--load-map", "m.csv", "t.txt"}, [](const RunOptions& o) { return o.loadMapFile == "m.csv"; }},
        {{"--profile", "p.csv", "t.txt"}, [](const RunOptions& o) { return o.profileFile == "p.csv"; }},
        {{"--break", "5,1023", "--break", "0", "t.txt"},
         [](const RunOptions& o) {
             // A repeated option adds to the list instead of replacing it: 5,1023 and then 0 give
             // 5, 1023, 0, in the order typed and unsorted. Both ends of the address range are
             // accepted.
             return o.breakpoints == std::vector<int>{5, 1023, 0};
         }},
        {{"--watch", "77", "t.txt"}, [](const RunOptions& o) { return o.watches == std::vector<int>{77}; }},
        {{"--break-line", "a.txt:6", "a.txt"},
         [](const RunOptions& o) {
             // The value is kept as typed and also resolved against the tapes named. The only tape
             // has number 1, while lines are stored from 0, so the 6 typed becomes 5.
             return o.lineBreakValues == std::vector<std::string>{"a.txt:6"} && o.lineBreakpoints.size() == 1 &&
                    o.lineBreakpoints[0].tape == 1 && o.lineBreakpoints[0].line == 5;
         }},
        {{"--trace", "--trace", "t.txt"}, [](const RunOptions& o) { return o.trace; }},
    };
    for (const SetCase& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        // Names the command line in a failure message, as the cases have no titles.
        SCOPED_TRACE(line);
        const ParsedOptions parsed = ParseRunOptions(c.args);
        // Must be an ASSERT: the options are dereferenced below. A failure here ends the test, so
        // the cases after it do not run.
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_TRUE(parsed.error.empty());
        EXPECT_TRUE(c.holds(*parsed.options));
    }
}

// Pairs a command line that must be refused with the whole sentence expected, without the
// "edsac-run: " that a run puts before it on standard error.
struct RefusalCase {
    std::vector<std::string> args;
    const char* error;
};

// The sentences are compared in full, so a change of wording in the parser needs the same change
// here.
TEST(RunOptions, EachMisuseIsRefusedWithItsOwnSentence) {
    // Some command lines are wrong in two ways and fix which sentence wins: a second --image with
    // no file is reported as given twice, and --start 5 alone as lacking --image, not as lacking a
    // tape. Numbers are tried just outside their range: 1024 for an address, 0 for a dialled
    // number, 2^64 for the order limit. In an address list the faulty item is quoted, so 80,x
    // names only x.
    const RefusalCase cases[] = {
        {{}, "no TAPE given (name - to read the tape from standard input)"},
        {{"--trace"}, "no TAPE given (name - to read the tape from standard input)"},
        {{"--trace=1", "t.txt"}, "--trace takes no value"},
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"-x", "a.txt"}, "unknown option -x"},
        {{"--back"}, "--back takes a whole number of orders"},
        {{"--back", "x"}, "--back takes a whole number of orders"},
        {{"--last-writer"}, "--last-writer takes addresses 0..1023 separated by commas"},
        {{"--last-writer", "80,x"}, "--last-writer takes addresses 0..1023 separated by commas; \"x\" is not one"},
        {{"--initial-orders", "3"}, "--initial-orders takes 1 or 2"},
        {{"--initial-orders"}, "--initial-orders takes 1 or 2"},
        {{"--image", "a", "--image", "b"}, "--image given twice; a run loads one image"},
        {{"--image", "a", "--image"}, "--image given twice; a run loads one image"},
        {{"--image"}, "--image takes a file"},
        {{"--start", "1024"}, "--start takes an address 0..1023"},
        {{"--start"}, "--start takes an address 0..1023"},
        {{"--start", "5"}, "--start goes with --image"},
        {{"--max-orders", "18446744073709551616"}, "--max-orders 18446744073709551616 is out of range"},
        {{"--max-orders", "-1"}, "--max-orders takes a whole number"},
        {{"--max-orders"}, "--max-orders takes a whole number"},
        {{"--dial", "0"}, "--dial takes a comma-separated list of numbers 1..10"},
        {{"--dial"}, "--dial takes a comma-separated list of numbers 1..10"},
        {{"--state"}, "--state takes a file"},
        {{"--listing"}, "--listing takes a file"},
        {{"--load-map"}, "--load-map takes a file"},
        {{"--profile"}, "--profile takes a file"},
        {{"--break-line"}, "--break-line takes TAPE:LINE, LINE from 1, commas between"},
        {{"--break-line", "a.txt:1", "--image", "i"},
         "--break-line goes with a tape that the initial orders load, not with --image"},
        {{"--break"}, "--break takes addresses 0..1023 separated by commas"},
        {{"--watch", "1024"}, "--watch takes addresses 0..1023 separated by commas; \"1024\" is not one"},
        {{"--back", "3"}, "--back goes with --history"},
        {{"--last-writer", "3"}, "--last-writer goes with --history"},
        {{"--history", "--debug", "--back", "3"},
         "--back and --last-writer go with a batch run; --debug has back and who-wrote"},
        {{"--debug", "-"}, "--debug reads its commands from standard input: no TAPE or --image may be - with it"},
        {{"--debug", "--image", "-"},
         "--debug reads its commands from standard input: no TAPE or --image may be - with it"},
    };
    for (const RefusalCase& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        const ParsedOptions parsed = ParseRunOptions(c.args);
        // A refusal gives no options at all, not a partly filled set.
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.error, c.error);
    }
}

}  // namespace
}  // namespace edsac
