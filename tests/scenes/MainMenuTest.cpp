// The main menu on the stage: the chain of start checks for each kind of record that triggers a
// branch (first run, a level-up with a new place and new characters, a review level, the share
// event), in order and once each, answered by taps; the opening half a second after the chain
// and the host's notice asked once a run; the scene buttons, the quit question and host
// answers that arrive when nothing waits for them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScreenStage.h"
#include "app/AppManager.h"
#include "engine/audio/null/RecordingAudioBackend.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "layers/CLayerPopMenu.h"
#include "layers/CLayerShop.h"
#include "platform/HostCallbacks.h"
#include "play/CSceneGame.h"
#include "quiz/ContentTables.h"
#include "scenes/CSceneMain.h"
#include "scenes/CSceneOption.h"
#include "scenes/CSceneRecord.h"

namespace {

// Screen points of the popup buttons (one centred button, or the first and second of two).
constexpr float kOneButtonX = 270, kFirstOfTwoX = 172, kSecondOfTwoX = 368, kButtonY = 370;

// The first level above `from` for which `wanted` holds and that unlocks no character and no
// place, so its start checks show nothing else.
template <class Wanted>
int quietLevel(const AppManager* app, Wanted wanted, int from = 1) {
    for (int level = from + 1; level < 1000; ++level) {
        if (wanted(level) && !app->isLvUp_Char(level) && app->get_lvup_bg_index(level) < 0) {
            return level;
        }
    }
    return -1;
}

class MainMenuTest : public ScreenTest {
protected:
    // A player past the first start: welcomed, with a starting character and the notice seen.
    void returningPlayer(int level) {
        AppManager* app = stage.app();
        app->welcomeShown = 1;
        app->startCharChosen = 1;
        app->charNoticeLevel = CSceneMain::kCharacterNoticeVersion;
        app->reviewDone = 1;
        app->userLevel = level;
        app->Save();
    }
    void openMenu() {
        stage.run(CSceneMain::createScene());
        settle();
    }
    void settle() { stage.stepSeconds(1.2); }
    CSceneMain* menu() const { return stage.find<CSceneMain>(); }
    int openKind() const {
        CLayerPopMenu* popup = stage.find<CLayerPopMenu>();
        return popup ? popup->kind() : -1;
    }
    // Answers the open popup with a tap at (x, y) and notes its kind.
    void answer(float x, float y = kButtonY) {
        for (int i = 0; i < 180 && stage.find<CLayerPopMenu>() &&
                        stage.find<CLayerPopMenu>()->state() != CZorvLayer::STATE_NORMAL;
             ++i) {
            stage.step(1);  // until the popup has sprung open
        }
        kinds.push_back(openKind());
        stage.tap(x, y);
        settle();
    }
    int hostCalls(const std::string& name) {
        int n = 0;
        for (const std::string& call : stage.host().callNames()) n += call == name;
        return n;
    }
    bool showsText(const std::string& text) {
        bool found = false;
        stage.driver().forEachNode([&](eng::Node* node) {
            auto* label = dynamic_cast<eng::Label*>(node);
            found = found || (label && label->string() == text && label->isVisible());
        });
        return found;
    }
    int visibleContestants() const {
        eng::Node* crowd = menu()->childByTag(CSceneMain::TAG_CROWD);
        int n = 0;
        for (int number = 1; number < 100; ++number) {
            eng::Node* contestant = crowd ? crowd->childByTag(number) : nullptr;
            n += contestant && contestant->isVisible();
        }
        return n;
    }
    std::vector<int> kinds;
};

TEST_F(MainMenuTest, FirstRunWelcomesThenAsksForTheStartingCharacterThenTellsOfNewOnes) {
    openMenu();
    answer(kOneButtonX);     // welcome
    answer(kOneButtonX);     // the starting character, the first one as it stands chosen
    stage.stepSeconds(0.5);  // the menu is built anew behind a fade
    answer(kOneButtonX);     // new characters
    stage.stepSeconds(0.6);
    EXPECT_EQ(kinds, (std::vector<int>{CLayerPopMenu::KIND_WELCOME, CLayerPopMenu::KIND_START_CHAR,
                                       CLayerPopMenu::KIND_NEW_CHARS}));
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->state(), CZorvLayer::STATE_NORMAL);
    EXPECT_EQ(openKind(), -1);
    EXPECT_EQ(stage.app()->welcomeShown, 1);
    EXPECT_EQ(stage.app()->startCharChosen, 1);
    EXPECT_EQ(stage.app()->charNoticeLevel, CSceneMain::kCharacterNoticeVersion);
}

TEST_F(MainMenuTest, LevelThreeShowsTheNewPlaceThenItsCharactersOnce) {
    returningPlayer(3);
    stage.app()->newLevel = 3;  // the game just won
    openMenu();
    answer(kOneButtonX);
    answer(kOneButtonX);
    stage.stepSeconds(0.6);
    EXPECT_EQ(kinds,
              (std::vector<int>{CLayerPopMenu::KIND_LEVEL_PLACE, CLayerPopMenu::KIND_LEVEL_CHARS}));
    EXPECT_EQ(menu()->state(), CZorvLayer::STATE_NORMAL);
    EXPECT_TRUE(stage.app()->newBadge[1]);
    openMenu();  // a later visit announces nothing
    EXPECT_EQ(openKind(), -1);
}

