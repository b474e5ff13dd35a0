// The coin shop over an opener that hands it the host's answers as the menus do: every product
// and every failure the host reports, the free video in each of its outcomes, a host that never
// answers, double taps, the back key in every state, and answers the shop is not waiting for.
// Coins are checked in memory and in the save file; the host is the scripted desktop host.
//
// [SECTION] Purchases
// [SECTION] The free video
// [SECTION] A host that never answers
// [SECTION] Taps
// [SECTION] The back key
// [SECTION] Answers the shop does not wait for
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "ScreenStage.h"
#include "app/AppManager.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Label.h"
#include "layers/CLayerShop.h"
#include "platform/HostCallbacks.h"
#include "util/ZorvUtil.h"

namespace {

constexpr int kShopTag = 1002;
constexpr int kWaitingForShop = 17;
constexpr int kStartCoins = 50;

// Opens the shop as soon as it is built, the way the main menu does from its shop button (or,
// with fromMenu false, the fail result), and forwards the host's answers to it while it is open.
class ShopOpener : public CZorvLayer {
public:
    static inline bool fromMenu = true;
    static std::shared_ptr<eng::Scene> createScene() { return makeScene<ShopOpener>(); }

    bool init() override {
        makeListeners();
        if (fromMenu) m_app->playBGM(0);
        CLayerShop::open(this, fromMenu, kShopTag, kWaitingForShop);
        return true;
    }
    void onSendIntValue(int32_t value) override {
        if (m_state == kWaitingForShop) {
            if (auto* shop = childByTagAs<CZorvLayer>(kShopTag)) shop->onSendIntValue(value);
            return;
        }
        valuesHeard.push_back(value);
    }
    void onClosePopupValue(int value) override {
        closes.push_back(value);
        m_state = STATE_NORMAL;
    }

    std::vector<int> closes;
    std::vector<int> valuesHeard;
    int touchesHeard = 0;
    int keysHeard = 0;

protected:
    bool onTouchBegan(const eng::Touch&, eng::Event&) override {
        ++touchesHeard;
        return true;
    }
    void onKeyReleased(eng::KeyCode, eng::Event&) override { ++keysHeard; }
};

// Button centres on the screen.
constexpr float kBackX = 44, kBackY = 916;
constexpr float kRowButtonX = 382;
float rowY(int row) {
    return 716.0f - 106.0f * static_cast<float>(row);
}

// From the host's answer: 0.5 s to the toast, the coin box 0.25 s later, input 1.5 s after
// the toast. A frame's margin on each.
constexpr double kHostAnswer = DesktopHost::kAnswerDelay + 0.05;
constexpr double kToPurchaseToast = 0.5 + 0.3;
constexpr double kToPurchaseInput = 0.5 + 1.5 + 0.05;
constexpr double kToVideoToast = 0.5 + 0.15 + 0.25;

class ShopTest : public ScreenTest {
public:
    using ScreenTest::stage;  // the cases' scripts drive it too

    void SetUp() override {
        stage.app()->coinCount = kStartCoins;
        stage.app()->Save();
    }

    void open(bool fromMenu = true) {
        ShopOpener::fromMenu = fromMenu;
        stage.run(ShopOpener::createScene());
        stage.stepSeconds(0.2);  // past the shop's opening
        ASSERT_NE(shop(), nullptr);
        ASSERT_EQ(shop()->state(), CZorvLayer::STATE_NORMAL);
        stage.host().clearCalls();
    }
    CLayerShop* shop() { return stage.find<CLayerShop>(); }
    ShopOpener* opener() { return stage.find<ShopOpener>(); }
    void tapRow(int row) { stage.tap(kRowButtonX, rowY(row)); }
    void tapBack() { stage.tap(kBackX, kBackY); }
    // Taps row 0..5 with the host set never to answer.
    void requestUnanswered(int row) {
        stage.host().scriptVideoAnswers({DesktopHost::kNoAnswer});
        stage.host().scriptPurchaseResults({DesktopHost::kNoAnswer});
        tapRow(row);
        stage.step();
    }

