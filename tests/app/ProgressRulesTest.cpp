// Rules of progress and money: game results with revival, streaks, places, open states,
// review and share-event levels, the contestant draw, purchase crediting and ad pacing.
#include <set>

#include "AppTestFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "host/DesktopHost.h"
#include "platform/PPlatformAddon.h"
#include "quiz/ContentTables.h"

namespace {

class ProgressRulesTest : public AppTestFixture {
protected:
    void SetUp() override {
        AppTestFixture::SetUp();
        app->Load();
        host.install();
    }
    void TearDown() override {
        host.uninstall();
        eng::Director::instance().reset();
        AppTestFixture::TearDown();
    }
    void playGame(bool won, int32_t coins = 0, int32_t right = 0, int32_t remain = 0) {
        app->initGameStart();
        endGame(won, coins, right, remain);
    }
    void endGame(bool won, int32_t coins, int32_t right, int32_t remain) {
        app->lastGameWon = won;
        EXPECT_TRUE(app->setGameResult(11, coins, right, remain));
    }
    // What a revival does to the game state (the elimination layer's part of it).
    void revive() {
        app->revivalCount += 1;
        app->currentBg = app->lastGameBg;
        app->winStreak = app->streakAtStart;
    }
    S_SAVE_RECORD savedRecord() const {
        S_SAVE_RECORD r{};
        const std::vector<uint8_t> bytes = readUnscrambledSave();
        std::copy(bytes.begin(), bytes.end(), reinterpret_cast<uint8_t*>(&r));
        return r;
    }

    DesktopHost host{HostMode::Scripted};
};

TEST_F(ProgressRulesTest, FirstWin) {
    app->currentBg = 0;
    playGame(true, 8, 4, 0);
    EXPECT_EQ(app->userLevel, 2);
    EXPECT_EQ(app->newLevel, 2);
    EXPECT_TRUE(app->newBadge[0]);
    EXPECT_TRUE(app->newBadge[2]);
    EXPECT_FALSE(app->newBadge[1]);
    EXPECT_TRUE(app->isReview(2));
    EXPECT_EQ(app->coinCount, 8);
    EXPECT_EQ(app->totalRightCount, 5) << "the winning quiz counts as passed";
    EXPECT_EQ(app->lastRemainPlayers, 0);
    EXPECT_EQ(app->lastQuizId, 11);
    EXPECT_EQ(app->lastGameBg, 0);
    EXPECT_EQ(app->currentBg, -1);
    EXPECT_EQ(host.calls(), (std::vector<HostCall>{{"SendLeaderBoard", "(IJ)V", {0, 2}}}));
    EXPECT_EQ(savedRecord().userLevel, 2) << "saved in the same step";
}

TEST_F(ProgressRulesTest, LossAfterThreeWinsKeepsTheBestStreak) {
    for (int i = 0; i < 3; ++i) playGame(true);
    playGame(false, 2, 1, 37);
    EXPECT_EQ(app->winStreak, 0);
    EXPECT_EQ(app->bestWinStreak, 3);
    EXPECT_EQ(app->lastRemainPlayers, 37);
    EXPECT_EQ(app->loseCount, 1);
    EXPECT_EQ(app->winCount, 3);
    EXPECT_EQ(app->userLevel, 4);
    EXPECT_EQ(app->newLevel, 4) << "a loss leaves the pending level-up alone";
}

TEST_F(ProgressRulesTest, RevivalCreditsOnlyWhatWasEarnedSince) {
    playGame(true);  // one win before, so the streak restore shows
    const S_SAVE_RECORD before = app->record();
    app->currentBg = 2;

    app->initGameStart();
    endGame(false, 12, 3, 40);  // eliminated with 12 coins and 3 quizzes passed
    EXPECT_EQ(app->coinCount, before.coinCount + 12);
    EXPECT_EQ(app->totalRightCount, before.totalRightCount + 3);
    EXPECT_EQ(app->winStreak, 0);
    EXPECT_EQ(app->currentBg, -1);

    revive();
    EXPECT_EQ(app->currentBg, 2);
    EXPECT_EQ(app->winStreak, 1);
    endGame(true, 17, 6, 0);  // 5 more coins, 3 more quizzes, then the win
    EXPECT_EQ(app->coinCount, before.coinCount + 17);
    EXPECT_EQ(app->totalRightCount, before.totalRightCount + 7);
    EXPECT_EQ(app->playCount, before.playCount + 2);
    EXPECT_EQ(app->loseCount, before.loseCount + 1);
    EXPECT_EQ(app->winCount, before.winCount + 1);
    EXPECT_EQ(app->winStreak, 2) << "the revived game continues the streak it started with";
    EXPECT_EQ(app->revivalCount, 1);
    EXPECT_EQ(app->lastGameBg, 2);

    app->initGameStart();  // the next game starts its own credit
    EXPECT_EQ(app->revivalCount, 0);
    EXPECT_EQ(app->gameCoinsCredited, 0);
    EXPECT_EQ(app->streakAtStart, 2);
}

TEST_F(ProgressRulesTest, PlacesByLevel) {
    struct Case {
        int32_t level, owned, announced;
    };
    const Case cases[] = {{-3, 1, -1}, {0, 1, -1},  {1, 1, -1},  {2, 1, -1}, {3, 2, 1},
                          {5, 2, -1},  {6, 3, 2},   {10, 3, -1}, {11, 4, 3}, {15, 4, -1},
                          {16, 5, 4},  {17, 5, -1}, {99, 5, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(app->get_owned_bg(c.level), c.owned) << c.level;
        EXPECT_EQ(app->get_lvup_bg_index(c.level), c.announced) << c.level;
    }
}

TEST_F(ProgressRulesTest, SetBGPicksOncePerGameFromTheOwnedPlaces) {
    std::set<int32_t> seen;
    app->userLevel = 1;
    for (int s = 0; s < 10; ++s) {
        app->currentBg = -1;
        app->setBG();
        seen.insert(app->currentBg);
        eng::Clock::advanceFake(1);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{0}));

    seen.clear();
    app->userLevel = 16;
    for (int s = 0; s < 10; ++s) {
        app->currentBg = -1;
        app->setBG();
        seen.insert(app->currentBg);
        eng::Clock::advanceFake(1);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 2, 3, 4}));

    const int32_t kept = app->currentBg;
    eng::Clock::advanceFake(1);
    app->setBG();
    EXPECT_EQ(app->currentBg, kept) << "kept until the next game result";
}

