/*
 * Turns the words of the command line into a RunOptions, or into the text of the first error met.
 * ParseRunOptions walks the words from left to right: tapes are gathered in order, and an option
 * is looked up in kOptionRows, whose row either names a flag to set or a function that reads the
 * option's value. Both work on one Parsing, which is handed back only if nothing failed. Checks
 * that need the whole line, such as which options go together and which tape a line breakpoint
 * means, wait for Finish after the last word.
 */
#include "cli/run_options.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

#include "cli/line_breakpoint_option.h"

namespace edsac {

namespace {

// A whole decimal number, nothing before or after it.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    if (text.empty()) return std::nullopt;
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars skips no blanks and takes no '+', and stops quietly at the first character that
    // is no digit. Comparing ptr with the end is what refuses "12x"; ec refuses an empty match and
    // a number too large for T.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

// Digits only, but too many of them for the number.
bool IsOutOfRange(std::string_view text) {
    std::uint64_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On overflow from_chars still moves past all the digits, so ptr at the end tells
    // "99999999999999999999", too large for 64 bits, from the same digits followed by a letter.
    return ec == std::errc::result_out_of_range && ptr == text.data() + text.size();
}

// All or nothing: one bad item drops the whole list. An empty item is bad too, so "3," and "" are
// refused and a list that comes back holds at least one number.
std::optional<std::vector<int>> ParseDialList(std::string_view text) {
    std::vector<int> numbers;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        // For "3,10" the first turn takes one character from 0, and the second starts at 2, finds
        // no comma and takes the rest, since substr with npos runs to the end.
        const auto n = ParseNumber<int>(text.substr(from, comma == std::string_view::npos ? comma : comma - from));
        if (!n || *n < 1 || *n > 10) return std::nullopt;
        numbers.push_back(*n);
        if (comma == std::string_view::npos) return numbers;
        from = comma + 1;
    }
}

// Appends the comma-separated addresses of `text` to `addresses`; the error
// names the first item that is not an address.
bool ParseAddressList(const std::string& option, std::string_view text, std::vector<int>& addresses,
                      std::string& error) {
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        const std::string_view item = text.substr(from, comma == std::string_view::npos ? comma : comma - from);
        const auto n = ParseNumber<int>(item);
        if (!n || *n < 0 || *n > 1023) {
            error = option + " takes addresses 0..1023 separated by commas; \"" + std::string(item) + "\" is not one";
            return false;
        }
        // Added as it is read, so "5,x" leaves 5 in `addresses` though the call fails. That does
        // no harm as long as the caller gives up the whole parse on an error, as ParseRunOptions
        // does.
        addresses.push_back(*n);
        if (comma == std::string_view::npos) return true;
        from = comma + 1;
    }
}

}  // namespace

