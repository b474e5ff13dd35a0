// The quiz state: outcomes, counts, slots, the quiz order and the quiz text, with a fixed clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "quiz/CGameInfo.h"
#include "quiz/CTextTarget.h"
#include "quiz/ContentTables.h"

namespace {

class StringTarget : public CTextTarget {
public:
    void setTargetText(const std::string& text) override { value = text; }
    std::string value = "(unset)";
};

class CGameInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Clock::useFakeClock(1700000000);
        info.init();
    }
    void TearDown() override { eng::Clock::useRealClock(); }

    // Puts contestants 1..count (and the player first when withPlayer) on a side.
    void fillSide(int side, int count, bool withPlayer) {
        for (int i = 0; i < count; ++i) {
            const int number = withPlayer ? i : i + 1;
            info.set_game_area(number, CGameInfo::sideSlot(side, i));
        }
        info.reset_ox_count();
    }

    CGameInfo info;
};

TEST_F(CGameInfoTest, QuizResultOutcomes) {
    const struct {
        const char* what;
        int rightSide;
        int playerSide;
        int othersRight;
        int othersWrong;
        int expected;
    } cases[] = {
        {"player alone on the right side", 1, 1, 0, 30, CGameInfo::RESULT_WON},
        {"player and one other on the right side", 0, 0, 1, 0, CGameInfo::RESULT_GOES_ON},
        {"player with many on the right side", 1, 1, 60, 39, CGameInfo::RESULT_GOES_ON},
        {"player on the wrong side", 0, 1, 5, 3, CGameInfo::RESULT_LOST},
        {"player on the wrong side, nobody right", 1, 0, 0, 9, CGameInfo::RESULT_LOST},
    };
    for (const auto& c : cases) {
        CGameInfo game;
        game.rightSide = c.rightSide;
        int number = 1;
        game.set_game_area(0, CGameInfo::sideSlot(c.playerSide, 0));
        for (int i = 0; i < c.othersRight; ++i) {
            game.set_game_area(number++, CGameInfo::sideSlot(c.rightSide, 50 + i % 50));
        }
        for (int i = 0; i < c.othersWrong; ++i) {
            game.set_game_area(number++, CGameInfo::sideSlot(1 - c.rightSide, 1 + i));
        }
        EXPECT_EQ(game.quiz_result(), c.expected) << c.what;
        EXPECT_EQ(game.state, CGameInfo::STATE_OUTCOME);
    }
}

TEST_F(CGameInfoTest, SpeechRateThresholds) {
    const struct {
        int count;
        int rate;
    } cases[] = {{0, 30}, {4, 30}, {5, 15}, {14, 15}, {15, 30}, {100, 30}};
    for (const auto& c : cases) {
        CGameInfo game;
        for (int i = 0; i < c.count; ++i) game.set_game_area(i + 1, CGameInfo::sideSlot(0, i));
        // Ten on the other side never change the rate of this one.
        for (int i = 0; i < 10; ++i) game.set_game_area(50 + i, CGameInfo::sideSlot(1, i));
        EXPECT_EQ(game.getRateCommnet(CGameInfo::sideSlot(0, 99)), c.rate) << c.count;
    }
}

TEST_F(CGameInfoTest, SideCountsFollowMoves) {
    fillSide(0, 7, true);
    fillSide(1, 3, false);  // numbers 1..3 again on the right: only the counts matter here
    EXPECT_EQ(info.get_count_ox(0), 7);
    EXPECT_EQ(info.get_count_ox(1), 3);
    EXPECT_EQ(info.get_count_ox(-1), 10);

    const int newSlot = info.set_ox_area(0, 1, CGameInfo::sideSlot(0, 0));
    EXPECT_EQ(CGameInfo::sideOfSlot(newSlot), 1);
    EXPECT_EQ(info.userSlot, newSlot);
    EXPECT_EQ(info.get_game_area(CGameInfo::sideSlot(0, 0)), -1);
    EXPECT_EQ(info.get_count_ox(0), 6);
    EXPECT_EQ(info.get_count_ox(1), 4);
    EXPECT_EQ(info.get_count_ox(-1), 10);
}