TEST_F(ProgressRulesTest, CharacterOpenStates) {
    app->userLevel = 3;
    app->selectedChar = 1;
    app->charOwned[9] = 1;  // owned above the level: a gift or an old save
    struct Case {
        int32_t index, state;
    };
    const Case cases[] = {
        {1, CHAR_SELECTED}, {0, CHAR_OWNED},   {9, CHAR_OWNED},  {2, CHAR_BUYABLE},
        {3, CHAR_EVENT},    {4, CHAR_BUYABLE}, {6, CHAR_LOCKED}, {18, CHAR_LOCKED},
    };
    for (const Case& c : cases) EXPECT_EQ(app->getCharacterOpenState(c.index), c.state) << c.index;

    app->selectedChar = 20;  // selected beats every level rule
    app->charOwned[20] = 1;
    EXPECT_EQ(app->getCharacterOpenState(20), CHAR_SELECTED);
    app->charOwned[5] = -2;  // only a value above 0 owns
    EXPECT_EQ(app->getCharacterOpenState(5), CHAR_BUYABLE);
}

TEST_F(ProgressRulesTest, LevelUpCharacters) {
    for (int32_t level = 0; level <= 40; ++level) {
        bool expected = false;
        for (int i = 2; i < kCharCount; ++i) expected |= CHAR_DATA[i].openLevel == level;
        EXPECT_EQ(app->isLvUp_Char(level), expected) << level;
    }
    EXPECT_FALSE(app->isLvUp_Char(1)) << "the starting characters are not announced";
}

TEST_F(ProgressRulesTest, ReviewAndShareEventLevels) {
    struct Case {
        int32_t level;
        bool review;
    };
    const Case cases[] = {{0, false}, {1, false},  {2, true},  {3, false},  {5, true},
                          {10, true}, {12, false}, {15, true}, {-5, false}, {100, true}};
    for (const Case& c : cases) EXPECT_EQ(app->isReview(c.level), c.review) << c.level;
    app->reviewDone = 1;
    EXPECT_FALSE(app->isReview(2));
    EXPECT_FALSE(app->isReview(5));

    app->userLevel = 10;
    EXPECT_EQ(app->getShareChar(10), 3) << "the first event character reached and not owned";
    EXPECT_EQ(app->getShareChar(12), -1);
    EXPECT_EQ(app->getShareChar(0), -1);
    app->charOwned[3] = 1;
    EXPECT_EQ(app->getShareChar(10), -1) << "the next one needs level 15";
    app->userLevel = 15;
    EXPECT_EQ(app->getShareChar(15), 18);
    app->charOwned[18] = 1;
    EXPECT_EQ(app->get_chk_share_char(), -1);
}

