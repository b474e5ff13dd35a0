// The win result on the stage: a won game recorded as the game scene records it, the layer
// opened over a stand-in for the game scene, the player's taps and keys, and the host's
// scripted answers to the doubling video. What counts: the coins are doubled once at most and
// saved, every answer leaves the player a working screen, and leaving reports 1.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ResultStage.h"
#include "layers/CLayerResultWin.h"
#include "platform/HostCallbacks.h"

namespace {

using WinOpener = ResultOpener<CLayerResultWin>;

constexpr float kDoubleX = 270, kDoubleY = 262;
constexpr float kMainX = 270, kMainY = 148;
constexpr double kPastOpening = CLayerResultWin::kOpeningSeconds + 0.1;
constexpr double kPastAnswer = DesktopHost::kAnswerDelay + CLayerResultWin::kDoubleDelay + 0.2;

class ResultWinTest : public ScreenTest {
protected:
    void open(int32_t gameCoins) {
        AppManager* app = stage.app();
        app->initGameStart();
        app->lastGameWon = true;
        app->setGameResult(7, gameCoins, 9, 0);
        coinsBefore = app->coinCount;
        stage.run(WinOpener::createScene());
        opener = dynamic_cast<WinOpener*>(stage.activeLayer());
        ASSERT_NE(opener, nullptr);
        ASSERT_NE(opener->result(), nullptr);
    }
    void openAndSettle(int32_t gameCoins) {
        open(gameCoins);
        stage.stepSeconds(kPastOpening);
    }
    void askToDouble() {
        stage.tap(kDoubleX, kDoubleY);
        stage.stepSeconds(kPastAnswer);
    }
    int32_t coinsGained() const { return stage.app()->coinCount - coinsBefore; }
    bool showsCoinsEarned(int32_t coins) { return showsText(stage, std::to_string(coins)); }