struct ReviewCase {
    float tapX, tapY;
    int followUp;  // the kind that follows, -1 for none
};

TEST_F(MainMenuTest, AReviewLevelAsksForAReviewAndNeverOffersTheShareEvent) {
    const ReviewCase cases[] = {
        {476, 714, -1},                                                // the close button: 0
        {kFirstOfTwoX, kButtonY, CLayerPopMenu::KIND_REVIEW_STORE},    // liked: 1
        {kSecondOfTwoX, kButtonY, CLayerPopMenu::KIND_REVIEW_THANKS},  // not really: 2
    };
    AppManager* app = stage.app();
    // A review level that is also a share-event level.
    const int level = quietLevel(app, [app](int l) {
        app->reviewDone = 0;
        return app->isReview(l) && l % 5 == 0;
    });
    ASSERT_GT(level, 0);
    for (const ReviewCase& c : cases) {
        returningPlayer(level);
        stage.app()->reviewDone = 0;
        stage.app()->newLevel = level;
        openMenu();
        ASSERT_EQ(openKind(), CLayerPopMenu::KIND_REVIEW_ASK);
        stage.tap(c.tapX, c.tapY);
        settle();
        EXPECT_EQ(openKind(), c.followUp);
        if (c.followUp >= 0) {
            stage.key();
            settle();
        }
        EXPECT_EQ(openKind(), -1);
        EXPECT_EQ(menu()->state(), CZorvLayer::STATE_NORMAL);
    }
}

TEST_F(MainMenuTest, ShareEventComesLastGrantsItsCharacterAndShowsTheReward) {
    AppManager* app = stage.app();
    int level = 5, offered = -1;
    for (; level < 500 && offered < 0; level += 5) {
        app->userLevel = level;
        offered = app->getShareChar(level);
    }
    level -= 5;
    ASSERT_GE(offered, 0);
    returningPlayer(level);
    stage.app()->newLevel = level;
    openMenu();
    for (int i = 0; i < 3 && openKind() != CLayerPopMenu::KIND_EVENT_SHARE; ++i) {
        answer(kOneButtonX);  // what the level opened comes first
    }
    kinds.clear();
    answer(kOneButtonX);  // share
    answer(kOneButtonX);  // the reward
    EXPECT_EQ(kinds, (std::vector<int>{CLayerPopMenu::KIND_EVENT_SHARE,
                                       CLayerPopMenu::KIND_EVENT_REWARD}));
    EXPECT_EQ(stage.app()->charOwned[offered], 1);
    EXPECT_TRUE(showsText(std::string("'") + CHAR_DATA[offered].name + "' 캐릭터를 획득했습니다"));
    EXPECT_EQ(openKind(), -1);
    EXPECT_EQ(menu()->state(), CZorvLayer::STATE_NORMAL);
}

TEST_F(MainMenuTest, TheOpeningFollowsTheChainAndTheHostsNoticeIsAskedOncePerRun) {
    AppManager* app = stage.app();
    const int level = quietLevel(app, [app](int l) {
        app->reviewDone = 0;
        return app->isReview(l);
    });
    ASSERT_GT(level, 0);
    returningPlayer(level);
    app->reviewDone = 0;
    app->newLevel = level;
    stage.host().clearCalls();
    openMenu();
    ASSERT_EQ(openKind(), CLayerPopMenu::KIND_REVIEW_ASK);
    stage.key();  // answered 0: the opening starts at once, the chain never reaches the notice
    settle();
    EXPECT_EQ(menu()->state(), CZorvLayer::STATE_NORMAL);
    EXPECT_EQ(hostCalls("CallNotice"), 0);

    eng::RecordingAudioBackend& audio = eng::RecordingAudioBackend::install();
    stage.run(CSceneMain::createScene());  // nothing due now
    stage.stepSeconds(0.45);
    EXPECT_EQ(menu()->state(), CZorvLayer::STATE_INIT);
    stage.stepSeconds(0.1);  // half a second after the chain ended
    EXPECT_EQ(menu()->state(), CZorvLayer::STATE_NORMAL);
    int noise = 0;
    for (const eng::AudioCall& call : audio.calls()) {
        noise += call.op == "playEffect" && call.path.find("eff_noise.mp3") != std::string::npos;
    }
    EXPECT_EQ(noise, 1);
    stage.stepSeconds(0.9);  // the crowd comes in from 1 s after the opening began...
    EXPECT_EQ(visibleContestants(), 0);
    stage.stepSeconds(4.2);  // ...and is complete by 5 s
    EXPECT_EQ(visibleContestants(), 99);
    EXPECT_EQ(hostCalls("CallNotice"), 1);

    openMenu();
    EXPECT_EQ(hostCalls("CallNotice"), 1);
}

