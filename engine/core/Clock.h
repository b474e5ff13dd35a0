// The engine's clocks: a monotonic millisecond clock and the wall clock in whole seconds.
// Both can be switched to a fake clock that only moves with the engine's frame steps, so a run
// replays identically. Game code reads time only through here, never from the system directly.
#pragma once

#include <cstdint>

namespace eng {

class Clock {
public:
    static int64_t millis();       // monotonic milliseconds (fake: milliseconds of fake time)
    static int64_t wallSeconds();  // wall clock in whole seconds (fake: epoch + elapsed)

    // From now on both clocks are fake: they start at epochSeconds and advance only with
    // advanceFake (the director calls it once per frame step).
    static void useFakeClock(int64_t epochSeconds);
    static void advanceFake(double seconds);  // ignored while the real clock is in use
    static void useRealClock();
    static bool isFake();
};

}  // namespace eng
