// The shared generator: exact recurrence, seed masking, rnd_float bounds and steps.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Clock.h"
#include "quiz/Random.h"

namespace {

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { eng::Clock::useRealClock(); }
};

TEST_F(RandomTest, FirstValuesFromZero) {
    Random::setSeed(0);
    EXPECT_EQ(Random::next(), 12345);
    EXPECT_EQ(Random::next(), 1406932606);
    EXPECT_EQ(Random::next(), 654583775);
    EXPECT_EQ(Random::getSeed(), 654583775u);
}

TEST_F(RandomTest, SetSeedKeepsLow31Bits) {
    const struct {
        uint64_t in;
        uint64_t kept;
    } cases[] = {
        {0x100000005ull, 5},
        {0x80000000ull, 0},
        {0x7FFFFFFFull, 0x7FFFFFFF},
        {0xFFFFFFFFFFFFFFFFull, 0x7FFFFFFF},
    };
    for (const auto& c : cases) {
        Random::setSeed(c.in);
        EXPECT_EQ(Random::getSeed(), c.kept) << std::hex << c.in;
    }
}

TEST_F(RandomTest, ResultsStayBelow2Pow31FromTheLargestSeed) {
    Random::setSeed(0x7FFFFFFF);
    for (int i = 0; i < 1000; ++i) {
        const int32_t n = Random::next();
        ASSERT_GE(n, 0);
        ASSERT_EQ(static_cast<uint64_t>(n), Random::getSeed());
    }
}

TEST_F(RandomTest, ConstructorsSeed) {
    eng::Clock::useFakeClock(1234);
    Random fromClock;
    EXPECT_EQ(Random::getSeed(), 1234u);
    Random fixed(0x100000007ull);
    EXPECT_EQ(Random::getSeed(), 7u);
}

TEST_F(RandomTest, RndFloatFirstValueIsExact) {
    // 12345 % 250 = 95, so 0.5 + 0.95.
    Random::setSeed(0);
    EXPECT_FLOAT_EQ(Random::rnd_float(0.5f, 2.5f), 1.45f);
    // A negative range: 12345 % -50 keeps the sign of 12345, giving 45.
    Random::setSeed(0);
    EXPECT_FLOAT_EQ(Random::rnd_float(1.0f, -0.5f), 1.45f);
}

TEST_F(RandomTest, RndFloatStaysInRangeInHundredths) {
    const struct {
        float base;
        float range;
    } cases[] = {{0.5f, 2.5f}, {1.0f, 0.5f}, {0.1f, 0.6f}, {0.1f, 0.4f}, {0.5f, 4.0f}};
    for (const auto& c : cases) {
        Random::setSeed(99);
        float lowest = c.base + c.range;
        float highest = c.base;
        for (int i = 0; i < 20000; ++i) {
            const float v = Random::rnd_float(c.base, c.range);
            ASSERT_GE(v, c.base);
            ASSERT_LT(v, c.base + c.range);
            const float steps = (v - c.base) * 100.0f;
            ASSERT_NEAR(steps, std::round(steps), 1e-3) << v;
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        // Over many draws both ends of the range are reached.
        EXPECT_FLOAT_EQ(lowest, c.base) << c.range;
        EXPECT_NEAR(highest, c.base + c.range - 0.01f, 1e-4) << c.range;
    }
}

TEST_F(RandomTest, RndFloatWithoutAStepGivesTheBase) {
    Random::setSeed(0);
    EXPECT_FLOAT_EQ(Random::rnd_float(2.0f, 0.005f), 2.0f);
    // The draw still advanced the sequence.
    EXPECT_EQ(Random::getSeed(), 12345u);
}

}  // namespace
