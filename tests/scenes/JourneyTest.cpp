// One whole visit on the stage, through the player's taps and keys only: the title, the
// start-up chain, coins bought in the shop, a game played to its win, the result, back to the
// main menu and its announcements, a character bought, records, options, and quitting. The save
// file read back at the end holds every step.
#include <gtest/gtest.h>

#include "ScreenStage.h"
#include "app/AppManager.h"
#include "engine/core/Director.h"
#include "layers/CLayerPopMenu.h"
#include "layers/CLayerResultWin.h"
#include "layers/CLayerShop.h"
#include "play/CSceneGame.h"
#include "quiz/CGameInfo.h"
#include "quiz/ContentTables.h"
#include "scenes/CSceneIntro.h"
#include "scenes/CSceneMain.h"
#include "scenes/CSceneOption.h"
#include "scenes/CSceneRecord.h"
#include "scenes/CSceneSkin.h"

namespace {

class JourneyTest : public ScreenTest {
protected:
    // Steps until `ready` holds, at most `seconds`; false if it never did.
    template <class Ready>
    bool waitFor(Ready ready, double seconds = 10) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (ready()) return true;
            stage.step(1);
        }
        return ready();
    }
    // A layer of type T that takes taps now: on the running scene (not one still fading in),
    // in its normal state.
    template <class T>
    T* ready() const {
        if (!stage.activeLayer()) return nullptr;  // a fade: input waits for its end
        T* layer = stage.find<T>();
        return layer && layer->state() == CZorvLayer::STATE_NORMAL ? layer : nullptr;
    }
    void tap(const CZorvLayer* layer, int entry) {
        ASSERT_TRUE(stage.driver().tapButton(layer, entry));
    }
    // Answers every popup of the chain with its first button (or its close button).
    void answerTheChain() {
        while (waitFor([this] { return ready<CLayerPopMenu>() || ready<CSceneMain>(); })) {
            CLayerPopMenu* popup = ready<CLayerPopMenu>();
            if (!popup) return;
            const int entry = popup->buttonWorks(CLayerPopMenu::ENTRY_FIRST) &&
                                      popup->buttons().menu[CLayerPopMenu::ENTRY_FIRST].node
                                  ? CLayerPopMenu::ENTRY_FIRST
                                  : CLayerPopMenu::ENTRY_CLOSE;
            tap(popup, entry);
            stage.stepSeconds(0.5);
        }
    }
    // Plays the running game, always on the right side, until its result layer opens.
    void playToTheResult() {
        int tappedQuiz = -1;
        ASSERT_TRUE(waitFor(
            [&] {
                const CGameInfo* quiz = CGameInfo::GetInstance();
                if (quiz->state == CGameInfo::STATE_QUIZ && tappedQuiz != quiz->quizIndex) {
                    tappedQuiz = quiz->quizIndex;
                    stage.tap(quiz->rightSide == 0 ? 134 : 406, 480);
                }
                return ready<CLayerResultWin>() != nullptr;
            },
            300));
    }
};