    WinOpener* opener = nullptr;
    int32_t coinsBefore = 0;
};

TEST_F(ResultWinTest, OpeningIgnoresInputThenShowsTheLevelGained) {
    open(12);
    stage.stepSeconds(1.0);
    stage.key();
    stage.tap(kMainX, kMainY);
    stage.tap(kDoubleX, kDoubleY);
    stage.stepSeconds(CLayerResultWin::kOpeningSeconds - 1.0 - 0.1);
    EXPECT_TRUE(opener->reported.empty());
    EXPECT_EQ(videoRequests(stage.host()), 0);
    EXPECT_EQ(opener->touchesBelow, 0) << "the result takes every touch";

    stage.stepSeconds(0.2);
    EXPECT_EQ(opener->result()->state(), CZorvLayer::STATE_NORMAL);
    EXPECT_TRUE(showsText(stage, "내 레벨이 + 1 상승했습니다"));
    EXPECT_TRUE(showsCoinsEarned(12));
}

struct VideoAnswerCase {
    const char* name;
    int32_t gameCoins;
    int answer;
    int32_t gained;
    const char* toast;  // "" for none
    bool offerStands;
};

void PrintTo(const VideoAnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class ResultWinVideo : public ResultWinTest,
                       public ::testing::WithParamInterface<VideoAnswerCase> {};

TEST_P(ResultWinVideo, AnswerLeavesAWorkingScreen) {
    const VideoAnswerCase& c = GetParam();
    stage.host().scriptVideoAnswers({c.answer});
    openAndSettle(c.gameCoins);
    askToDouble();

    EXPECT_EQ(coinsGained(), c.gained);
    EXPECT_EQ(savedCoins(), stage.app()->coinCount);
    EXPECT_EQ(opener->result()->doubleOffered(), c.offerStands);
    EXPECT_TRUE(showsCoinsEarned(c.offerStands ? c.gameCoins : 2 * c.gameCoins));
    if (*c.toast) {
        EXPECT_TRUE(showsText(stage, c.toast)) << c.toast;
    }
    ASSERT_EQ(opener->result()->state(), CZorvLayer::STATE_NORMAL);

    // The double button works again only while the offer stands; a second video never pays.
    stage.host().scriptVideoAnswers({0});
    askToDouble();
    EXPECT_EQ(videoRequests(stage.host()), c.offerStands ? 2 : 1);
    const int32_t once = c.offerStands ? c.gameCoins : c.gained;
    EXPECT_EQ(coinsGained(), once);
    EXPECT_EQ(savedCoins(), stage.app()->coinCount);

    stage.tap(kMainX, kMainY);
    EXPECT_EQ(opener->reported, std::vector<int>{RESULT_TO_MENU});
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ResultWinVideo,
    ::testing::Values(
        VideoAnswerCase{"Watched", 12, 0, 12, "'12' 코인을 획득했습니다", false},
        VideoAnswerCase{"WatchedAfterAGameOfNoCoins", 0, 0, 0, "'0' 코인을 획득했습니다", false},
        VideoAnswerCase{"Cancelled", 12, 1, 0, "보상이 취소됐습니다", true},
        VideoAnswerCase{"NotLoadedYet", 12, 10, 0, "영상을 불러오는 중입니다", true},
        VideoAnswerCase{"NoNetwork", 12, 100, 0, "네트워크 연결을 확인해주세요", true},
        VideoAnswerCase{"UnknownErrorCode", 12, 7, 0, "", true},
        VideoAnswerCase{"SilentFailure", 12, -3, 0, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultWinTest, WatchedAnswerHeardTwiceDoublesOnce) {
    stage.host().scriptVideoAnswers({0});
    openAndSettle(12);
    stage.tap(kDoubleX, kDoubleY);
    stage.stepSeconds(DesktopHost::kAnswerDelay + 0.1);
    HostCallbacks::onSendIntValue(0);  // the same answer again, before the coins are doubled
    stage.step(2);
    HostCallbacks::onSendIntValue(-1);  // nor does a late "nothing" reopen input early
    stage.step(2);
    stage.tap(kMainX, kMainY);
    stage.stepSeconds(1.0);

    EXPECT_TRUE(opener->reported.empty()) << "input stays off until the coins are in";
    EXPECT_EQ(coinsGained(), 12);
    EXPECT_EQ(savedCoins(), stage.app()->coinCount);
    EXPECT_TRUE(showsCoinsEarned(24));
}

TEST_F(ResultWinTest, AnswersNobodyAskedForChangeNothing) {
    open(12);
    HostCallbacks::onSendIntValue(0);  // during the opening
    stage.stepSeconds(kPastOpening);
    HostCallbacks::onSendIntValue(0);  // with no video asked for
    stage.stepSeconds(1.0);
    EXPECT_EQ(coinsGained(), 0);
    EXPECT_TRUE(opener->result()->doubleOffered());
}

// A record whose coins are already near the top of their range (a save taken byte for byte):
// the doubling stops the coins there instead of wrapping them round to a debt.
TEST_F(ResultWinTest, DoublingStopsTheCoinsAtTheTopOfTheirRange) {
    stage.app()->coinCount = INT32_MAX - 5;
    stage.app()->Save();
    stage.host().scriptVideoAnswers({0});
    openAndSettle(12);
    ASSERT_EQ(stage.app()->coinCount, INT32_MAX);  // the game's own coins already stopped there
    askToDouble();
    EXPECT_FALSE(opener->result()->doubleOffered());
    EXPECT_EQ(stage.app()->coinCount, INT32_MAX);
    EXPECT_EQ(savedCoins(), INT32_MAX);
}

TEST_F(ResultWinTest, UnansweredVideoLeavesTheBackKeyAsTheWayOut) {
    stage.host().scriptVideoAnswers({DesktopHost::kNoAnswer});
    openAndSettle(12);
    askToDouble();
    stage.tap(kMainX, kMainY);
    EXPECT_TRUE(opener->reported.empty()) << "buttons wait while the host is asked";

    stage.key();  // gives up waiting; the offer stands
    EXPECT_EQ(opener->keysBelow, 0);
    EXPECT_TRUE(opener->result()->doubleOffered());
    stage.key();  // and leaves
    EXPECT_EQ(opener->reported, std::vector<int>{RESULT_TO_MENU});
    EXPECT_EQ(coinsGained(), 0);
}

TEST_F(ResultWinTest, LeavingStopsInputAndReportsOnce) {
    openAndSettle(12);
    stage.key();
    stage.key();
    stage.tap(kMainX, kMainY);
    stage.tap(kDoubleX, kDoubleY);
    stage.step(2);
    EXPECT_EQ(opener->reported, std::vector<int>{RESULT_TO_MENU});
    EXPECT_EQ(opener->result()->state(), CZorvLayer::STATE_END);
    EXPECT_EQ(videoRequests(stage.host()), 0);
}

}  // namespace
