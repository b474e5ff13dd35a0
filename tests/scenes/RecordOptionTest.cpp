// The records scene's numbers and the options scene's switches, on the stage: rates truncated
// in hundredths and safe from overflow and damaged counters; each switch saved the moment it
// flips, with the music and the sample sound following; both scenes lead back to the main menu.
#include <gtest/gtest.h>

#include <string>

#include "ScreenStage.h"
#include "app/AppManager.h"
#include "engine/core/Director.h"
#include "scenes/CSceneMain.h"
#include "scenes/CSceneOption.h"
#include "scenes/CSceneRecord.h"

namespace {

struct RateCase {
    int64_t numerator;
    int64_t denominator;
    const char* shown;
};

TEST(RecordRates, AreTruncatedHundredthsOfAPercent) {
    const RateCase cases[] = {
        {1, 3, "33.33%"},
        {2, 3, "66.66%"},
        {7, 20, "35.00%"},
        {12, 13, "92.30%"},
        {1, 11, "9.09%"},
        {0, 0, "0.00%"},
        {5, 0, "0.00%"},
        {-4, 10, "0.00%"},
        {3, 3, "100.00%"},
        {214749, 214749, "100.00%"},  // past 214,748 the product leaves 32 bits
        {2147483647, 2147483647, "100.00%"},
    };
    for (const RateCase& c : cases) {
        EXPECT_EQ(CSceneRecord::rateText(c.numerator, c.denominator), c.shown)
            << c.numerator << " of " << c.denominator;
    }
}

TEST(RecordRows, ShowTheCountersAndTreatNegativesAsZero) {
    S_SAVE_RECORD r{};
    r.playCount = 20;
    r.winCount = 7;
    r.totalRightCount = 12;
    r.loseCount = 1;
    EXPECT_EQ(CSceneRecord::rowValue(0, r), "7우승/20전");
    EXPECT_EQ(CSceneRecord::rowValue(1, r), "35.00%");
    EXPECT_EQ(CSceneRecord::rowValue(2, r), "92.30%");
    EXPECT_EQ(CSceneRecord::rowValue(3, r), "12회");
    EXPECT_EQ(CSceneRecord::rowValue(4, r), "1회");
    S_SAVE_RECORD damaged{};
    damaged.playCount = -5;
    damaged.winCount = -1;
    damaged.loseCount = INT32_MIN;
    EXPECT_EQ(CSceneRecord::rowValue(0, damaged), "0우승/0전");
    EXPECT_EQ(CSceneRecord::rowValue(2, damaged), "0.00%");
    EXPECT_EQ(CSceneRecord::rowValue(4, damaged), "0회");
}

class MenuSceneTest : public ScreenTest {
protected:
    bool onMainMenu() {
        stage.stepSeconds(1.0);
        return stage.find<CSceneMain>() != nullptr;
    }
};

TEST_F(MenuSceneTest, RecordsLeaveForTheMainMenuByButtonOrBackKey) {
    stage.host().setInterstitialsAvailable(false);
    for (bool byKey : {false, true}) {
        stage.run(CSceneRecord::createScene());
        if (byKey) {
            stage.key();
        } else {
            stage.tap(270, 148);
            stage.tap(270, 148);  // a second tap changes nothing
        }
        EXPECT_TRUE(onMainMenu()) << (byKey ? "back key" : "back button");
    }
}

TEST_F(MenuSceneTest, EachSwitchIsSavedAtOnceAndTwoTapsUndoEachOther) {
    stage.run(CSceneOption::createScene());
    AppManager* app = stage.app();
    ASSERT_EQ(app->optMusic, 1);
    stage.tap(270, 702);  // music off
    EXPECT_EQ(app->optMusic, 0);
    app->optMusic = 9;  // what is in memory is not what the file says...
    app->Load();        // ...so reading the file back shows what was saved
    EXPECT_EQ(app->optMusic, 0);

    stage.run(CSceneOption::createScene());
    stage.tap(270, 602);
    stage.tap(270, 602);
    EXPECT_EQ(stage.app()->optSound, 1);
    stage.stepSeconds(0.6);
    eng::Node* mark = stage.activeLayer()->childByTag(CSceneOption::TAG_SOUND_OFF);
    ASSERT_NE(mark, nullptr);
    EXPECT_FLOAT_EQ(mark->scale(), 0.0f);  // on again: the off mark shrank away
}

TEST_F(MenuSceneTest, HostLinksKeepTheOptionsOpenAndTheBackKeyLeaves) {
    stage.run(CSceneOption::createScene());
    stage.host().clearCalls();
    stage.tap(270, 502);
    stage.tap(270, 402);
    stage.tap(270, 302);
    EXPECT_EQ(stage.host().callNames(),
              (std::vector<std::string>{"CallAppShare", "CallMarketBrowser", "CallPrivacy"}));
    EXPECT_EQ(stage.activeLayer()->state(), CZorvLayer::STATE_NORMAL);
    stage.key();
    EXPECT_TRUE(onMainMenu());
}

}  // namespace