    int coins() { return stage.app()->coinCount; }
    int savedCoins() {
        uint8_t* data = nullptr;
        int64_t size = 0;
        ZorvUtil::LoadFile(kSaveFileName, &data, &size);
        if (size != kSaveRecordSize) {
            delete[] data;
            return -1;
        }
        ZorvUtil::SimpleEncrypt(data, size);
        int32_t value = 0;
        std::memcpy(&value, data + offsetof(S_SAVE_RECORD, coinCount), sizeof value);
        delete[] data;
        return value;
    }
    int hostCalls(const std::string& name) {
        int n = 0;
        for (const std::string& call : stage.host().callNames()) n += call == name;
        return n;
    }
    // A label on screen with this text whose banner is not faded out.
    bool shows(const std::string& text) {
        bool found = false;
        stage.driver().forEachNode([&](eng::Node* node) {
            auto* label = dynamic_cast<eng::Label*>(node);
            if (label && label->string() == text && label->displayedOpacity() > 0) found = true;
        });
        return found;
    }
    bool showsAnyToast() {
        for (const char* text : kToastTexts) {
            if (shows(text)) return true;
        }
        return false;
    }
    std::string coinBoxText() {
        eng::Node* box = shop() ? shop()->childByTag(CLayerShop::kCoinBoxTag) : nullptr;
        auto* label = box ? box->childByTagAs<eng::Label>(AppManager::kCoinLabelTag) : nullptr;
        return label ? label->string() : "";
    }
    static bool musicPlaying() { return eng::AudioPlayer::instance().isMusicPlaying(); }
    // Input is accepted again when a tap on a product starts a purchase.
    bool acceptsInput() {
        const int before = hostCalls("StartPurchase");
        stage.host().scriptPurchaseResults({DesktopHost::kNoAnswer});
        tapRow(1);
        stage.step();
        return hostCalls("StartPurchase") > before;
    }

