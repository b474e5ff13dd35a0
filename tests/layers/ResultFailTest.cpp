// The fail result on the stage: a lost game recorded as the game scene records it, the layer
// opened over a stand-in for the game scene, the player's taps and keys, the host's scripted
// answers to the revival video and to purchases in the coin shop. What counts: a revival is
// granted only while the offer runs, is paid once at the right price and reports 3; every
// answer leaves the player a working screen; leaving reports 1, or 2 when an interstitial is due.
//
// [SECTION] Price and payment
// [SECTION] The revival video
// [SECTION] The offer's time
// [SECTION] No offer
// [SECTION] Leaving
// [SECTION] The explanation
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ResultStage.h"
#include "draw/CDraw.h"
#include "draw/QuizCard.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "layers/CLayerPopMenu.h"
#include "layers/CLayerResultFail.h"
#include "layers/CLayerShop.h"
#include "platform/HostCallbacks.h"
#include "quiz/ContentTables.h"

namespace {

using FailOpener = ResultOpener<CLayerResultFail>;
using Fail = CLayerResultFail;

constexpr float kVideoX = 170, kVideoY = 240;
constexpr float kCoinsX = 370, kCoinsY = 240;
constexpr float kMainX = 270, kMainY = 148;
constexpr float kPopupShopX = 270, kPopupShopY = 430;  // the shop button of the popup
constexpr float kShopBackX = 44, kShopBackY = 916;
constexpr float kShop100X = 382, kShop100Y = 610;  // the first product: 100 coins
constexpr double kPastOpening = Fail::kOpeningWithOffer + 0.1;
constexpr double kPastAnswer = DesktopHost::kAnswerDelay + 0.2;
constexpr double kPastRevival = CZorvLayer::kMoveNextDelay + 0.1;
// The offer runs out when the wall clock has moved 8 whole seconds past the countdown's first
// tick; on this stage's clock that falls 10 s after the layer opened.
constexpr double kOfferEnds = 10.0;

class ResultFailTest : public ScreenTest {
protected:
    void SetUp() override { stage.host().setInterstitialsAvailable(false); }

    void open(int32_t remainPlayers, int32_t coins, int32_t revivals = 0) {
        AppManager* app = stage.app();
        app->initGameStart();
        app->lastGameWon = false;
        app->setGameResult(3, 5, 2, remainPlayers);
        app->revivalCount = revivals;
        app->coinCount = coins;
        app->Save();
        stage.run(FailOpener::createScene());
        opener = dynamic_cast<FailOpener*>(stage.activeLayer());
        ASSERT_NE(opener, nullptr);
        ASSERT_NE(opener->result(), nullptr);
    }
    void openAndSettle(int32_t remainPlayers, int32_t coins, int32_t revivals = 0) {
        open(remainPlayers, coins, revivals);
        stage.stepSeconds(kPastOpening);
    }
    void expectRevived(int32_t coinsLeft) {
        EXPECT_EQ(opener->reported, std::vector<int>{RESULT_REVIVED});
        EXPECT_EQ(opener->result(), nullptr) << "a revival closes the layer";
        EXPECT_EQ(stage.app()->coinCount, coinsLeft);
        EXPECT_EQ(savedCoins(), coinsLeft);
    }
    void expectNothingHappened(int32_t coins) {
        EXPECT_TRUE(opener->reported.empty());
        EXPECT_EQ(stage.find<CLayerPopMenu>(), nullptr);
        EXPECT_EQ(videoRequests(stage.host()), 0);
        EXPECT_EQ(stage.app()->coinCount, coins);
    }

    FailOpener* opener = nullptr;
};

// [SECTION] Price and payment ---------------------------------------------------------------------

struct PriceCase {
    int32_t remainPlayers;
    int32_t price;
};

void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << c.remainPlayers << " left";
}

class ResultFailPrice : public ResultFailTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(ResultFailPrice, ExactlyThePriceRevivesAndLeavesNothing) {
    const PriceCase& c = GetParam();
    openAndSettle(c.remainPlayers, c.price);
    EXPECT_TRUE(showsText(stage, std::to_string(c.price)));
    stage.tap(kCoinsX, kCoinsY);
    stage.stepSeconds(kPastRevival);
    expectRevived(0);
}