// One string literal in pieces, which the caller must not free. The ranges in it are written by
// hand: a change to the checks in ParseDialList, ParseAddressList or ApplyStart has to be made
// here as well.
const char* RunUsage() {
    return "usage: edsac-run [OPTIONS] [TAPE ...]\n"
           "  --initial-orders 1|2  initial orders Start loads (default 2)\n"
           "  --ignore-case         lower-case tape letters read as capitals\n"
           "  --literal             literal output (tape symbols in groups of four)\n"
           "  --image FILE          load store cells from FILE (lines: ADDRESS VALUE)\n"
           "  --start N             with --image: address of the first order (default 0)\n"
           "  --max-orders N        stop after N orders in all (default 100000000)\n"
           "  --dial LIST           numbers 1..10 dialled at successive Z stops\n"
           "  --state FILE          write the final machine state as JSON\n"
           "  --listing FILE        write the final store, a line per cell (- : standard error):\n"
           "                        address (4 wide), order (8), integer (6), fraction (9),\n"
           "                        and on odd addresses the long fraction of the pair (14),\n"
           "                        right-aligned but the order, two spaces apart\n"
           "  --break LIST          stop before obeying the order at each address (0..1023)\n"
           "  --watch LIST          stop after an order writes a cell at each address (0..1023)\n"
           "                        (neither stops the initial orders loading the tape: both\n"
           "                        are armed at the first order obeyed past their cells)\n"
           "  --break-line TAPE:LINE[,...]\n"
           "                        stop before obeying an order that line of the tape gave\n"
           "                        (TAPE as named here, or its file name; LINE from 1;\n"
           "                        a LINE alone is on the tape before it: a.txt:5,9)\n"
           "  --load-map FILE       write the cells the tapes gave (- : standard error), CSV:\n"
           "                        address,tape,line,first,last,word,changed (columns from 1,\n"
           "                        word as loaded, changed: true when the program wrote\n"
           "                        another word there since); JSON when FILE ends in .json\n"
           "  --profile FILE        write per cell that ran (- : standard error), CSV:\n"
           "                        address,tape_line,orders,time_us (TAPE:LINE or empty)\n"
           "  --trace               one line per order on standard error\n"
           "  --history             keep the run's history, to go back through after it\n"
           "  --back N              with --history: after the run, go back N orders and write\n"
           "                        the state, listing and paper as they were there (the\n"
           "                        paper is held until then; the stop line tells the run's)\n"
           "  --last-writer LIST    with --history: for each address (0..1023), the order that\n"
           "                        last wrote the cell before the run stopped, on standard\n"
           "                        error: its address and text, the order count after it,\n"
           "                        and the tape line it was loaded from where known\n"
           "  --debug               debug interactively: commands on standard input, replies,\n"
           "                        paper and messages on standard output (help lists them)\n"
           "  --real-time           pace the run against the wall clock\n"
           "  --sound               play the sound effects\n"
           "  --version             print the version and exit\n"
           "  -h, --help            print this help and exit\n"
           "An option's value may also follow it after '=': --max-orders=5000.\n"
           "A run needs a TAPE or --image FILE. A TAPE or image named - is read from standard input;\n"
           "inputs above 64 MiB are refused.\n"
           "The run ends with a line on standard error saying where and why the machine stopped,\n"
           "and the last jump taken: \"Stopped at 2: P 8 D names no order; jumped from 73 (G 1 F)\".\n"
           "Exit status: 0 Z order, 1 a code that names no order, 2 usage or input/output error,\n"
           "3 order limit, 4 end of the last tape, 5 illegal tape character, 6 breakpoint or watch;\n"
           "a run cut short by a signal ends by it (128 + its number: 129 HUP, 130 INT, 141 PIPE, 143 TERM).\n";
}