TEST_F(JourneyTest, TitleChainShopGameResultCharacterRecordsOptionsQuit) {
    stage.host().setInterstitialsAvailable(false);
    ASSERT_TRUE(stage.driver().hostAnswers("purchase=1"));
    stage.run(CSceneIntro::createScene());
    stage.stepSeconds(0.3);
    stage.tap(270, 600);  // the title, at once
    answerTheChain();
    CSceneMain* menu = ready<CSceneMain>();
    ASSERT_NE(menu, nullptr);

    tap(menu, CSceneMain::ENTRY_SHOP);
    ASSERT_TRUE(waitFor([this] { return ready<CLayerShop>() != nullptr; }));
    stage.tap(382, 716 - 106 * 3);  // 500 coins
    stage.stepSeconds(2.5);
    stage.key();  // out of the shop
    ASSERT_TRUE(waitFor([this] { return ready<CSceneMain>() != nullptr; }));
    EXPECT_EQ(stage.app()->coinCount, 500);

    tap(ready<CSceneMain>(), CSceneMain::ENTRY_START);
    ASSERT_TRUE(waitFor([this] { return stage.find<CSceneGame>() != nullptr; }));
    playToTheResult();
    const int coinsAfterGame = stage.app()->coinCount;
    EXPECT_GT(coinsAfterGame, 500);
    tap(ready<CLayerResultWin>(), CLayerResultWin::ENTRY_MAIN);
    ASSERT_TRUE(waitFor([this] { return stage.find<CSceneMain>() != nullptr; }));
    answerTheChain();  // the level reached, and whatever it brings

    tap(ready<CSceneMain>(), CSceneMain::ENTRY_SKIN);
    ASSERT_TRUE(waitFor([this] { return ready<CSceneSkin>() != nullptr; }));
    int bought = -1;
    for (int i = 0; i < kCharCount && bought < 0; ++i) {
        if (stage.app()->getCharacterOpenState(i) == CHAR_BUYABLE &&
            CHAR_DATA[i].price <= stage.app()->coinCount) {
            bought = i;
        }
    }
    ASSERT_GE(bought, 0);
    CSceneSkin* skin = ready<CSceneSkin>();
    for (int moves = 0; skin && skin->page() != bought && moves < kCharCount; ++moves) {
        tap(skin, skin->page() < bought ? CSceneSkin::ENTRY_NEXT : CSceneSkin::ENTRY_PREV);
        stage.stepSeconds(0.3);  // the strip slides to the next card
        waitFor([&] { return (skin = ready<CSceneSkin>()) != nullptr; });
    }
    ASSERT_NE(skin, nullptr);
    tap(skin, CSceneSkin::ENTRY_ACTION);
    stage.stepSeconds(1.0);
    EXPECT_EQ(stage.app()->charOwned[bought], 1);
    EXPECT_EQ(stage.app()->coinCount, coinsAfterGame - CHAR_DATA[bought].price);
    stage.key();  // back to the main menu
    ASSERT_TRUE(waitFor([this] { return ready<CSceneMain>() != nullptr; }));

    tap(ready<CSceneMain>(), CSceneMain::ENTRY_RECORD);
    ASSERT_TRUE(waitFor([this] { return ready<CSceneRecord>() != nullptr; }));
    stage.key();
    ASSERT_TRUE(waitFor([this] { return ready<CSceneMain>() != nullptr; }));
    tap(ready<CSceneMain>(), CSceneMain::ENTRY_OPTION);
    ASSERT_TRUE(waitFor([this] { return ready<CSceneOption>() != nullptr; }));
    tap(ready<CSceneOption>(), CSceneOption::ENTRY_MUSIC);
    stage.key();
    ASSERT_TRUE(waitFor([this] { return ready<CSceneMain>() != nullptr; }));

    stage.key();  // the quit question
    ASSERT_TRUE(waitFor([this] { return ready<CLayerPopMenu>() != nullptr; }));
    tap(ready<CLayerPopMenu>(), CLayerPopMenu::ENTRY_SECOND);
    ASSERT_TRUE(waitFor([] { return eng::Director::instance().hasEnded(); }));

    // What the file says, not what is in memory.
    AppManager* app = stage.app();
    const int32_t coins = app->coinCount;
    app->Init_Var();
    app->Load();
    EXPECT_EQ(app->playCount, 1);
    EXPECT_EQ(app->winCount, 1);
    EXPECT_EQ(app->userLevel, 2);
    EXPECT_EQ(app->charOwned[bought], 1);
    EXPECT_EQ(app->coinCount, coins);
    EXPECT_EQ(app->optMusic, 0);
    EXPECT_EQ(app->welcomeShown, 1);
    EXPECT_EQ(app->startCharChosen, 1);
}

}  // namespace