INSTANTIATE_TEST_SUITE_P(ContestantsLeft, ResultFailPrice,
                         ::testing::Values(PriceCase{1, 100}, PriceCase{29, 100}, PriceCase{30, 60},
                                           PriceCase{59, 60}, PriceCase{60, 30}, PriceCase{99, 30}),
                         [](const auto& info) {
                             return std::to_string(info.param.remainPlayers) + "Left";
                         });

TEST_F(ResultFailTest, StrayAnswerWhileTheRevivalClosesDoesNotLetItBePaidTwice) {
    openAndSettle(45, 200);
    stage.tap(kCoinsX, kCoinsY);
    HostCallbacks::onSendIntValue(-1);
    stage.step(2);
    stage.tap(kCoinsX, kCoinsY);
    stage.key();
    stage.stepSeconds(kPastRevival);
    expectRevived(140);
}

TEST_F(ResultFailTest, TooFewCoinsLeadThroughTheShopBackToTheOffer) {
    DesktopHost& host = stage.host();
    host.scriptPurchaseResults({DesktopHost::kPurchaseSuccess});
    open(45, 10);
    stage.stepSeconds(kOfferEnds - 2.0);  // the offer nearly over
    stage.tap(kCoinsX, kCoinsY);
    stage.stepSeconds(1.0);  // the popup springs open
    CLayerPopMenu* popup = stage.find<CLayerPopMenu>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->kind(), CLayerPopMenu::KIND_NO_COINS);

    stage.tap(kPopupShopX, kPopupShopY);
    stage.stepSeconds(0.5);
    ASSERT_NE(stage.find<CLayerShop>(), nullptr);
    EXPECT_FALSE(stage.app()->shopInMenu);
    stage.tap(kShop100X, kShop100Y);
    stage.stepSeconds(DesktopHost::kAnswerDelay + CLayerShop::kAnswerDelay +
                      CLayerShop::kReopenDelay + 0.2);
    stage.tap(kShopBackX, kShopBackY);
    stage.stepSeconds(0.5);
    ASSERT_EQ(stage.find<CLayerShop>(), nullptr);
    EXPECT_TRUE(showsText(stage, "110")) << "the top bar shows the coins bought";

    stage.stepSeconds(6.0);  // the offer starts again from the full time
    stage.tap(kCoinsX, kCoinsY);
    stage.stepSeconds(kPastRevival);
    expectRevived(50);
}

// The shop is left while the host still works on a purchase; its late end, a failure with a
// code that is not negative, reaches the offer waiting for the video and must not revive.
TEST_F(ResultFailTest, APurchaseEndingLateIsNoWatchedVideo) {
    DesktopHost& host = stage.host();
    host.scriptPurchaseResults({DesktopHost::kNoAnswer});
    host.scriptVideoAnswers({DesktopHost::kNoAnswer});
    openAndSettle(45, 10);
    stage.tap(kCoinsX, kCoinsY);
    stage.stepSeconds(1.0);
    stage.tap(kPopupShopX, kPopupShopY);
    stage.stepSeconds(0.5);
    stage.tap(kShop100X, kShop100Y);
    stage.step();
    stage.key();  // out of the shop while the purchase is under way
    stage.stepSeconds(0.5);
    ASSERT_EQ(stage.find<CLayerShop>(), nullptr);
    stage.tap(kVideoX, kVideoY);
    stage.step();
    ASSERT_EQ(videoRequests(host), 1);

    HostCallbacks::endPurchase(0, 0, std::nullopt, false);
    stage.stepSeconds(kPastRevival);
    EXPECT_TRUE(opener->reported.empty());
    EXPECT_EQ(stage.app()->coinCount, 10);
}

TEST_F(ResultFailTest, ClosingTheNotEnoughCoinsPopupRestartsTheOffer) {
    open(45, 10);
    stage.stepSeconds(kOfferEnds - 2.0);
    stage.tap(kCoinsX, kCoinsY);
    stage.stepSeconds(1.0);
    stage.key();  // the popup's cancel
    stage.stepSeconds(0.5);
    ASSERT_EQ(stage.find<CLayerPopMenu>(), nullptr);
    stage.stepSeconds(6.0);
    stage.tap(kVideoX, kVideoY);
    EXPECT_EQ(videoRequests(stage.host()), 1) << "the offer runs again from the full time";
}

