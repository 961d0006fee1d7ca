// The load map of every sample tape and of the first tape of every library
// driver, checked against the tape's own text. The run stops at the
// program's first order (a breakpoint on every cell past the initial
// orders), so the store and the listing are as the load left them.
//
// What each tape should put where is worked out here from its text alone,
// the way a user reads a tape: under Initial Orders 2, T n K sets the load
// address, G K sets θ to it (and cell 42 to θ in the address field), each
// word goes to the load address and moves it on, F adds nothing, D the
// length digit, θ (@) and any other letter the word in cell 24 + its code
// (θ's is cell 42, the parameters' 45 on), and E ... K or E Z ends the load;
// under Initial Orders 1 the words go to 31 onwards until the address the
// first one names, S short and L long. Then:
// - the cells the map gives are exactly the cells the tape wrote last, each
//   to the line and the characters of the word written there, with the
//   word the store holds after the load, and nothing changed yet;
// - every word that reads as an order (an address below 1024) is the
//   listing's order at its address, letter for letter: "A 12 @" with θ at
//   110 is the listing's "A 122 F".
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../library/driver_tapes.h"
#include "cli/exit_status.h"
#include "cli/headless_run.h"
#include "peripherals/tape_code.h"
#include "state_file_reading.h"

namespace edsac {
namespace {

namespace fs = std::filesystem;

// A character the reader takes, where it stands (line and column from 0).
struct Symbol {
    int code;
    int line;
    int column;
};

// The reader's alphabet: the tape symbols, the figures 0..9 for the codes
// 0..9, + and - for 21 and 22.
constexpr int CodeOf(char c) {
    for (int code = 0; code < 32; ++code)
        if (kLiteralCodeTable[code] == c) return code;
    if (c >= '0' && c <= '9') return c - '0';
    if (c == '+') return 21;
    if (c == '-') return 22;
    return -1;
}

// The tape's symbols as the reader meets them: layout and [comments] left
// out, lines broken as the tape breaks them.
std::vector<Symbol> Symbols(const std::string& text) {
    std::vector<Symbol> symbols;
    int line = 0, column = 0;
    bool comment = false;
    for (std::size_t i = 0; i < text.size(); ++i, ++column) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++line;
            column = -1;
            continue;
        }
        if (c == '[') comment = true;
        if (c == ']') comment = false;
        if (comment || c == ']' || c == ' ' || c == '\t') continue;
        const int code = CodeOf(c);
        if (code < 0) {
            ADD_FAILURE() << "line " << line + 1 << ": a character the reader refuses: " << c;
            continue;
        }
        symbols.push_back({code, line, column});
    }
    return symbols;
}

// A word as the initial orders read it: a letter, a number (symbols of
// the codes 0..9), a terminating letter.
struct TapeWord {
    int letter;
    int number;
    int terminator;
    int line;   // of the terminator, where the word is complete
    int first;  // column of the letter
    int last;   // column of the terminator
    bool oneLine;
};

std::vector<TapeWord> Words(const std::vector<Symbol>& symbols) {
    std::vector<TapeWord> words;
    for (std::size_t i = 0; i + 1 < symbols.size();) {
        TapeWord w{symbols[i].code, 0, 0, 0, symbols[i].column, 0, true};
        std::size_t j = i + 1;
        // Only 2n modulo 2^17 reaches the word: the number is kept modulo 2^16.
        for (; j < symbols.size() && symbols[j].code < 10; ++j) w.number = (w.number * 10 + symbols[j].code) & 0xFFFF;
        if (j == symbols.size()) break;
        w.terminator = symbols[j].code;
        w.line = symbols[j].line;
        w.last = symbols[j].column;
        w.oneLine = symbols[i].line == w.line;
        words.push_back(w);
        i = j + 1;
    }
    return words;
}

constexpr int Code(char letter) { return CodeOf(letter); }
constexpr std::int32_t kMask17 = 0x1ffff;

struct Placed {
    std::int32_t word = 0;
    const TapeWord* from = nullptr;
    std::int32_t added = 0;  // what its terminator added, as the word was read
};

