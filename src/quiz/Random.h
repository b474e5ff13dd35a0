// The game's one random generator: a 31-bit linear congruential recurrence with a process-wide
// seed. Every caller reseeds it from the wall clock plus counters of its own just before drawing,
// so the exact recurrence decides how games vary. Not statistically strong and not thread-safe:
// main thread only. It reads the engine's wall clock and nothing else.
#pragma once

#include <cstdint>

class Random {
public:
    // Reseeds from the engine's wall clock (whole seconds).
    Random();
    explicit Random(uint64_t s);

    // Keeps only the low 31 bits of s.
    static void setSeed(uint64_t s);
    // Advances the recurrence and returns the new state, 0..2^31-1.
    static int32_t next();
    // base plus a multiple of 0.01 below range; range truncates to hundredths.
    static float rnd_float(float base, float range);

    static uint64_t getSeed() { return seed; }
    // The wall clock in whole seconds that every reseeding adds to its counters.
    static int64_t clockSeconds();

private:
    static constexpr uint64_t kMask = 0x7FFFFFFF;
    static constexpr uint64_t kMultiplier = 1103515245;
    static constexpr uint64_t kIncrement = 12345;

    // Only used if something draws before anything has reseeded.
    static uint64_t seed;
};