namespace {

// What the parse keeps beside the options themselves.
struct Parsing {
    RunOptions options;
    // Kept apart because the start address alone cannot tell "--start 0" from no --start at all;
    // Finish needs to know, to refuse the option without --image.
    bool startGiven = false;
};

// The word after an option that takes one; none at the end of the line.
using Value = std::optional<std::string>;
// An option's effect on the parse: empty, or the error to stop on.
using Apply = std::string (*)(Parsing& parsing, const std::string& option, const Value& value);

// A switch sets its flag; any other option takes the next word and applies it.
struct OptionRow {
    std::string_view name;
    // A row sets either `flag` or `apply`. ParseRunOptions tests `flag` first and calls `apply`
    // unchecked when it is null, so a row with neither would call a null pointer.
    bool RunOptions::*flag = nullptr;
    Apply apply = nullptr;
};

// Parsed as unsigned, so "-1" fails as text that is no number. A missing value gets the same
// message, and a second --back replaces the first.
std::string ApplyBack(Parsing& p, const std::string&, const Value& v) {
    const auto n = v ? ParseNumber<std::uint64_t>(*v) : std::nullopt;
    if (!n) return "--back takes a whole number of orders";
    p.options.back = *n;
    return {};
}

// Shared by the options that take address lists; the lambdas in kOptionRows choose the vector. The
// result of ParseAddressList can be ignored because `error` stays empty on success. Giving the
// option again adds to the list.
std::string ApplyAddresses(std::vector<int>& addresses, const std::string& option, const Value& v) {
    if (!v) return option + " takes addresses 0..1023 separated by commas";
    std::string error;
    ParseAddressList(option, *v, addresses, error);
    return error;
}

std::string ApplyInitialOrders(Parsing& p, const std::string&, const Value& v) {
    if (!v || (*v != "1" && *v != "2")) return "--initial-orders takes 1 or 2";
    // The check above leaves just "1" or "2", so the first character is the whole value: '2' - '0'
    // is 2.
    p.options.initialOrders = (*v)[0] - '0';
    return {};
}

std::string ApplyImage(Parsing& p, const std::string&, const Value& v) {
    // Tested before the value, so a second --image at the end of the line is reported as a repeat
    // and not as a missing file.
    if (p.options.image) return "--image given twice; a run loads one image";
    if (!v) return "--image takes a file";
    p.options.image = *v;
    return {};
}

std::string ApplyStart(Parsing& p, const std::string&, const Value& v) {
    // Read as a signed int, so "-1" parses and is then refused by the range check, with the same
    // message as a word that is no number.
    const auto n = v ? ParseNumber<int>(*v) : std::nullopt;
    if (!n || *n < 0 || *n > 1023) return "--start takes an address 0..1023";
    p.options.start = *n;
    p.startGiven = true;
    return {};
}

std::string ApplyMaxOrders(Parsing& p, const std::string&, const Value& v) {
    const auto n = v ? ParseNumber<std::uint64_t>(*v) : std::nullopt;
    // Must come before the general message: a number too large also leaves `n` empty, and would
    // otherwise be called no whole number.
    if (!n && v && IsOutOfRange(*v)) return "--max-orders " + *v + " is out of range";
    if (!n) return "--max-orders takes a whole number";
    p.options.maxOrders = *n;
    return {};
}

std::string ApplyDial(Parsing& p, const std::string&, const Value& v) {
    const auto list = v ? ParseDialList(*v) : std::nullopt;
    if (!list) return "--dial takes a comma-separated list of numbers 1..10";
    // Replaces an earlier --dial, unlike the address lists, which grow.
    p.options.dial = *list;
    return {};
}

// An option naming a file for a result.
template <std::optional<std::string> RunOptions::*kFile>
std::string ApplyFile(Parsing& p, const std::string& option, const Value& v) {
    // The member is a template argument, so each use in the table is a plain function that fits
    // Apply. The name is stored unexamined, "-" and an empty one included, and the last one given
    // wins.
    if (!v) return option + " takes a file";
    p.options.*kFile = *v;
    return {};
}

std::string ApplyBreakLine(Parsing& p, const std::string&, const Value& v) {
    if (!v) return "--break-line takes TAPE:LINE, LINE from 1, commas between";
    p.options.lineBreakValues.push_back(*v);
    return {};
}

// Names are matched whole, so the order of rows does not matter and "--break" cannot catch
// "--break-line". A new switch needs just its flag; a new option with a value needs nullptr in the
// flag's place.
const OptionRow kOptionRows[] = {
    {"--ignore-case", &RunOptions::ignoreCase},
    {"--literal", &RunOptions::literal},
    {"--trace", &RunOptions::trace},
    {"--history", &RunOptions::history},
    {"--back", nullptr, ApplyBack},
    {"--last-writer", nullptr,
     [](Parsing& p, const std::string& o, const Value& v) { return ApplyAddresses(p.options.lastWriters, o, v); }},
    {"--debug", &RunOptions::debug},
    {"--real-time", &RunOptions::realTime},
    {"--sound", &RunOptions::sound},
    {"--help", &RunOptions::help},
    {"--version", &RunOptions::version},
    {"-h", &RunOptions::help},
    {"--initial-orders", nullptr, ApplyInitialOrders},
    {"--image", nullptr, ApplyImage},
    {"--start", nullptr, ApplyStart},
    {"--max-orders", nullptr, ApplyMaxOrders},
    {"--dial", nullptr, ApplyDial},
    {"--state", nullptr, ApplyFile<&RunOptions::stateFile>},
    {"--listing", nullptr, ApplyFile<&RunOptions::listingFile>},
    {"--load-map", nullptr, ApplyFile<&RunOptions::loadMapFile>},
    {"--profile", nullptr, ApplyFile<&RunOptions::profileFile>},
    {"--break-line", nullptr, ApplyBreakLine},
    {"--break", nullptr,
     [](Parsing& p, const std::string& o, const Value& v) { return ApplyAddresses(p.options.breakpoints, o, v); }},
    {"--watch", nullptr,
     [](Parsing& p, const std::string& o, const Value& v) { return ApplyAddresses(p.options.watches, o, v); }},
};

const OptionRow* FindOption(std::string_view name) {
    for (const OptionRow& row : kOptionRows)
        if (row.name == name) return &row;
    return nullptr;
}

// A word that is neither an option nor "--" is a tape; "-" is standard input.
bool IsTapeWord(const std::string& word) { return word.empty() || word[0] != '-' || word == "-"; }

// The line breakpoints name tapes, which may follow the option that names
// one of them: they are read once every tape is known.
std::string ResolveLineBreakpoints(RunOptions& o) {
    // Refused before any value is read, so with --image this is the error even if the tape named
    // is wrong too.
    if (!o.lineBreakValues.empty() && o.image)
        return "--break-line goes with a tape that the initial orders load, not with --image";
    std::string error;
    for (const std::string& value : o.lineBreakValues)
        if (!ParseLineBreakpoints(value, o.tapes, o.lineBreakpoints, error)) return error;
    return {};
}

// The options that only go with others, or not with them.
std::string CheckCombinations(const RunOptions& o) {
    if (o.back && !o.history) return "--back goes with --history";
    if (!o.lastWriters.empty() && !o.history) return "--last-writer goes with --history";
    // Comes after the two --history checks, so "--debug --back 5" without --history is told about
    // --history first.
    if (o.debug && (o.back || !o.lastWriters.empty()))
        return "--back and --last-writer go with a batch run; --debug has back and who-wrote";
    const auto fromInput = [](const std::string& name) { return name == "-"; };
    if (o.debug && (std::any_of(o.tapes.begin(), o.tapes.end(), fromInput) || (o.image && *o.image == "-")))
        return "--debug reads its commands from standard input: no TAPE or --image may be - with it";
    return {};
}

// Runs once, after the last word, because it also fills the line breakpoints from the complete
// list of tapes. The first check that fails gives the message.
std::string Finish(Parsing& p) {
    if (p.startGiven && !p.options.image) return "--start goes with --image";
    if (std::string error = ResolveLineBreakpoints(p.options); !error.empty()) return error;
    if (std::string error = CheckCombinations(p.options); !error.empty()) return error;
    // An empty standard input read without being asked is a run that
    // silently does nothing; "-" asks for it.
    const RunOptions& o = p.options;
    // Help and version need no tape, but they are excused from this check alone: "--help --start
    // 5" still fails above.
    if (!o.help && !o.version && o.tapes.empty() && !o.image)
        return "no TAPE given (name - to read the tape from standard input)";
    return {};
}

}  // namespace