TEST_F(CGameInfoTest, ArrivalsTakeTheFillOrder) {
    EXPECT_EQ(info.getBlankOXArea(0), 92);
    EXPECT_EQ(info.getBlankOXArea(1), 97);
    // The first arrivals of the left side take 92, 91, 93, then 82.
    int slot = info.set_ox_area(5, 0, 11);
    EXPECT_EQ(slot, 92);
    EXPECT_EQ(info.set_ox_area(6, 0, 12), 91);
    EXPECT_EQ(info.set_ox_area(7, 0, 13), 93);
    // Choosing its own side again moves a contestant on to the next free slot.
    slot = info.set_ox_area(5, 0, slot);
    EXPECT_EQ(slot, 82);
    EXPECT_EQ(info.get_game_area(92), -1);
    EXPECT_EQ(info.get_game_area(82), 5);
}

TEST_F(CGameInfoTest, AFullSideLeavesTheContestantWhereItStands) {
    fillSide(1, 100, false);
    info.set_game_area(0, 0);
    info.reset_ox_count();
    int before[CGameInfo::kSlots];
    std::copy(std::begin(info.gameArea), std::end(info.gameArea), before);

    EXPECT_EQ(info.getBlankOXArea(1), -1);
    EXPECT_EQ(info.set_ox_area(0, 1, 0), 0);  // the player stays in slot 0
    EXPECT_EQ(info.set_ox_area(42, 1, CGameInfo::sideSlot(1, 41)), CGameInfo::sideSlot(1, 41));
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(info.gameArea)));
    EXPECT_EQ(info.get_count_ox(1), 100);
    EXPECT_EQ(info.get_count_ox(0), 1);
}

TEST_F(CGameInfoTest, SlotsOutsideTheAreaAreNeverWritten) {
    info.set_game_area(3, -1);
    info.set_game_area(3, CGameInfo::kSlots);
    EXPECT_EQ(info.get_game_area(-1), -1);
    EXPECT_EQ(info.get_game_area(CGameInfo::kSlots), -1);
    EXPECT_EQ(info.get_ox_area(0, 100), -1);
    EXPECT_EQ(info.getRemainPlayer(), 0);
    // A contestant without a slot yet still gets one, and nothing else changes.
    EXPECT_EQ(info.set_ox_area(4, 0, -1), 92);
    EXPECT_EQ(info.getRemainPlayer(), 1);
    EXPECT_EQ(info.get_count_ox(-1), 1);
}

TEST_F(CGameInfoTest, TablesCoverTheirAreas) {
    std::set<int> left;
    for (int i = 0; i < 100; ++i) left.insert(CGameInfo::sideSlot(0, i));
    EXPECT_EQ(
        std::set<int>(std::begin(CGameInfo::OX_FILL_ORDER), std::end(CGameInfo::OX_FILL_ORDER)),
        left);
    EXPECT_EQ(CGameInfo::sideSlot(1, 0), 5);
    EXPECT_EQ(CGameInfo::sideSlot(0, 99), 194);
    EXPECT_TRUE(
        std::is_sorted(std::begin(CGameInfo::START_SLOTS), std::end(CGameInfo::START_SLOTS)));
    for (int slot : CGameInfo::START_SLOTS) {
        const int column = slot % 10;
        EXPECT_TRUE(column != 0 && column != 4 && column != 5 && column != 9) << slot;
    }
}

