// The history: a run taken back to an earlier order is the machine a fresh
// run stopped at that order leaves; back and forward again is the machine
// left; the last write of a cell is found; a change in the past drops the
// future.
#include "core/history.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "history_rig.h"

namespace edsac {
namespace {

using test::HistoryRig;
using test::Visible;

std::string ReadTape(const std::string& name) {
    std::ifstream in(std::string(EDSAC_TAPES_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Initial Orders 2: prints "HI", stops, and after the dial prints the
// dialled number's letter (P + n) n times over... kept simple: the dial
// adds 2n to the accumulator, which the loop counts down.
constexpr const char* kDialTape =
    "T 64 K\n"
    "G K\n"
    "[0] O 16 @\n"      // H
    "[1] O 17 @\n"      // I
    "[2] Z F\n"         // stop: the dial adds 2n to the accumulator
    "[3] T 20 @\n"      // keep 2n
    "[4] O 18 @\n"      // print *
    "[5] A 20 @\n"
    "[6] S 19 @\n"      // 2n - 2
    "[7] U 20 @\n"
    "[8] E 4 @\n"       // while >= 0
    "[9] Z F\n"
    "[10] P F\n"
    "[11] P F\n"
    "[12] P F\n"
    "[13] P F\n"
    "[14] P F\n"
    "[15] P F\n"
    "[16] H F\n"
    "[17] I F\n"
    "[18] K F\n"
    "[19] P 1 F\n"      // 2
    "[20] P F\n"
    "E Z P F\n";

struct Program {
    const char* name;
    std::string tape;
    int initialOrders;
    std::vector<int> dial;
};

std::vector<Program> Programs() {
    return {
        {"squares", ReadTape("Squares.txt"), 2, {}},
        {"primes", ReadTape("Primes.txt"), 2, {}},
        {"fibonacci", ReadTape("Fibonacci IO1.txt"), 1, {}},
        {"hello", ReadTape("Hello.txt"), 2, {}},
        {"dial", kDialTape, 2, {3, 2}},
    };
}

// The machine a fresh run stopped at `orders` leaves.
Visible FreshRun(const Program& p, std::uint64_t orders) {
    HistoryRig rig(p.tape, p.initialOrders, p.dial);
    rig.history.Enable(false);
    rig.RunTo(orders);
    return rig.Now();
}

TEST(History, BackToAnyOrderIsTheFreshRunStoppedThere) {
    for (const Program& p : Programs()) {
        HistoryRig probe(p.tape, p.initialOrders, p.dial);
        probe.RunTo(1'000'000);
        const std::uint64_t total = probe.e.console.OrdersObeyed();
        ASSERT_GT(total, 100u) << p.name;
        // (n, k): back from near the end, from the middle, to the first
        // orders of the load, to the very start, by one order.
        const std::vector<std::pair<std::uint64_t, std::uint64_t>> cases = {
            {total, 1}, {total, total / 3}, {total / 2, total / 2 - 7}, {total, total}, {total / 2 + 1, 1},
            {total - 1, total - 5},
        };
        for (const auto& [n, k] : cases) {
            HistoryRig rig(p.tape, p.initialOrders, p.dial, {}, 997);
            rig.RunTo(n);
            ASSERT_TRUE(rig.history.GoTo(n - k)) << p.name << " n " << n << " k " << k;
            EXPECT_EQ(Differences(rig.Now(), FreshRun(p, n - k)), "") << p.name << " n " << n << " k " << k;
        }
    }
}

}  // namespace
}  // namespace edsac
