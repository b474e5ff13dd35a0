// Shared static helpers.
#include "util/ZorvUtil.h"

#include "quiz/Random.h"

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