ParsedOptions ParseRunOptions(const std::vector<std::string>& args) {
    Parsing p;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i];
        // After "--" each word is a tape, even "--trace" or a second "--".
        if (optionsEnded || IsTapeWord(a)) {
            p.options.tapes.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        // "--name=value" is "--name value": the value is taken whole, commas
        // and further '=' included.
        Value joined;
        // "--max-orders=5000" splits at 12 into "--max-orders" and "5000"; the value is copied out
        // before the name is cut. "--state=" gives an empty value, which is not the same as none.
        // "-h=1" is not split and so is an unknown option.
        if (const std::size_t eq = a.find('='); a.starts_with("--") && eq != std::string::npos) {
            joined = a.substr(eq + 1);
            a.resize(eq);
        }
        const OptionRow* row = FindOption(a);
        if (!row) return {std::nullopt, "unknown option " + a};
        if (row->flag) {
            if (joined) return {std::nullopt, a + " takes no value"};
            p.options.*row->flag = true;
            continue;
        }
        // The next word is taken whatever it looks like, so "--state --trace" names a file
        // "--trace" and "--start -1" reaches the range check. ++i keeps the loop from reading it
        // again as a tape or an option. With no word left, `apply` gets none and words the error
        // itself.
        const Value value = joined ? joined : i + 1 < args.size() ? Value(args[++i]) : std::nullopt;
        if (std::string error = row->apply(p, a, value); !error.empty()) return {std::nullopt, error};
    }
    if (std::string error = Finish(p); !error.empty()) return {std::nullopt, error};
    return {p.options, {}};
}

}  // namespace edsac