// What the tape puts where, read as above: the last word into each cell.
std::map<int, Placed> ExpectedLoad(const std::vector<TapeWord>& words, int initialOrders) {
    std::map<int, Placed> store;
    if (initialOrders == 1) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            const TapeWord& w = words[i];
            const int address = 31 + static_cast<int>(i);
            if (i > 0 && address >= words[0].number) break;
            const int length = w.terminator == Code('L') ? 1 : 0;
            EXPECT_TRUE(w.terminator == Code('S') || length) << "line " << w.line + 1 << ": ends in neither S nor L";
            store[address] = {(w.letter * 4096 + w.number * 2 + length) & kMask17, &w, length};
        }
        return store;
    }
    std::optional<int> load;
    auto cell = [&](int address) { return store.count(address) ? store[address].word : 0; };
    for (const TapeWord& w : words) {
        if (w.terminator == Code('K') || w.terminator == Code('Z')) {
            if (w.letter == Code('E')) break;  // the load ends: the program runs
            if (w.letter == Code('T') && w.terminator == Code('K')) {
                load = w.number;
            } else if (w.letter == Code('G') && w.terminator == Code('K') && w.number == 0 && load) {
                store[42] = {*load * 2, &w};
            } else {
                ADD_FAILURE() << "line " << w.line + 1 << ": a control combination this check does not know";
                break;
            }
            continue;
        }
        if (!load) {
            ADD_FAILURE() << "line " << w.line + 1 << ": a word before any T n K";
            break;
        }
        std::int32_t add = 0;
        if (w.terminator == Code('D'))
            add = 1;
        else if (w.terminator != Code('F'))
            add = cell(24 + w.terminator);
        store[*load] = {(w.letter * 4096 + w.number * 2 + add) & kMask17, &w, add};
        ++*load;
    }
    return store;
}

// The order a word's text names, written as the listing writes orders, or
// nothing for a word that is a number rather than an order.
std::optional<std::string> OrderOfText(const Placed& p, int initialOrders) {
    const int address = p.from->number + (p.added >> 1);
    const bool isLong = p.added & 1;
    if (address > 1023) return std::nullopt;
    const char* lengths = initialOrders == 1 ? "SL" : "FD";
    return std::string(1, kLiteralCodeTable[p.from->letter]) + " " + std::to_string(address) + " " + lengths[isLong];
}

struct MapRow {
    int address, line, first, last;
    std::int32_t word;
    std::string changed;
};

std::vector<MapRow> ReadMap(const std::string& csv, const std::string& tape) {
    std::vector<MapRow> rows;
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "address,tape,line,first,last,word,changed");
    const std::regex row("(\\d+)," + std::regex_replace(tape, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                         R"(,(\d+),(\d+),(\d+),(\d+),(true|false))");
    while (std::getline(in, line)) {
        std::smatch m;
        if (!std::regex_match(line, m, row)) {
            ADD_FAILURE() << "a map line not of the tape: " << line;
            continue;
        }
        rows.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]), m[6]});
    }
    return rows;
}

std::array<std::int32_t, 1024> ReadStore(const std::string& json) {
    std::array<std::int32_t, 1024> store{};
    std::istringstream in(json.substr(json.find("\"store\": [") + 10));
    for (auto& cell : store) {
        in >> cell;
        in.ignore(2);
    }
    return store;
}

// Address -> the listing's order column.
std::map<int, std::string> ReadListingOrders(const std::string& listing) {
    std::map<int, std::string> orders;
    std::istringstream in(listing);
    for (std::string line; std::getline(in, line);) {
        std::string order = line.substr(6, 8);
        order.erase(order.find_last_not_of(' ') + 1);
        orders[std::stoi(line.substr(0, 4))] = order;
    }
    return orders;
}

struct CheckedTape {
    std::string name;  // for the test's messages
    std::string text;
    int initialOrders;
};

