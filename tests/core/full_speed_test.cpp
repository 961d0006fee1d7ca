// Full speed: the run loop obeys as many orders a tick as about 15 ms of the
// wall clock allow, but the program must come out as it does at normal
// speed; and the Real Time switch paces the machine whatever Full Speed says.
#include <gtest/gtest.h>

#include <string>

#include "../support/machine_state_differences.h"
#include "../support/recording_host.h"
#include "core/edsac.h"

namespace edsac {
namespace {

using enum FunctionCode;

// A wall clock that moves a millisecond every time it is read, as a real
// one does while the machine works.
class BusyClock : public test::FakeClock {
public:
    std::int64_t TimeOfDayMs() override { return now += 1; }
};

// Prints 40 lines of "AB" with a carriage return and line feed after each,
// spending some 800 ordinary orders (multiplications among them) between
// the two letters, then stops on the Z at 11.
void PlacePrintingProgram(MachineState& m) {
    const auto order = [](FunctionCode f, int address) { return MakeOrder(f, address, false); };
    // The line loop; the line count at 80 goes up from -40 to 0.
    m.Store[0] = order(T, 100);  // clear the accumulator
    m.Store[1] = order(O, 90);   // A
    m.Store[2] = order(E, 20);   // the accumulator is 0: to the busy loop, which comes back to 3
    m.Store[3] = order(T, 100);
    m.Store[4] = order(O, 91);  // B
    m.Store[5] = order(O, 92);  // carriage return
    m.Store[6] = order(O, 93);  // line feed
    m.Store[7] = order(A, 80);
    m.Store[8] = order(A, 81);
    m.Store[9] = order(U, 80);
    m.Store[10] = order(G, 0);
    m.Store[11] = order(Z, 0);
    // The busy loop: 100 rounds of a multiplication and a count at 82.
    m.Store[20] = order(T, 100);
    m.Store[21] = order(H, 84);
    m.Store[22] = order(V, 85);
    m.Store[23] = order(T, 101);
    m.Store[24] = order(A, 82);
    m.Store[25] = order(A, 81);
    m.Store[26] = order(U, 82);
    m.Store[27] = order(G, 20);
    m.Store[28] = order(S, 83);  // the count back to -100 for the next line
    m.Store[29] = order(T, 82);
    m.Store[30] = order(S, 83);  // a negative accumulator: back to 3
    m.Store[31] = order(G, 3);
    m.Store[80] = 0x20000 - 40;
    m.Store[81] = 1;
    m.Store[82] = 0x20000 - 100;
    m.Store[83] = 100;
    m.Store[84] = 0x0c000;
    m.Store[85] = 0x0a000;
    // Teleprinter codes, in the function digits: A, B, carriage return, line feed.
    constexpr int kCharacters[] = {28, 29, 18, 24};
    for (int i = 0; i < 4; ++i) m.Store[90 + i] = MakeOrder(kCharacters[i], 0, false);
}

struct SpeedRun {
    SpeedRun(bool fullSpeed, bool realTime, bool orderNotices) {
        settings.Set(&Settings::FullSpeed, fullSpeed);
        settings.Set(&Settings::RealTime, realTime);
        host.orderNotices = orderNotices;
        ClearMachine(e.state, host);
        PlacePrintingProgram(e.state);
        e.state.SimTime = 0;
        e.state.Running = true;
        e.console.ResetRealTimeBase();
        while (e.state.Running && ticks < 1'000'000) {
            e.console.RunLoopTick();
            ++ticks;
        }
    }

    test::RecordingHost host;
    UserOptions settings;
    BusyClock clock;
    Edsac e{settings, host, clock};
    int ticks = 0;
};

TEST(FullSpeed, EndsWithTheSameMachineAndPaperAsNormalSpeed) {
    for (bool orderNotices : {true, false}) {
        SpeedRun normal(false, false, orderNotices);
        SpeedRun full(true, false, orderNotices);
        const std::string what = orderNotices ? "a host that needs notices" : "a host that needs none";
        ASSERT_EQ(normal.e.machine.LastStop(), StopReason::StopOrder) << what;
        ASSERT_EQ(normal.e.state.OrderAddress, 11) << what;
        EXPECT_EQ(test::Differences(normal.e.state, full.e.state), "") << what;
        EXPECT_EQ(full.e.machine.LastStop(), StopReason::StopOrder) << what;
        EXPECT_EQ(full.e.console.OrdersObeyed(), normal.e.console.OrdersObeyed()) << what;
        std::string paper;
        for (int line = 0; line < 40; ++line) paper += "AB\n";
        EXPECT_EQ(normal.e.teleprinter.OutputText(), paper) << what;
        EXPECT_EQ(full.e.teleprinter.OutputText(), paper) << what;
        EXPECT_EQ(full.host.sounds, normal.host.sounds) << what;

        // A tick at full speed goes on past the output orders that end a
        // normal batch, and brings the displays up to date once.
        EXPECT_LT(full.ticks * 4, normal.ticks) << what;
        EXPECT_EQ(full.host.longTankRefreshes, full.ticks) << what;
    }
}

// With Real Time on, Full Speed changes nothing: the same 50-order batches,
// the same waits on the clock, the same machine.
TEST(FullSpeed, RealTimeOverridesIt) {
    struct Run {
        explicit Run(bool fullSpeed) {
            settings.Set(&Settings::FullSpeed, fullSpeed);
            settings.Set(&Settings::RealTime, true);
            ClearMachine(e.state, host);
            for (int i = 0; i < 999; ++i) e.state.Store[i] = MakeOrder(X, 0, false);
            e.state.Store[999] = MakeOrder(Z, 0, false);
            e.state.Running = true;
            e.console.ResetRealTimeBase();
            while (e.state.Running && ticks < 1000) {
                e.console.RunLoopTick();
                ++ticks;
            }
        }
        test::RecordingHost host;
        UserOptions settings;
        test::FakeClock clock;
        Edsac e{settings, host, clock};
        int ticks = 0;
    };
    const Run paced(false);
    const Run full(true);
    EXPECT_EQ(full.ticks, 20) << "50 orders a tick";
    EXPECT_EQ(full.ticks, paced.ticks);
    EXPECT_EQ(full.clock.sleptMs, 1500);
    EXPECT_EQ(full.clock.sleptMs, paced.clock.sleptMs);
    EXPECT_EQ(test::Differences(paced.e.state, full.e.state), "");
}

}  // namespace
}  // namespace edsac