TEST_F(CGameInfoTest, StartPositionsKeepThePlayersDrawValueZero) {
    for (int64_t clock : {0, 1, 59, 1700000000, 1700000001}) {
        eng::Clock::useFakeClock(clock);
        for (int32_t counter : {0, 1, 2, 999}) {
            info.drawCounter = counter;
            info.init_start_postion();
            EXPECT_EQ(info.charDraw[0], 0);
            std::vector<int> draws(std::begin(info.charDraw), std::end(info.charDraw));
            std::sort(draws.begin(), draws.end());
            for (int v = 0; v < 100; ++v) ASSERT_EQ(draws[v], v);
            std::vector<int> slots(std::begin(info.startSlots), std::end(info.startSlots));
            std::sort(slots.begin(), slots.end());
            EXPECT_TRUE(std::equal(slots.begin(), slots.end(), std::begin(CGameInfo::START_SLOTS)));
            EXPECT_EQ(info.drawCounter, counter + 2);
        }
    }
}

TEST_F(CGameInfoTest, QuizTextCarriesTheRunningNumberAndTheAnswerSide) {
    StringTarget question, left, right;
    info.make_default_quiz(&question, &left, &right);
    const S_QUIZ_DATA& quiz = QUIZ_DATA[info.quizIndex];
    EXPECT_EQ(question.value, std::string("1. ") + quiz.question);
    EXPECT_EQ(info.bonus, quiz.bonus);
    EXPECT_EQ(info.rightSide == 0 ? left.value : right.value, quiz.answer);
    EXPECT_EQ(info.rightSide == 0 ? right.value : left.value, quiz.wrong);

    info.passCount = 11;
    info.make_default_quiz(&question, nullptr, nullptr);
    EXPECT_EQ(question.value.rfind("12. ", 0), 0u) << question.value;
}

TEST_F(CGameInfoTest, Quiz129StartsAFreshOrder) {
    std::vector<int> first(std::begin(info.quizOrder), std::end(info.quizOrder));
    std::set<int> distinct(first.begin(), first.end());
    EXPECT_EQ(distinct.size(), 128u);
    EXPECT_GE(*distinct.begin(), 0);
    EXPECT_LT(*distinct.rbegin(), kQuizCount);

    std::vector<int> asked;
    for (int i = 0; i < 128; ++i) {
        info.make_default_quiz(nullptr, nullptr, nullptr);
        asked.push_back(info.quizIndex);
        eng::Clock::advanceFake(10.0);
    }
    EXPECT_EQ(asked, first);
    EXPECT_EQ(info.orderPos, 0);
    std::vector<int> second(std::begin(info.quizOrder), std::end(info.quizOrder));
    EXPECT_NE(second, first);
    info.make_default_quiz(nullptr, nullptr, nullptr);
    EXPECT_EQ(info.quizIndex, second[0]);
    EXPECT_EQ(info.orderPos, 1);
}

TEST_F(CGameInfoTest, EveryDrawUsesItsOwnCounters) {
    // Worked through the recurrence for a clock at 1700000000: the start positions with counters
    // 0 and 1, the order with 0 (1700000000 % 1000), then per quiz the side seeded with
    // orderPos + quizIndex + drawCounter and the action with resultAction + drawCounter, the
    // clock one second further for each quiz.
    CGameInfo game;
    game.init_start_postion();
    EXPECT_EQ(std::vector<int>(game.startSlots, game.startSlots + 6),
              (std::vector<int>{108, 93, 82, 13, 28, 87}));
    EXPECT_EQ(std::vector<int>(game.charDraw, game.charDraw + 6),
              (std::vector<int>{0, 42, 52, 25, 50, 43}));
    game.init();
    EXPECT_EQ(std::vector<int>(game.quizOrder, game.quizOrder + 5),
              (std::vector<int>{865, 1297, 49, 928, 581}));
    const struct {
        int quizIndex;
        int rightSide;
        int action;
    } quizzes[] = {{865, 0, 2}, {1297, 1, 6}, {49, 0, 2}};
    for (const auto& q : quizzes) {
        game.make_default_quiz(nullptr, nullptr, nullptr);
        EXPECT_EQ(game.quizIndex, q.quizIndex);
        EXPECT_EQ(game.rightSide, q.rightSide) << q.quizIndex;
        game.quiz_result_action(2);
        EXPECT_EQ(game.get_result_action(), q.action) << q.quizIndex;
        eng::Clock::advanceFake(1.0);
    }
    EXPECT_EQ(game.drawCounter, 7);
}