std::vector<CheckedTape> TapesToCheck() {
    const fs::path tapes(EDSAC_TAPES_DIR);
    std::vector<CheckedTape> list;
    for (const fs::path& folder : {tapes, tapes / "Debugging"}) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".txt") continue;
            const std::string name = entry.path().filename().string();
            // The samples say which initial orders they are for in their name
            // when it is not the usual Initial Orders 2.
            const int io = name.find("IO1") != std::string::npos ? 1 : 2;
            list.push_back({name, library_test::ReadFile(entry.path()), io});
        }
    }
    for (const auto& entry : fs::directory_iterator(EDSAC_DRIVERS_DIR)) {
        if (entry.path().extension() != ".txt") continue;
        list.push_back({entry.path().filename().string(),
                        library_test::AssembleTapes(library_test::ReadFile(entry.path())).front(), 2});
    }
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return list;
}

class LoadMapCheck : public ::testing::Test {
protected:
    LoadMapCheck() {
        dir = fs::temp_directory_path() / ("edsac-load-map-check-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    ~LoadMapCheck() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(LoadMapCheck, EveryTapesMapAgreesWithItsTextAndTheListing) {
    const std::vector<CheckedTape> tapes = TapesToCheck();
    ASSERT_GE(tapes.size(), 40u) << "the samples and the drivers";
    int ordersChecked = 0;
    for (const CheckedTape& t : tapes) {
        SCOPED_TRACE(t.name);
        const std::string tape = (dir / "tape.txt").string();
        std::ofstream(tape, std::ios::binary) << t.text;
        const int programFrom = t.initialOrders == 1 ? 31 : 41;
        std::string everyCell;
        for (int a = programFrom; a < 1024; ++a) everyCell += (everyCell.empty() ? "" : ",") + std::to_string(a);
        std::ostringstream out, err;
        const int status = HeadlessRun({"--initial-orders", std::to_string(t.initialOrders), "--break", everyCell,
                                        "--load-map", (dir / "map.csv").string(), "--listing",
                                        (dir / "listing").string(), "--state", (dir / "state.json").string(), tape},
                                       out, err);
        ASSERT_EQ(status, kExitStopPoint) << "the load reaches the program: " << err.str();

        const std::vector<TapeWord> words = Words(Symbols(t.text));
        const std::map<int, Placed> expected = ExpectedLoad(words, t.initialOrders);
        const std::vector<MapRow> rows = ReadMap(test::ReadFile(dir / "map.csv"), tape);
        const auto store = ReadStore(test::ReadFile(dir / "state.json"));
        auto listing = ReadListingOrders(test::ReadFile(dir / "listing"));
        ASSERT_EQ(listing.size(), 1024u);

        std::vector<int> mapped, placed;
        for (const MapRow& r : rows) mapped.push_back(r.address);
        for (const auto& [address, p] : expected) placed.push_back(address);
        EXPECT_EQ(mapped, placed) << "the cells the tape wrote";
        for (const MapRow& r : rows) {
            SCOPED_TRACE("cell " + std::to_string(r.address) + ", line " + std::to_string(r.line));
            EXPECT_EQ(r.changed, "false");
            EXPECT_EQ(r.word, store[r.address]) << "the word the load left";
            const auto it = expected.find(r.address);
            if (it == expected.end()) continue;
            const TapeWord& w = *it->second.from;
            EXPECT_EQ(r.word, it->second.word) << "the word the text gives";
            if (!w.oneLine) {
                ADD_FAILURE() << "a word that runs over two lines";
                continue;
            }
            EXPECT_EQ(r.line, w.line + 1);
            EXPECT_EQ(r.last, w.last + 1);
            // From the letter, or from a T n K before it on the line, which
            // set the load address and wrote no cell of the program
            // ("T 45 K P 56 F").
            bool fromAWord = r.first == w.first + 1;
            for (auto before = words.begin() + (&w - words.data()); before != words.begin();) {
                --before;
                if (before->line != w.line || before->letter != Code('T') || before->terminator != Code('K')) break;
                if (before->first + 1 == r.first) fromAWord = true;
            }
            EXPECT_TRUE(fromAWord) << "first column " << r.first << ", the word's letter at " << w.first + 1;
            if (w.terminator == Code('K')) continue;  // G K: θ's cell
            if (const auto order = OrderOfText(it->second, t.initialOrders)) {
                EXPECT_EQ(listing[r.address], *order);
                ++ordersChecked;
            }
        }
    }
    EXPECT_GT(ordersChecked, 1000) << "order lines compared with the listing";
}

}  // namespace
}  // namespace edsac
