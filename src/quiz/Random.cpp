// The shared 31-bit generator.
#include "quiz/Random.h"

#include "engine/core/Clock.h"

uint64_t Random::seed = 0x2342DDA;

Random::Random() {
    setSeed(static_cast<uint64_t>(clockSeconds()));
}

Random::Random(uint64_t s) {
    setSeed(s);
}

void Random::setSeed(uint64_t s) {
    seed = s & kMask;
}

int32_t Random::next() {
    // Both factors stay below 2^31, so the 64-bit product cannot overflow.
    seed = (seed * kMultiplier + kIncrement) & kMask;
    return static_cast<int32_t>(seed);
}

float Random::rnd_float(float base, float range) {
    const int32_t n = next();
    const int32_t d = static_cast<int32_t>(range * 100.0f);
    if (d == 0) {
        // A range under a hundredth has no step to draw: give the base instead of dividing by 0.
        return base;
    }
    // n is never negative, so the remainder lies in 0..|d|-1 whatever the sign of d.
    const int32_t r = n % d;
    return base + static_cast<float>(r) / 100.0f;
}

int64_t Random::clockSeconds() {
    return eng::Clock::wallSeconds();
}