TEST_F(CGameInfoTest, AnswerSideIsAnEvenSplit) {
    int right = 0;
    for (int i = 0; i < 2000; ++i) {
        info.make_default_quiz(nullptr, nullptr, nullptr);
        right += info.rightSide;
        if (i % 3 == 0) eng::Clock::advanceFake(1.0);
    }
    EXPECT_GT(right, 850);
    EXPECT_LT(right, 1150);
}

TEST_F(CGameInfoTest, ActionSetsByPlace) {
    for (int place = -1; place <= CGameInfo::kPlaces; ++place) {
        const int row = place >= 0 && place < CGameInfo::kPlaces ? place : 0;
        const std::set<int> expected(std::begin(CGameInfo::RESULT_ACTION_SET[row]),
                                     std::end(CGameInfo::RESULT_ACTION_SET[row]));
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) {
            info.quiz_result_action(place);
            EXPECT_EQ(info.state, CGameInfo::STATE_ACTION);
            seen.insert(info.get_result_action());
            eng::Clock::advanceFake(3.0);
        }
        EXPECT_EQ(seen, expected) << "place " << place;
    }
    EXPECT_EQ(CGameInfo::RESULT_ACTION_SET[0][0], 1);
    EXPECT_EQ(CGameInfo::RESULT_ACTION_SET[4][1], 13);
}

TEST_F(CGameInfoTest, TimerAndKeysFollowTheState) {
    EXPECT_FALSE(info.isPauseKey());
    EXPECT_FALSE(info.isOXKey());
    info.quiz_start();
    EXPECT_FLOAT_EQ(info.get_quizTime(), 5.1f);
    EXPECT_TRUE(info.isOXKey());
    EXPECT_FLOAT_EQ(info.calc_quizTime(0.1f), 5.0f);
    EXPECT_EQ(info.calc_quizTime(9.0f), 0.0f);
    EXPECT_EQ(info.calc_quizTime(0.5f), 0.0f);
    const struct {
        int state;
        bool pause;
        bool ox;
    } keys[] = {{0, false, false}, {2, true, true},  {3, true, false},
                {4, true, false},  {5, true, false}, {6, false, false}};
    for (const auto& k : keys) {
        info.state = k.state;
        EXPECT_EQ(info.isPauseKey(), k.pause) << k.state;
        EXPECT_EQ(info.isOXKey(), k.ox) << k.state;
    }
}

TEST_F(CGameInfoTest, CoinsByBonus) {
    // Each call gives back the quiz's own reward; resultCoin keeps the game's total.
    const struct {
        int bonus;
        int reward;
        int total;
    } quizzes[] = {{1, 3, 3}, {0, 1, 4}, {0, 1, 5}, {1, 3, 8}};
    for (const auto& q : quizzes) {
        info.bonus = q.bonus;
        EXPECT_EQ(info.addResultCoin(), q.reward) << "total before " << info.resultCoin;
        EXPECT_EQ(info.resultCoin, q.total);
    }
}

TEST_F(CGameInfoTest, InitResetsTheGameAndIsReproducible) {
    info.set_game_area(0, 17);
    info.passCount = 4;
    info.resultCoin = 9;
    info.init();
    EXPECT_EQ(info.getRemainPlayer(), 0);
    EXPECT_EQ(info.passCount, 0);
    EXPECT_EQ(info.resultCoin, 0);
    EXPECT_EQ(info.state, CGameInfo::STATE_READY);
    // The clock 1700000000 gives counter 0, and the order used it.
    EXPECT_EQ(info.drawCounter, 1);
    CGameInfo other;
    other.init();
    EXPECT_TRUE(std::equal(std::begin(info.quizOrder), std::end(info.quizOrder),
                           std::begin(other.quizOrder)));
}

}  // namespace
