// The review of the game over both result layers: opened by its button beside the main-menu
// button and closed by its back button or key, it hands the result back as it was. On the fail
// result it never takes time from a running revival offer: it opens once the offer has run out
// or was never made, or while the countdown is frozen, and the offer is the same afterwards.
// Host answers that arrive while it is open change nothing.
#include <gtest/gtest.h>

#include <vector>

#include "ResultStage.h"
#include "app/GameNotes.h"
#include "layers/CLayerResultFail.h"
#include "layers/CLayerResultWin.h"
#include "layers/CLayerReview.h"
#include "layers/GameResult.h"
#include "platform/HostCallbacks.h"

namespace {

constexpr float kReviewX = 452, kReviewY = 148;
constexpr float kMainX = 270, kMainY = 148;
constexpr float kVideoX = 170, kVideoY = 240;
constexpr float kCoinsX = 370, kCoinsY = 240;
constexpr float kDoubleX = 270, kDoubleY = 262;
constexpr float kReviewBackX = 44, kReviewBackY = 916;
constexpr double kOfferEnds = 10.0;  // as the fail result's own tests count it on this clock

class ResultReviewTest : public ScreenTest {
protected:
    void SetUp() override {
        stage.host().setInterstitialsAvailable(false);
        // The game the review shows: two quizzes, the second lost.
        GameNotes* notes = GameNotes::GetInstance();
        notes->beginGame();
        notes->recordAnswer(12, 1, 1);
        notes->recordAnswer(34, 0, 1);
    }
    void recordGame(bool won, int32_t remainPlayers, int32_t revivals, int32_t coins) {
        AppManager* app = stage.app();
        app->initGameStart();
        app->lastGameWon = won;
        app->setGameResult(34, 5, 1, remainPlayers);
        app->revivalCount = revivals;
        app->coinCount = coins;
        app->Save();
    }
    CLayerReview* review() { return stage.find<CLayerReview>(); }
    void tapReview() {
        stage.tap(kReviewX, kReviewY);
        stage.step();
    }
    // With the review open the result below hears nothing of taps, keys or the host.
    void pokeWhileOpen() {
        stage.tap(kMainX, kMainY);
        stage.tap(kCoinsX, kCoinsY);
        stage.tap(kDoubleX, kDoubleY);
        HostCallbacks::onSendIntValue(0);
        stage.step(2);
    }
    void closeByBackKey() {
        stage.key();
        stage.step();
        ASSERT_EQ(review(), nullptr);
    }
};

TEST_F(ResultReviewTest, WinResultOpensTheReviewAndIsTheSameAfterwards) {
    recordGame(true, 0, 0, 100);
    stage.run(ResultOpener<CLayerResultWin>::createScene());
    auto* opener = dynamic_cast<ResultOpener<CLayerResultWin>*>(stage.activeLayer());
    ASSERT_NE(opener, nullptr);
    tapReview();
    EXPECT_EQ(review(), nullptr) << "not before the opening has ended";
    stage.stepSeconds(CLayerResultWin::kOpeningSeconds + 0.1);

    tapReview();
    ASSERT_NE(review(), nullptr);
    EXPECT_TRUE(showsText(stage, "문제 2개 · 맞힌 문제 1개"));
    const int32_t coins = stage.app()->coinCount;
    pokeWhileOpen();
    EXPECT_TRUE(opener->reported.empty());
    EXPECT_EQ(videoRequests(stage.host()), 0);
    EXPECT_EQ(stage.app()->coinCount, coins);
    EXPECT_EQ(opener->keysBelow, 0);
    closeByBackKey();
    EXPECT_TRUE(opener->reported.empty()) << "the back key closed the review, not the result";
    EXPECT_EQ(opener->result()->state(), CZorvLayer::STATE_NORMAL);

    // The result's own buttons as before: the double offer, then the way to the menu.
    stage.host().scriptVideoAnswers({0});
    stage.tap(kDoubleX, kDoubleY);
    stage.stepSeconds(DesktopHost::kAnswerDelay + CLayerResultWin::kDoubleDelay + 0.3);
    EXPECT_EQ(stage.app()->coinCount, coins + 5);
    tapReview();  // and the review again, closed by its own back button
    ASSERT_NE(review(), nullptr);
    stage.tap(kReviewBackX, kReviewBackY);
    stage.step();
    EXPECT_EQ(review(), nullptr);
    stage.tap(kMainX, kMainY);
    stage.step();
    EXPECT_EQ(opener->reported, std::vector<int>{RESULT_TO_MENU});
}

TEST_F(ResultReviewTest, FailResultKeepsTheReviewUntilTheOfferHasRunOut) {
    recordGame(false, 45, 0, 10);
    stage.run(ResultOpener<CLayerResultFail>::createScene());
    auto* opener = dynamic_cast<ResultOpener<CLayerResultFail>*>(stage.activeLayer());
    ASSERT_NE(opener, nullptr);
    stage.stepSeconds(CLayerResultFail::kOpeningWithOffer + 0.1);
    tapReview();
    EXPECT_EQ(review(), nullptr) << "the countdown runs: no review";
    EXPECT_TRUE(opener->result()->offerOpen());

    stage.stepSeconds(kOfferEnds);
    ASSERT_FALSE(opener->result()->offerOpen());
    tapReview();
    ASSERT_NE(review(), nullptr);
    pokeWhileOpen();
    EXPECT_TRUE(opener->reported.empty());
    closeByBackKey();
    EXPECT_FALSE(opener->result()->offerOpen()) << "a closed offer stays closed";
    stage.tap(kVideoX, kVideoY);
    stage.step();
    EXPECT_EQ(videoRequests(stage.host()), 0);
    stage.tap(kMainX, kMainY);
    stage.step();
    EXPECT_EQ(opener->reported, std::vector<int>{RESULT_TO_MENU});
}

TEST_F(ResultReviewTest, AFrozenOfferIsStillFrozenAndPayableAfterTheReview) {
    stage.host().scriptVideoAnswers({-1});  // the video comes back with nothing to report
    recordGame(false, 45, 0, 100);
    stage.run(ResultOpener<CLayerResultFail>::createScene());
    auto* opener = dynamic_cast<ResultOpener<CLayerResultFail>*>(stage.activeLayer());
    ASSERT_NE(opener, nullptr);
    stage.stepSeconds(CLayerResultFail::kOpeningWithOffer + 2.1);
    stage.tap(kVideoX, kVideoY);
    stage.stepSeconds(DesktopHost::kAnswerDelay + 0.2);
    ASSERT_EQ(opener->result()->state(), CZorvLayer::STATE_NORMAL);
    const int remaining = opener->result()->remainingSeconds();

    tapReview();
    ASSERT_NE(review(), nullptr);
    stage.stepSeconds(20);  // reading for a while
    closeByBackKey();
    EXPECT_TRUE(opener->result()->offerOpen());
    EXPECT_EQ(opener->result()->remainingSeconds(), remaining) << "frozen, not restarted";
    stage.tap(kCoinsX, kCoinsY);
    stage.stepSeconds(CZorvLayer::kMoveNextDelay + 0.1);
    EXPECT_EQ(opener->reported, std::vector<int>{RESULT_REVIVED});
    EXPECT_EQ(stage.app()->coinCount, 40);
}

TEST_F(ResultReviewTest, WithoutAnOfferTheReviewOpensWhenTheResultHasOpened) {
    recordGame(false, 45, CLayerResultFail::kMaxRevivals, 0);
    stage.run(ResultOpener<CLayerResultFail>::createScene());
    stage.stepSeconds(CLayerResultFail::kOpeningWithoutOffer + 0.1);
    tapReview();
    ASSERT_NE(review(), nullptr);
    closeByBackKey();
}

}  // namespace