TEST_F(ProgressRulesTest, ContestantDraw) {
    EXPECT_EQ(app->get_dummy_character(0), 2);
    EXPECT_EQ(app->get_dummy_character(89), 33);
    EXPECT_EQ(app->get_dummy_character(90), 0);
    EXPECT_EQ(app->get_dummy_character(99), 0);
    std::vector<int> drawn(kCharCount, 0);
    for (int number = 0; number < 90; ++number) ++drawn[app->get_dummy_character(number)];
    for (int i = 2; i < kCharCount; ++i) EXPECT_EQ(drawn[i], CHAR_DATA[i].weight) << i;
    EXPECT_EQ(drawn[1], 0);
}

TEST_F(ProgressRulesTest, ListPositions) {
    for (int32_t i : {0, 7, 33}) EXPECT_EQ(app->getListByCharIndex(i), i);
    for (int32_t i : {-1, 34, 1000}) EXPECT_EQ(app->getListByCharIndex(i), 0);
}

TEST_F(ProgressRulesTest, PurchaseCreditsKnownProductsOnly) {
    app->Result_Purchase(1, 1, nullptr, false);
    EXPECT_EQ(app->coinCount, 200);
    EXPECT_EQ(savedRecord().coinCount, 200);
    app->Result_Purchase(7, 1, "x", true);
    app->Result_Purchase(0, -110, nullptr, false);
    EXPECT_EQ(app->coinCount, 200);
}

TEST_F(ProgressRulesTest, CountersAtTheEndOfTheirRangeStayThere) {
    // A record taken byte for byte from a file can stand at the edge of its counters.
    for (int32_t* field : {&app->userLevel, &app->coinCount, &app->playCount, &app->winCount,
                           &app->winStreak, &app->totalRightCount, &app->loseCount}) {
        *field = INT32_MAX;
    }
    playGame(true, 8, 4, 0);
    playGame(false, 8, 4, 40);
    app->Result_Purchase(4, 1, nullptr, false);
    const S_SAVE_RECORD saved = savedRecord();
    for (int32_t value : {saved.userLevel, saved.coinCount, saved.playCount, saved.winCount,
                          saved.totalRightCount, saved.loseCount}) {
        EXPECT_EQ(value, INT32_MAX);
    }
    EXPECT_EQ(saved.bestWinStreak, INT32_MAX);
}

TEST_F(ProgressRulesTest, AdPacing) {
    struct Case {
        int32_t level, percent;
    };
    const Case cases[] = {{1, 30}, {2, 30}, {3, 50},   {5, 50},
                          {6, 70}, {9, 70}, {10, 100}, {12, 100}};
    for (bool ready : {false, true}) {
        host.setInterstitialsAvailable(ready);
        PPlatformAddon::LoadADFront();
        eng::Director::instance().stepFrames(90);
        ASSERT_EQ(host.interstitialReady(), ready);
        for (const Case& c : cases) {
            app->userLevel = c.level;
            int shown = 0, menu = 0;
            for (int s = 0; s < 100; ++s) {  // every remainder of the clock once
                shown += app->chkDisplayAD();
                menu += app->chkDisplayAD_Menu();
                eng::Clock::advanceFake(1);
            }
            EXPECT_EQ(shown, ready ? c.percent : 0) << c.level;
            EXPECT_EQ(menu, ready ? 10 : 0) << c.level;
        }
    }
}

TEST_F(ProgressRulesTest, BannerAndHostQueries) {
    app->setBannerAD(true);
    EXPECT_TRUE(host.bannerVisible());
    app->setBannerAD(false);
    EXPECT_FALSE(host.bannerVisible());
    EXPECT_EQ(app->getIntValue(0), 0);
    playGame(true);
    EXPECT_EQ(app->getIntValue(0), 1);
    EXPECT_EQ(app->getIntValueAnyThread(0), 1);
    EXPECT_EQ(app->getIntValue(1), 0);
    EXPECT_EQ(app->getInt64Value(0), 0);
    EXPECT_EQ(app->getStringValue(5), "");
}

}  // namespace
