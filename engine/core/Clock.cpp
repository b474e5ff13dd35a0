#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>

namespace eng {

namespace {

struct FakeTime {
    bool active = false;
    int64_t epochSeconds = 0;
    double elapsed = 0;  // seconds since the fake clock started
};

std::mutex& fakeMutex() {
    static std::mutex m;
    return m;
}

FakeTime& fake() {
    static FakeTime f;
    return f;
}

}  // namespace

int64_t Clock::millis() {
    {
        std::lock_guard<std::mutex> lock(fakeMutex());
        if (fake().active) return static_cast<int64_t>(std::floor(fake().elapsed * 1000.0 + 1e-6));
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t Clock::wallSeconds() {
    {
        std::lock_guard<std::mutex> lock(fakeMutex());
        if (fake().active)
            return fake().epochSeconds + static_cast<int64_t>(std::floor(fake().elapsed + 1e-9));
    }
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::useFakeClock(int64_t epochSeconds) {
    std::lock_guard<std::mutex> lock(fakeMutex());
    fake() = FakeTime{true, epochSeconds, 0};
}

void Clock::advanceFake(double seconds) {
    std::lock_guard<std::mutex> lock(fakeMutex());
    if (fake().active && seconds > 0) fake().elapsed += seconds;
}

void Clock::useRealClock() {
    std::lock_guard<std::mutex> lock(fakeMutex());
    fake().active = false;
}

bool Clock::isFake() {
    std::lock_guard<std::mutex> lock(fakeMutex());
    return fake().active;
}

}  // namespace eng
