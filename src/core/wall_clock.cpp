/*
 * Implements the wall clock on the system's local time, as one instance shared by all callers.
 */
#include "core/wall_clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace edsac {

namespace {

class SystemClock final : public WallClock {
public:
    std::int64_t TimeOfDayMs() override {
        using namespace std::chrono;
        const auto now = system_clock::now();
        const std::time_t t = system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&t, &local);
        // std::tm stops at whole seconds, so the milliseconds come from the same reading's epoch
        // count. 01:02:03.004 gives 3723004 in the end.
        const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
        return ((local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec) * 1000 + ms;
    }
    void SleepMs(std::int64_t ms) override {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

}  // namespace

WallClock& SystemWallClock() {
    static SystemClock clock;
    return clock;
}

}  // namespace edsac