TEST_F(MainMenuTest, HostAnswerOutsideTheShopNeitherCutsTheChainNorUnlocksTheMenu) {
    openMenu();  // first run: the welcome is open, the menu waits
    ASSERT_EQ(openKind(), CLayerPopMenu::KIND_WELCOME);
    HostCallbacks::onSendIntValue(0);
    stage.step(2);
    EXPECT_EQ(menu()->state(), CSceneMain::STATE_CHECK_POPUP);
    stage.key();  // the welcome's back key goes on with the chain, not to the quit question
    settle();
    EXPECT_EQ(openKind(), CLayerPopMenu::KIND_START_CHAR);
}

TEST_F(MainMenuTest, ButtonsLeadToTheirScenesAndTheLowStripDoesNothing) {
    returningPlayer(1);
    stage.host().setInterstitialsAvailable(false);
    openMenu();
    stage.tap(185, 140);  // between the ranking and selection buttons
    stage.step(1);
    EXPECT_EQ(menu()->state(), CZorvLayer::STATE_NORMAL);
    stage.tap(440, 144);  // records
    stage.tap(270, 600);  // a second tap starts no game
    stage.stepSeconds(1.0);
    EXPECT_NE(stage.find<CSceneRecord>(), nullptr);
    stage.tap(270, 148);
    stage.stepSeconds(1.0);
    stage.tap(500, 866);  // options
    stage.stepSeconds(1.0);
    EXPECT_NE(stage.find<CSceneOption>(), nullptr);
}

// At the first start Enter answers each popup of the chain with its first button; on the open
// menu Enter or Space starts a game, as a tap on the open screen does.
TEST_F(MainMenuTest, EnterAnswersTheChainThenStartsAGame) {
    for (eng::KeyCode key : {eng::KeyCode::Enter, eng::KeyCode::Space}) {
        std::filesystem::remove(stage.savePath());
        stage.app()->Init_Var();
        stage.app()->Load();
        stage.host().setInterstitialsAvailable(false);
        openMenu();
        for (int popups = 0; popups < 6 && stage.find<CLayerPopMenu>(); ++popups) {
            kinds.push_back(openKind());
            stage.key(eng::KeyCode::Enter);
            stage.stepSeconds(1.5);  // closing, the next check, and the next popup's opening
        }
        EXPECT_EQ(stage.find<CLayerPopMenu>(), nullptr);
        EXPECT_TRUE(stage.app()->welcomeShown);
        EXPECT_TRUE(stage.app()->startCharChosen);
        ASSERT_NE(menu(), nullptr);
        ASSERT_EQ(menu()->state(), CZorvLayer::STATE_NORMAL);
        stage.key(key);
        stage.key(key);
        stage.stepSeconds(1.0);
        EXPECT_NE(stage.find<CSceneGame>(), nullptr);
    }
    EXPECT_EQ(kinds,
              (std::vector<int>{CLayerPopMenu::KIND_WELCOME, CLayerPopMenu::KIND_START_CHAR,
                                CLayerPopMenu::KIND_NEW_CHARS, CLayerPopMenu::KIND_WELCOME,
                                CLayerPopMenu::KIND_START_CHAR, CLayerPopMenu::KIND_NEW_CHARS}));
}

TEST_F(MainMenuTest, TheRankingButtonClearsItsBadgeAndKeepsTheMenu) {
    returningPlayer(2);
    stage.app()->newBadge[0] = true;
    openMenu();
    stage.host().clearCalls();
    stage.tap(100, 144);
    stage.step(1);
    EXPECT_FALSE(stage.app()->newBadge[0]);
    EXPECT_EQ(stage.host().callNames(), (std::vector<std::string>{"CallLeaderBoard"}));
    EXPECT_EQ(menu()->state(), CZorvLayer::STATE_NORMAL);
}

TEST_F(MainMenuTest, QuitQuestionEndsTheGameOnlyOnQuit) {
    returningPlayer(1);
    openMenu();
    stage.key();
    settle();
    ASSERT_EQ(openKind(), CLayerPopMenu::KIND_QUIT);
    stage.tap(kFirstOfTwoX, kButtonY);  // back to the menu
    settle();
    EXPECT_FALSE(eng::Director::instance().hasEnded());
    EXPECT_EQ(menu()->state(), CZorvLayer::STATE_NORMAL);
    stage.key();
    settle();
    stage.tap(kSecondOfTwoX, kButtonY);
    settle();
    EXPECT_TRUE(eng::Director::instance().hasEnded());
}

TEST_F(MainMenuTest, ShopFromThePlusMarkRefreshesTheCoinsWhenItCloses) {
    returningPlayer(1);
    openMenu();
    stage.tap(440, 926);
    settle();
    ASSERT_NE(stage.find<CLayerShop>(), nullptr);
    EXPECT_EQ(menu()->state(), CSceneMain::STATE_SHOP);
    stage.key();
    settle();
    EXPECT_EQ(stage.find<CLayerShop>(), nullptr);
    EXPECT_EQ(menu()->state(), CZorvLayer::STATE_NORMAL);
}

}  // namespace
