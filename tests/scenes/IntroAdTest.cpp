// The two scenes that frame the menus: the intro leaves for the main menu once, after 2 s or at
// the first tap above its bottom strip, and ignores the back key; the advertisement scene asks
// the host for its interstitial and goes on to the main menu after any answer.
#include <gtest/gtest.h>

#include "ScreenStage.h"
#include "engine/core/Director.h"
#include "engine/scene/TransitionFade.h"
#include "platform/HostCallbacks.h"
#include "scenes/CSceneAD.h"
#include "scenes/CSceneIntro.h"
#include "scenes/CSceneMain.h"

namespace {

class IntroAdTest : public ScreenTest {
protected:
    bool mainMenuRuns() const { return stage.find<CSceneMain>() != nullptr; }
    bool fading() const {
        return dynamic_cast<eng::TransitionFade*>(eng::Director::instance().runningScene());
    }
};

TEST_F(IntroAdTest, IntroLeavesByItselfAfterTwoSecondsWithAHalfSecondFade) {
    stage.run(CSceneIntro::createScene());
    stage.stepSeconds(1.9);
    EXPECT_FALSE(fading());
    EXPECT_FALSE(mainMenuRuns());
    stage.stepSeconds(0.2);
    EXPECT_TRUE(fading());
    stage.stepSeconds(0.6);
    EXPECT_TRUE(mainMenuRuns());
}

TEST_F(IntroAdTest, IntroIgnoresTheBottomStripAndTheBackKeyAndLeavesOnceOnATap) {
    stage.run(CSceneIntro::createScene());
    stage.tap(270, 100);
    stage.key();
    stage.step(2);
    EXPECT_FALSE(fading());
    stage.tap(270, 500);
    stage.tap(270, 500);
    stage.step(1);
    EXPECT_TRUE(fading());
    stage.stepSeconds(0.6);
    ASSERT_TRUE(mainMenuRuns());
    eng::Scene* menu = eng::Director::instance().runningScene();
    stage.stepSeconds(2.0);  // the cancelled automatic leave must not build a second menu
    EXPECT_EQ(eng::Director::instance().runningScene(), menu);
}

TEST_F(IntroAdTest, AdSceneShowsTheInterstitialAndLeavesAfterAnyAnswer) {
    for (int answer : {0, -1, 7}) {
        stage.run(CSceneAD::createScene());
        stage.step(2);
        ASSERT_FALSE(mainMenuRuns());
        HostCallbacks::onSendIntValue(answer);
        HostCallbacks::onSendIntValue(answer);  // a second answer builds no second menu
        stage.step(1);
        EXPECT_FALSE(mainMenuRuns());
        stage.stepSeconds(0.15);
        EXPECT_TRUE(mainMenuRuns()) << "answer " << answer;
    }
}

TEST_F(IntroAdTest, AdSceneMovesOnWhenTheHostHasNoAdToShow) {
    stage.host().setInterstitialsAvailable(false);
    stage.run(CSceneAD::createScene());
    stage.stepSeconds(1.0);
    EXPECT_TRUE(mainMenuRuns());
}

}  // namespace