    static constexpr const char* kToastTexts[] = {
        "결제가 취소됐습니다",
        "결제 정보를 불러오지 못했습니다",
        "결제가 대기 중입니다. 거래를 완료하세요",
        "네트워크 연결을 확인해주세요",
        "결제가 실패했습니다",
        "10 코인을 획득했습니다",
        "보상이 취소됐습니다",
        "영상을 불러오는 중입니다",
    };
};

// [SECTION] Purchases -----------------------------------------------------------------------------

TEST_F(ShopTest, EachProductIsCreditedAndSavedBeforeTheShopAnnouncesIt) {
    open();
    const int credits[] = {100, 200, 500, 1000, 2000};
    int expected = kStartCoins;
    for (int product = 0; product < 5; ++product) {
        SCOPED_TRACE("product " + std::to_string(product));
        stage.host().clearCalls();
        stage.host().scriptPurchaseResults({DesktopHost::kPurchaseSuccess});
        tapRow(product + 1);
        stage.step();
        ASSERT_EQ(stage.host().calls().size(), 1u);
        EXPECT_EQ(stage.host().calls()[0].method, "StartPurchase");
        EXPECT_EQ(stage.host().calls()[0].args, std::vector<int64_t>{product});
        EXPECT_FALSE(musicPlaying());

        stage.stepSeconds(kHostAnswer);
        expected += credits[product];
        EXPECT_EQ(coins(), expected);
        EXPECT_EQ(savedCoins(), expected);
        const std::string toast = "'" + std::to_string(credits[product]) + "' 코인을 획득했습니다";
        EXPECT_FALSE(shows(toast));

        stage.stepSeconds(kToPurchaseToast);
        EXPECT_TRUE(shows(toast));
        EXPECT_EQ(coinBoxText(), std::to_string(expected));
        EXPECT_TRUE(musicPlaying());
        EXPECT_EQ(shop()->state(), CLayerShop::STATE_WAIT_PURCHASE);

        stage.stepSeconds(kToPurchaseInput - kToPurchaseToast);
        EXPECT_EQ(shop()->state(), CZorvLayer::STATE_NORMAL);
        stage.stepSeconds(2.0);  // the toast has gone
    }
}

TEST_F(ShopTest, EachFailureCreditsNothingAndNamesWhatWentWrong) {
    struct Case {
        int result;
        const char* toast;
    };
    const Case cases[] = {
        {-1, "결제가 취소됐습니다"},
        {-103, "결제 정보를 불러오지 못했습니다"},
        {-105, "결제 정보를 불러오지 못했습니다"},
        {-110, "결제가 대기 중입니다. 거래를 완료하세요"},
        {-300, "네트워크 연결을 확인해주세요"},
        {-2, "결제가 실패했습니다"},
        // Failure codes of the host that are not negative are no coins gained, not even
        // those that read like the coins of a product.
        {0, "결제가 실패했습니다"},
        {7, "결제가 실패했습니다"},
        {100, "결제가 실패했습니다"},
        {500, "결제가 실패했습니다"},
        {2000, "결제가 실패했습니다"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE("result " + std::to_string(c.result));
        stage.host().scriptPurchaseResults({c.result});
        tapRow(3);
        stage.stepSeconds(kHostAnswer + kToPurchaseToast);
        EXPECT_TRUE(shows(c.toast));
        EXPECT_FALSE(shows("'" + std::to_string(c.result) + "' 코인을 획득했습니다"));
        EXPECT_EQ(coins(), kStartCoins);
        EXPECT_EQ(savedCoins(), kStartCoins);
        EXPECT_EQ(coinBoxText(), std::to_string(kStartCoins));
        stage.stepSeconds(kToPurchaseInput - kToPurchaseToast);
        EXPECT_EQ(shop()->state(), CZorvLayer::STATE_NORMAL);
        stage.stepSeconds(2.0);
    }
}

TEST_F(ShopTest, InputReturnsOnlyOneAndAHalfSecondsAfterAPurchaseToast) {
    open();
    stage.host().scriptPurchaseResults({-1});
    tapRow(1);
    stage.stepSeconds(kHostAnswer + 0.5 + 1.4);
    EXPECT_FALSE(acceptsInput());
    stage.stepSeconds(0.2);
    EXPECT_TRUE(acceptsInput());
}

TEST_F(ShopTest, MusicComesBackAfterAPurchaseOnlyWhenOpenedFromAMenu) {
    for (bool fromMenu : {true, false}) {
        SCOPED_TRACE(fromMenu ? "from a menu" : "from the fail result");
        open(fromMenu);
        stage.host().scriptPurchaseResults({DesktopHost::kPurchaseSuccess});
        tapRow(5);
        stage.stepSeconds(kHostAnswer + kToPurchaseToast);
        EXPECT_EQ(musicPlaying(), fromMenu);
    }
}

// [SECTION] The free video ------------------------------------------------------------------------

TEST_F(ShopTest, TheVideoGivesTenCoinsOnlyWhenWatchedToTheEnd) {
    struct Case {
        int answer;
        int coinsGained;
        const char* toast;  // null: none
    };
    const Case cases[] = {
        {0, 10, "10 코인을 획득했습니다"},
        {1, 0, "보상이 취소됐습니다"},
        {10, 0, "영상을 불러오는 중입니다"},
        {100, 0, "네트워크 연결을 확인해주세요"},
        {-3, 0, nullptr},
    };
    open();
    int expected = kStartCoins;
    for (const Case& c : cases) {
        SCOPED_TRACE("answer " + std::to_string(c.answer));
        stage.host().clearCalls();
        stage.host().scriptVideoAnswers({c.answer});
        tapRow(0);
        stage.step();
        EXPECT_EQ(stage.host().callNames(), std::vector<std::string>{"ShowVideoAD"});
        EXPECT_EQ(stage.host().calls()[0].args, std::vector<int64_t>{1});
        EXPECT_FALSE(musicPlaying());

        stage.stepSeconds(kHostAnswer);
        expected += c.coinsGained;
        EXPECT_EQ(coins(), expected);  // credited and saved at the answer, not with the toast
        EXPECT_EQ(savedCoins(), expected);
        EXPECT_TRUE(musicPlaying());
        EXPECT_EQ(shop()->state(), CZorvLayer::STATE_NORMAL);

        stage.stepSeconds(kToVideoToast);
        if (c.toast) {
            EXPECT_TRUE(shows(c.toast));
        } else {
            EXPECT_FALSE(showsAnyToast());
        }
        EXPECT_EQ(coinBoxText(), std::to_string(expected));
        stage.stepSeconds(2.0);
    }
}

TEST_F(ShopTest, ClosingRightAfterAWatchedVideoKeepsTheCoins) {
    open();
    stage.host().scriptVideoAnswers({0});
    tapRow(0);
    stage.stepSeconds(kHostAnswer);
    stage.key(eng::KeyCode::Back);  // before the toast
    stage.step();
    EXPECT_EQ(shop(), nullptr);
    EXPECT_EQ(opener()->closes, std::vector<int>{0});
    EXPECT_EQ(coins(), kStartCoins + 10);
    EXPECT_EQ(savedCoins(), kStartCoins + 10);
}

// [SECTION] A host that never answers -------------------------------------------------------------

TEST_F(ShopTest, WhileTheHostNeverAnswersOnlyTheBackKeyLeadsOut) {
    for (int row : {0, 4}) {
        SCOPED_TRACE(row == 0 ? "video" : "purchase");
        open();
        requestUnanswered(row);
        stage.stepSeconds(5.0);
        ASSERT_NE(shop(), nullptr);
        EXPECT_FALSE(musicPlaying());

        tapRow(row);  // neither the rows nor the back button act while the host works
        tapRow(2);
        tapBack();
        stage.stepSeconds(1.0);
        EXPECT_EQ(stage.host().calls().size(), 1u);
        ASSERT_NE(shop(), nullptr);

        stage.key(eng::KeyCode::Back);
        stage.step();
        EXPECT_EQ(shop(), nullptr);
        EXPECT_EQ(opener()->closes, std::vector<int>{0});
        EXPECT_EQ(opener()->keysHeard, 0);
        EXPECT_TRUE(musicPlaying());
        EXPECT_EQ(coins(), kStartCoins);
    }
}

TEST_F(ShopTest, APurchaseAnsweredAfterTheShopWasLeftIsStillCreditedAndSaved) {
    open();
    requestUnanswered(2);
    stage.key(eng::KeyCode::Back);
    stage.step();
    ASSERT_EQ(shop(), nullptr);
    HostCallbacks::endPurchase(1, DesktopHost::kPurchaseSuccess, std::nullopt, false);
    stage.step();
    EXPECT_EQ(coins(), kStartCoins + 200);
    EXPECT_EQ(savedCoins(), kStartCoins + 200);
    EXPECT_EQ(opener()->valuesHeard, std::vector<int>{200});
}

// On the desktop host's own panels the player answers: the back key there cancels the host's
// screen, never the shop under it.
TEST_F(ShopTest, ThePlayersAnswersOnTheDesktopHostsPanels) {
    DesktopHost desk(HostMode::Interactive);
    desk.install();
    open();
    tapRow(2);  // 200 coins
    stage.stepSeconds(0.5);
    stage.key(eng::KeyCode::Back);  // 취소 on the purchase panel
    stage.stepSeconds(kHostAnswer + kToPurchaseToast);
    ASSERT_NE(shop(), nullptr);
    EXPECT_TRUE(shows("결제가 취소됐습니다"));
    EXPECT_EQ(coins(), kStartCoins);
    EXPECT_TRUE(opener()->closes.empty());

    stage.stepSeconds(kToPurchaseInput);
    tapRow(2);
    stage.stepSeconds(0.5);
    stage.tap(160, 350);  // 구매
    stage.stepSeconds(kHostAnswer + kToPurchaseToast);
    EXPECT_TRUE(shows("'200' 코인을 획득했습니다"));
    EXPECT_EQ(savedCoins(), kStartCoins + 200);
    EXPECT_NE(shop(), nullptr);
    desk.uninstall();
    stage.host().install();
}

// [SECTION] Taps ----------------------------------------------------------------------------------

TEST_F(ShopTest, TouchesNeverReachTheLayerBelowAndMissesDoNothing) {
    open();
    stage.tap(20, 500);   // left of every row button
    stage.tap(270, 40);   // below the last row
    stage.tap(500, 716);  // right of the buttons
    stage.stepSeconds(1.0);
    EXPECT_TRUE(stage.host().calls().empty());
    EXPECT_NE(shop(), nullptr);
    EXPECT_EQ(opener()->touchesHeard, 0);
}

TEST_F(ShopTest, DoubleTapsStartOneRequestAndCloseOnce) {
    struct Case {
        const char* name;
        float x, y;
        int hostRequests;
        size_t closes;
    };
    const Case cases[] = {
        {"video", kRowButtonX, rowY(0), 1, 0},
        {"product", kRowButtonX, rowY(3), 1, 0},
        {"back", kBackX, kBackY, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        stage.host().scriptVideoAnswers({DesktopHost::kNoAnswer});
        stage.host().scriptPurchaseResults({DesktopHost::kNoAnswer});
        stage.tap(c.x, c.y);
        stage.tap(c.x, c.y);  // the same frame
        stage.step();
        stage.tap(c.x, c.y);  // the next frame
        stage.stepSeconds(1.0);
        EXPECT_EQ(hostCalls("ShowVideoAD") + hostCalls("StartPurchase"), c.hostRequests);
        EXPECT_EQ(opener()->closes.size(), c.closes);
    }
}

// [SECTION] The back key --------------------------------------------------------------------------

TEST_F(ShopTest, BackKeyInEachState) {
    struct Case {
        const char* name;
        std::function<void(ShopTest&)> bringTo;
        bool closesAtOnce;
        bool closedInTheEnd;
    };
    const Case cases[] = {
        {"opening", [](ShopTest&) {}, false, false},
        {"open", [](ShopTest& t) { t.stage.stepSeconds(0.2); }, true, true},
        {"back button released",
         [](ShopTest& t) {
             t.stage.stepSeconds(0.2);
             t.tapBack();
             t.stage.step();
         },
         false, true},
        {"purchase toast showing",
         [](ShopTest& t) {
             t.stage.stepSeconds(0.2);
             t.stage.host().scriptPurchaseResults({-1});
             t.tapRow(1);
             t.stage.stepSeconds(kHostAnswer + kToPurchaseToast);
         },
         false, false},
        {"waiting for the video",
         [](ShopTest& t) {
             t.stage.stepSeconds(0.2);
             t.requestUnanswered(0);
         },
         true, true},
        {"waiting for a purchase",
         [](ShopTest& t) {
             t.stage.stepSeconds(0.2);
             t.requestUnanswered(5);
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopOpener::fromMenu = true;
        stage.run(ShopOpener::createScene());
        c.bringTo(*this);
        ASSERT_NE(shop(), nullptr);
        stage.key(eng::KeyCode::Back);
        stage.step();
        EXPECT_EQ(shop() == nullptr, c.closesAtOnce);
        EXPECT_EQ(opener()->closes.size(), c.closesAtOnce ? 1u : 0u);
        stage.stepSeconds(3.0);  // whatever was pending has run
        EXPECT_EQ(opener()->closes.size(), c.closedInTheEnd ? 1u : 0u);
    }
}

// [SECTION] Answers the shop does not wait for ----------------------------------------------------

TEST_F(ShopTest, AnswersTheShopDoesNotWaitForChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(ShopTest&)> bringTo;
        int value;  // the stray answer
        int stateAfter;
        const char* strayToast;  // what the stray would show if heard; null: no toast at all
    };
    const Case cases[] = {
        {"open, a video reward", [](ShopTest&) {}, 0, CZorvLayer::STATE_NORMAL, nullptr},
        {"open, a credit", [](ShopTest&) {}, 500, CZorvLayer::STATE_NORMAL,
         "'500' 코인을 획득했습니다"},
        {"open, a failure", [](ShopTest&) {}, -1, CZorvLayer::STATE_NORMAL, nullptr},
        {"a video answered twice",
         [](ShopTest& t) {
             t.stage.host().scriptVideoAnswers({0});
             t.tapRow(0);
             t.stage.stepSeconds(kHostAnswer + kToVideoToast + 2.0);  // its toast has gone
         },
         0, CZorvLayer::STATE_NORMAL, nullptr},
        {"a purchase answered twice",
         [](ShopTest& t) {
             t.stage.host().scriptPurchaseResults({-1});
             t.tapRow(2);
             t.stage.stepSeconds(kHostAnswer);
         },
         -300, CZorvLayer::STATE_NORMAL, "네트워크 연결을 확인해주세요"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        c.bringTo(*this);
        const int before = coins();
        HostCallbacks::onSendIntValue(c.value);
        stage.stepSeconds(kToVideoToast);
        EXPECT_EQ(coins(), before);
        EXPECT_EQ(savedCoins(), before);
        EXPECT_FALSE(c.strayToast ? shows(c.strayToast) : showsAnyToast());
        stage.stepSeconds(3.0);
        EXPECT_EQ(shop()->state(), c.stateAfter);
    }
}

TEST_F(ShopTest, AnAnswerDuringTheDelayedCloseDoesNotReopenTheShop) {
    open();
    tapBack();
    stage.step();
    HostCallbacks::onSendIntValue(0);
    stage.step();
    tapRow(1);  // the shop is leaving: no purchase may start
    stage.stepSeconds(1.0);
    EXPECT_EQ(shop(), nullptr);
    EXPECT_EQ(opener()->closes, std::vector<int>{0});
    EXPECT_EQ(hostCalls("StartPurchase"), 0);
}

}  // namespace
