// The shared 31-bit generator, and the game's shuffle that draws from it. The shuffle is
// declared among the shared helpers (ZorvUtil::mixArray) and defined here, beside the one
// generator it uses, so that util/ needs nothing of the quiz.
#include "quiz/Random.h"

#include "engine/core/Clock.h"
#include "util/ZorvUtil.h"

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

void ZorvUtil::mixArray(int32_t* src, int32_t* dst, int32_t count, int32_t seedOffset) {
    Random::setSeed(
        static_cast<uint64_t>(static_cast<int64_t>(seedOffset) + Random::clockSeconds()));
    if (count <= 0) {
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        dst[i] = 0;
    }
    // Draw without replacement: the last element still in play fills the hole left by the draw.
    // This exact order fixes the permutation for a seed; an in-place shuffle would differ.
    int32_t remaining = count;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t k = Random::next() % remaining;
        dst[i] = src[k];
        src[k] = src[count - 1 - i];
        --remaining;
    }
}
