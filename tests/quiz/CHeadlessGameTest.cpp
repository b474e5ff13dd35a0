// Whole games on the quiz state alone, with a fixed clock.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Clock.h"
#include "quiz/CHeadlessGame.h"

namespace {

class CHeadlessGameTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Clock::useFakeClock(1700000000); }
    void TearDown() override { eng::Clock::useRealClock(); }

    HeadlessSummary run(PlayerPolicy policy, int games, int place, uint32_t seed = 7) {
        CGameInfo info;
        CHeadlessGame game(info, policy, seed);
        HeadlessSummary summary;
        for (int g = 0; g < games; ++g) {
            const HeadlessResult r = game.play(place);
            EXPECT_TRUE(r.finished);
            EXPECT_EQ(info.state, CGameInfo::STATE_OVER);
            checkGame(r, info, policy);
            summary.add(r);
        }
        return summary;
    }

    static void checkGame(const HeadlessResult& r, const CGameInfo& info, PlayerPolicy policy) {
        EXPECT_EQ(r.passed, r.quizzes - 1);  // the last quiz ends the game and is not counted
        EXPECT_EQ(info.charDraw[0], 0);
        if (policy == PlayerPolicy::AlwaysRight) {
            // Every quiz was answered correctly, the winning one included.
            EXPECT_TRUE(r.won);
            EXPECT_GE(r.coins, r.quizzes);
            EXPECT_LE(r.coins, 3 * r.quizzes);
            EXPECT_EQ(r.remainPlayers, 1);
            EXPECT_EQ(info.get_game_area(info.userSlot), 0);
        }
        if (policy == PlayerPolicy::AlwaysWrong) {
            EXPECT_FALSE(r.won);
            EXPECT_EQ(r.quizzes, 1);
            EXPECT_EQ(r.coins, 0);
        }
        EXPECT_GE(r.lastQuiz, 0);
        EXPECT_LT(r.lastQuiz, 1300);
    }
};

TEST_F(CHeadlessGameTest, PoliciesDecideTheOutcome) {
    const HeadlessSummary right = run(PlayerPolicy::AlwaysRight, 200, 0);
    EXPECT_EQ(right.wins, 200);
    // 99 others halve at every quiz: a game takes several quizzes, never a hundred.
    EXPECT_GT(right.meanQuizzes(), 4.0);
    EXPECT_LT(right.meanQuizzes(), 14.0);

    const HeadlessSummary wrong = run(PlayerPolicy::AlwaysWrong, 200, 0);
    EXPECT_EQ(wrong.wins, 0);
    EXPECT_EQ(wrong.coins, 0);

    const HeadlessSummary random = run(PlayerPolicy::Random, 400, 0);
    EXPECT_LT(random.wins, 40);
    EXPECT_GT(random.meanQuizzes(), 1.2);
    EXPECT_LT(random.meanQuizzes(), 3.0);
}

TEST_F(CHeadlessGameTest, AFixedClockReplaysTheSameGames) {
    const HeadlessSummary first = run(PlayerPolicy::Random, 100, 2);
    eng::Clock::useFakeClock(1700000000);
    const HeadlessSummary again = run(PlayerPolicy::Random, 100, 2);
    EXPECT_EQ(first.wins, again.wins);
    EXPECT_EQ(first.quizzes, again.quizzes);
    EXPECT_EQ(first.coins, again.coins);
    for (int a = 0; a < CHeadlessGame::kActionCount; ++a) {
        EXPECT_EQ(first.actionCount[a], again.actionCount[a]) << a;
    }
    eng::Clock::useFakeClock(1700000500);
    const HeadlessSummary other = run(PlayerPolicy::AlwaysRight, 100, 2);
    eng::Clock::useFakeClock(1700000000);
    const HeadlessSummary base = run(PlayerPolicy::AlwaysRight, 100, 2);
    EXPECT_NE(other.quizzes, base.quizzes);
}

TEST_F(CHeadlessGameTest, EachPlaceStagesOnlyItsOwnActions) {
    for (int place = 0; place < CGameInfo::kPlaces; ++place) {
        const HeadlessSummary s = run(PlayerPolicy::AlwaysRight, 60, place);
        const std::set<int> allowed(std::begin(CGameInfo::RESULT_ACTION_SET[place]),
                                    std::end(CGameInfo::RESULT_ACTION_SET[place]));
        int64_t staged = 0;
        for (int a = 0; a < CHeadlessGame::kActionCount; ++a) {
            if (!allowed.count(a)) {
                EXPECT_EQ(s.actionCount[a], 0) << "place " << place << " action " << a;
            } else {
                EXPECT_GT(s.actionCount[a], 0) << "place " << place << " action " << a;
            }
            staged += s.actionCount[a];
        }
        EXPECT_EQ(staged, s.quizzes);
    }
}

}  // namespace
