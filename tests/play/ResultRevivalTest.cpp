// A lost game revived on the game scene itself, played by the autoplayer always on the wrong
// side: the scene opens the fail result, hands it the host's video answer, revives the player
// when the result reports a revival and plays on; the fourth loss offers nothing, and the
// main-menu button leaves for the main menu.
#include <gtest/gtest.h>

#include <string>

#include "GameStage.h"
#include "app/AppManager.h"
#include "engine/scene/Label.h"
#include "layers/CLayerResultFail.h"
#include "play/CSceneGame.h"
#include "scenes/CSceneMain.h"

namespace {

constexpr int64_t kEpoch = 1700000000;
constexpr double kUntilResult = 60;
constexpr float kVideoX = 170, kVideoY = 240;
constexpr float kCoinsX = 370, kCoinsY = 240;
constexpr float kMainX = 270, kMainY = 148;
constexpr int32_t kCoins = 1000;

CLayerResultFail* failResult(GameStage& g) {
    CSceneGame* scene = g.scene();
    return scene ? dynamic_cast<CLayerResultFail*>(scene->childByTag(CSceneGame::kResultTag))
                 : nullptr;
}

// The price written on the coin button of the offer, -1 without one.
int priceOnButton(CLayerResultFail* result) {
    eng::Node* panel = result->childByTag(CLayerResultFail::TAG_PANEL);
    eng::Node* button = panel ? panel->childByTag(CLayerResultFail::TAG_COIN_BUTTON) : nullptr;
    if (!button) return -1;
    for (const auto& child : button->children()) {
        if (auto* label = dynamic_cast<eng::Label*>(child.get())) return std::stoi(label->string());
    }
    return -1;
}

TEST(ResultRevival, ThreeRevivalsByVideoAndCoinsThenOnlyTheWayOut) {
    GameStage g(kEpoch, AutoPolicy::Wrong);
    g.stage().host().setInterstitialsAvailable(false);
    g.stage().host().scriptVideoAnswers({0});
    g.app()->coinCount = kCoins;
    g.app()->Save();
    g.open();

    int32_t coins = kCoins;
    const float buttons[][2] = {{kVideoX, kVideoY}, {kCoinsX, kCoinsY}, {kCoinsX, kCoinsY}};
    for (int revival = 0; revival < CLayerResultFail::kMaxRevivals; ++revival) {
        SCOPED_TRACE("revival " + std::to_string(revival + 1));
        ASSERT_TRUE(g.stepUntil([&] { return failResult(g) != nullptr; }, kUntilResult));
        g.stage().stepSeconds(CLayerResultFail::kOpeningWithOffer + 0.1);
        const int price = priceOnButton(failResult(g));
        ASSERT_GT(price, 0);
        g.stage().tap(buttons[revival][0], buttons[revival][1]);
        if (buttons[revival][0] == kCoinsX) coins -= price;

        ASSERT_TRUE(
            g.stepUntil([&] { return g.scene()->state() == CSceneGame::STATE_PLAYING; }, 2.0));
        EXPECT_EQ(failResult(g), nullptr);
        EXPECT_EQ(g.app()->revivalCount, revival + 1);
        EXPECT_EQ(g.app()->coinCount, coins);
    }

    ASSERT_TRUE(g.stepUntil([&] { return failResult(g) != nullptr; }, kUntilResult));
    EXPECT_EQ(failResult(g)->childByTag(CLayerResultFail::TAG_PANEL), nullptr);
    g.stage().stepSeconds(CLayerResultFail::kOpeningWithoutOffer + 0.1);
    g.stage().tap(kCoinsX, kCoinsY);
    g.stage().tap(kVideoX, kVideoY);
    g.stage().step(2);
    EXPECT_NE(failResult(g), nullptr) << "no offer after three revivals";
    g.stage().tap(kMainX, kMainY);
    g.stage().step(2);
    EXPECT_NE(dynamic_cast<CSceneMain*>(g.stage().activeLayer()), nullptr);
    EXPECT_EQ(g.app()->coinCount, coins);
}

}  // namespace