// [SECTION] The revival video ---------------------------------------------------------------------

struct VideoCase {
    const char* name;
    int answer;
    const char* toast;  // "" for none
};

void PrintTo(const VideoCase& c, std::ostream* os) {
    *os << c.name;
}

class ResultFailVideo : public ResultFailTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(ResultFailVideo, FailedVideoKeepsTheOfferAndTheCoinButton) {
    const VideoCase& c = GetParam();
    stage.host().scriptVideoAnswers({c.answer});
    openAndSettle(45, 60);
    stage.tap(kVideoX, kVideoY);
    stage.stepSeconds(kPastAnswer);
    if (*c.toast) {
        EXPECT_TRUE(showsText(stage, c.toast)) << c.toast;
    }
    EXPECT_TRUE(opener->reported.empty());
    stage.tap(kCoinsX, kCoinsY);
    stage.stepSeconds(kPastRevival);
    expectRevived(0);
    EXPECT_EQ(videoRequests(stage.host()), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ResultFailVideo,
    ::testing::Values(VideoCase{"Cancelled", 1, "부활이 취소됐습니다"},
                      VideoCase{"NotLoadedYet", 10, "영상을 불러오는 중입니다"},
                      VideoCase{"NoNetwork", 100, "네트워크 연결을 확인해주세요"},
                      VideoCase{"UnknownErrorCode", 7, ""}, VideoCase{"SilentFailure", -1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultFailTest, WatchedVideoRevivesForFree) {
    stage.host().scriptVideoAnswers({0});
    openAndSettle(45, 500);
    stage.tap(kVideoX, kVideoY);
    stage.stepSeconds(kPastAnswer);
    HostCallbacks::onSendIntValue(0);  // heard twice, revived once
    stage.stepSeconds(kPastRevival);
    expectRevived(500);
}

TEST_F(ResultFailTest, CancelledVideoFreezesTheCountdown) {
    stage.host().scriptVideoAnswers({1});
    openAndSettle(45, 60);
    stage.tap(kVideoX, kVideoY);
    stage.stepSeconds(kOfferEnds + 2.0);
    stage.tap(kCoinsX, kCoinsY);
    stage.stepSeconds(kPastRevival);
    expectRevived(0);
}

TEST_F(ResultFailTest, UnansweredVideoLeavesTheBackKeyAsTheWayOut) {
    stage.host().scriptVideoAnswers({DesktopHost::kNoAnswer});
    openAndSettle(45, 60);
    stage.tap(kVideoX, kVideoY);
    stage.stepSeconds(2.0);
    stage.tap(kMainX, kMainY);
    EXPECT_TRUE(opener->reported.empty()) << "buttons wait while the host is asked";

    stage.key();  // gives up waiting; the offer stays
    EXPECT_EQ(opener->keysBelow, 0);
    stage.key();  // and leaves
    EXPECT_EQ(opener->reported, std::vector<int>{RESULT_TO_MENU});
    EXPECT_EQ(stage.app()->coinCount, 60);
}

// [SECTION] The offer's time ----------------------------------------------------------------------

TEST_F(ResultFailTest, OfferRunsOutAndItsButtonsGoWithIt) {
    open(45, 60);
    stage.stepSeconds(kOfferEnds + 0.6);
    eng::Node* panel = opener->result()->childByTag(Fail::TAG_PANEL);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    stage.tap(kVideoX, kVideoY);
    stage.tap(kCoinsX, kCoinsY);
    stage.stepSeconds(1.0);
    expectNothingHappened(60);
    stage.tap(kMainX, kMainY);
    EXPECT_EQ(opener->reported, std::vector<int>{RESULT_TO_MENU});
}

TEST_F(ResultFailTest, OfferStillRunsShortlyBeforeItsEnd) {
    open(45, 60);
    stage.stepSeconds(kOfferEnds - 0.5);
    stage.tap(kVideoX, kVideoY);
    EXPECT_EQ(videoRequests(stage.host()), 1);
}

// The countdown's picture number: its digits are cut from the digit sheet, 38 pixels apart.
std::string countdownShown(CLayerResultFail* result) {
    eng::Node* panel = result ? result->childByTag(Fail::TAG_PANEL) : nullptr;
    eng::Node* number = panel ? panel->childByTag(Fail::TAG_COUNTDOWN) : nullptr;
    if (!number) return "";
    std::string digits;
    for (const auto& child : number->children()) {
        if (auto* digit = dynamic_cast<eng::Sprite*>(child.get())) {
            digits += std::to_string(static_cast<int>(digit->textureRect().x / 38));
        }
    }
    return digits;
}

TEST_F(ResultFailTest, CountdownShowsFourToZeroAsTheSecondsGo) {
    open(45, 60);
    // The countdown starts 2.5 s in, during the layer's third second on the clock.
    const std::vector<std::pair<double, std::string>> shown = {{2.6, "4"}, {3.5, "4"}, {4.5, "3"},
                                                               {5.5, "2"}, {6.5, "2"}, {7.5, "1"},
                                                               {8.5, "1"}, {9.5, "0"}};
    double at = 0;
    for (const auto& [seconds, digits] : shown) {
        stage.stepSeconds(seconds - at);
        at = seconds;
        EXPECT_EQ(countdownShown(opener->result()), digits) << "at " << seconds << " s";
    }
}

struct LateReleaseCase {
    const char* name;
    float x, y;
};

void PrintTo(const LateReleaseCase& c, std::ostream* os) {
    *os << c.name;
}

class ResultFailLateRelease : public ResultFailTest,
                              public ::testing::WithParamInterface<LateReleaseCase> {};

TEST_P(ResultFailLateRelease, PressBeforeTheEndReleasedAfterItDoesNothing) {
    const LateReleaseCase& c = GetParam();
    open(45, 5);  // too few coins: a late coin press would open the popup and the shop
    stage.stepSeconds(kOfferEnds - 0.3);
    stage.driver().touchDown(c.x, c.y);
    stage.stepSeconds(0.6);
    stage.driver().touchUp(c.x, c.y);
    stage.stepSeconds(1.5);
    expectNothingHappened(5);
    // Nor is there an offer anyone could reopen under the buttons' old places.
    stage.tap(c.x, c.y);
    stage.stepSeconds(1.5);
    expectNothingHappened(5);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ResultFailLateRelease,
                         ::testing::Values(LateReleaseCase{"Video", kVideoX, kVideoY},
                                           LateReleaseCase{"Coins", kCoinsX, kCoinsY}),
                         [](const auto& info) { return std::string(info.param.name); });

// [SECTION] No offer ------------------------------------------------------------------------------

struct NoOfferCase {
    const char* name;
    int32_t remainPlayers;
    int32_t revivals;
};

void PrintTo(const NoOfferCase& c, std::ostream* os) {
    *os << c.name;
}

class ResultFailNoOffer : public ResultFailTest,
                          public ::testing::WithParamInterface<NoOfferCase> {};

TEST_P(ResultFailNoOffer, OnlyTheWayToTheMenuIsLeft) {
    const NoOfferCase& c = GetParam();
    open(c.remainPlayers, 500, c.revivals);
    EXPECT_EQ(opener->result()->childByTag(Fail::TAG_PANEL), nullptr);
    stage.stepSeconds(Fail::kOpeningWithoutOffer - 0.1);
    stage.key();
    EXPECT_TRUE(opener->reported.empty()) << "still opening";
    stage.stepSeconds(0.2);
    stage.tap(kVideoX, kVideoY);
    stage.tap(kCoinsX, kCoinsY);
    stage.stepSeconds(1.0);
    expectNothingHappened(500);
    stage.key();
    EXPECT_EQ(opener->reported, std::vector<int>{RESULT_TO_MENU});
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultFailNoOffer,
                         ::testing::Values(NoOfferCase{"AfterThreeRevivals", 45, 3},
                                           NoOfferCase{"NobodyLeft", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// [SECTION] Leaving -------------------------------------------------------------------------------

TEST_F(ResultFailTest, OpeningTakesNoInputNorAnswers) {
    stage.host().scriptVideoAnswers({0});
    open(45, 500);
    stage.stepSeconds(0.5);
    HostCallbacks::onSendIntValue(0);
    HostCallbacks::onSendIntValue(-1);
    stage.stepSeconds(0.5);
    stage.tap(kMainX, kMainY);
    stage.key();
    EXPECT_TRUE(opener->reported.empty());
    EXPECT_EQ(opener->touchesBelow, 0) << "the result takes every touch";
}

struct LeaveCase {
    const char* name;
    bool interstitialReady;
    int32_t level;
    int reported;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class ResultFailLeave : public ResultFailTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ResultFailLeave, MainButtonAndBackKeyReportTheWayOut) {
    const LeaveCase& c = GetParam();
    stage.host().setInterstitialsAvailable(c.interstitialReady);
    stage.app()->userLevel = c.level;
    for (bool byKey : {false, true}) {
        openAndSettle(45, 60);
        if (byKey) {
            stage.key();
        } else {
            stage.tap(kMainX, kMainY);
        }
        stage.key();
        stage.tap(kMainX, kMainY);
        EXPECT_EQ(opener->reported, std::vector<int>{c.reported}) << (byKey ? "key" : "button");
    }
}

INSTANTIATE_TEST_SUITE_P(Interstitial, ResultFailLeave,
                         ::testing::Values(LeaveCase{"Due", true, 12, RESULT_TO_MENU_WITH_AD},
                                           LeaveCase{"NoneReady", false, 12, RESULT_TO_MENU}),
                         [](const auto& info) { return std::string(info.param.name); });

// [SECTION] The explanation -----------------------------------------------------------------------

// The lines of a text as a label of the explanation's font and box wraps it.
std::vector<std::string> wrappedAsTheExplanation(const std::string& text) {
    auto font = eng::Font::open(std::string(TOVREL_TEST_ASSETS) + "/" + CDraw::kGameFont, 24);
    if (!font) return {};
    return eng::TextLayout::layout(*font, text, 428, 0).lines;
}

// The text of each line that holds half a bracket ("[" without its "]" or the other way).
std::vector<std::string> splitBrackets(const std::vector<std::string>& lines) {
    std::vector<std::string> split;
    for (const std::string& line : lines) {
        int depth = 0;
        bool broken = false;
        for (char c : line) {
            if (c == '[') ++depth;
            if (c == ']' && --depth < 0) broken = true;
        }
        if (broken || depth != 0) split.push_back(line);
    }
    return split;
}

TEST_F(ResultFailTest, ExplanationKeepsTheBracketedAnswerOnOneLine) {
    // Both once wrapped inside their brackets: "... [ 유칼립투스 잎" / "] 입니다.".
    for (int32_t quiz : {469, 589}) {
        AppManager* app = stage.app();
        app->initGameStart();
        app->setGameResult(quiz, 5, 2, 45);
        stage.run(FailOpener::createScene());
        stage.stepSeconds(kPastOpening);
        auto* text = dynamic_cast<eng::Label*>(
            stage.find<CLayerResultFail>()->childByTag(Fail::TAG_EXPLANATION));
        ASSERT_NE(text, nullptr);
        const std::vector<std::string> lines = wrappedAsTheExplanation(text->string());
        EXPECT_GE(lines.size(), 2u) << "quiz " << quiz << " fits one line: no longer a case";
        EXPECT_EQ(splitBrackets(lines), std::vector<std::string>{}) << "quiz " << quiz;
    }
}

TEST(ResultFailExplanation, NoQuizSplitsItsAnswerAcrossLines) {
    for (int32_t quiz = 0; quiz < kQuizCount; ++quiz) {
        const std::string text = QuizCard::explanationText(quiz);
        ASSERT_FALSE(text.empty()) << "quiz " << quiz;
        EXPECT_EQ(splitBrackets(wrappedAsTheExplanation(text)), std::vector<std::string>{})
            << "quiz " << quiz;
    }
}

}  // namespace
