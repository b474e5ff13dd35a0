// The draw-without-replacement shuffle: exact order, permutation property, small counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/core/Clock.h"
#include "quiz/Random.h"
#include "util/ZorvUtil.h"

namespace {

class MixArrayTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Clock::useFakeClock(1000); }
    void TearDown() override { eng::Clock::useRealClock(); }
};

TEST_F(MixArrayTest, ExactOrderForAFixedSeed) {
    // Offset -1000 on a clock at 1000 gives seed 0, whose draws are 12345, 1406932606, 654583775:
    // k = 12345 % 4 = 1 -> 20, src {10,40,30}; k = 1406932606 % 3 = 1 -> 40, src {10,30};
    // k = 654583775 % 2 = 1 -> 30; then 10. An in-place Fisher-Yates would give another order.
    int32_t src[] = {10, 20, 30, 40};
    int32_t dst[4] = {-1, -1, -1, -1};
    ZorvUtil::mixArray(src, dst, 4, -1000);
    EXPECT_EQ(std::vector<int32_t>(dst, dst + 4), (std::vector<int32_t>{20, 40, 30, 10}));
}

TEST_F(MixArrayTest, SeedsFromOffsetPlusClock) {
    int32_t src[] = {1, 2};
    int32_t dst[2];
    ZorvUtil::mixArray(src, dst, 2, 7);
    Random::setSeed(1007);
    const int32_t first = Random::next();
    EXPECT_EQ(dst[0], first % 2 == 0 ? 1 : 2);
}

TEST_F(MixArrayTest, IsAPermutationForAnySeed) {
    for (int32_t offset : {0, 1, 2, 77, -5, 123456, 2000000000}) {
        for (int32_t count : {2, 3, 100, 120, 1300}) {
            std::vector<int32_t> src(count);
            std::iota(src.begin(), src.end(), 0);
            std::vector<int32_t> dst(count, -1);
            ZorvUtil::mixArray(src.data(), dst.data(), count, offset);
            std::vector<int32_t> sorted = dst;
            std::sort(sorted.begin(), sorted.end());
            std::vector<int32_t> identity(count);
            std::iota(identity.begin(), identity.end(), 0);
            ASSERT_EQ(sorted, identity) << "offset " << offset << " count " << count;
        }
    }
}

TEST_F(MixArrayTest, CountOneCopiesAndZeroTouchesNothing) {
    int32_t one[] = {42};
    int32_t oneOut[] = {-1, -9};
    ZorvUtil::mixArray(one, oneOut, 1, 3);
    EXPECT_EQ(oneOut[0], 42);
    EXPECT_EQ(oneOut[1], -9);

    int32_t src[] = {5, 6};
    int32_t dst[] = {-1, -2};
    ZorvUtil::mixArray(src, dst, 0, 3);
    ZorvUtil::mixArray(src, dst, -4, 3);
    EXPECT_EQ(src[0], 5);
    EXPECT_EQ(src[1], 6);
    EXPECT_EQ(dst[0], -1);
    EXPECT_EQ(dst[1], -2);
}

}  // namespace
