// The game's pause and its keys, on the game scene with the player's own keys and taps: the back
// key pauses instead of leaving, and the paused game stands wholly still until the player goes
// on (the same game, where it stopped) or leaves it from the pause popup; the arrow keys and
// A / D run to a side exactly when a tap on that half could.
//
// [SECTION] Pausing
// [SECTION] Leaving from the pause
// [SECTION] Running by key
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameStage.h"
#include "app/AppManager.h"
#include "engine/scene/Sprite.h"
#include "launch/CGameApp.h"
#include "layers/CLayerPopMenu.h"
#include "play/CNodePlay.h"
#include "play/CSceneGame.h"
#include "quiz/CGameInfo.h"
#include "scenes/CSceneAD.h"
#include "scenes/CSceneMain.h"

namespace {

constexpr int64_t kEpoch = 1700000000;
constexpr double kFrame = GameStage::kFrame;
constexpr double kGameLimit = 300;
constexpr double kPopupOpening = 0.9;  // the popup's box grows for 0.8 s before it takes input

int frames(double seconds) {
    return static_cast<int>(std::lround(seconds / kFrame));
}

bool gameOver(GameStage& g) {
    CSceneGame* scene = g.scene();
    return scene && scene->state() == CSceneGame::STATE_RESULT_OPEN;
}

CLayerPopMenu* pausePopup(GameStage& g) {
    CSceneGame* scene = g.scene();
    auto* popup =
        scene ? dynamic_cast<CLayerPopMenu*>(scene->childByTag(CSceneGame::kPauseTag)) : nullptr;
    return popup && popup->kind() == CLayerPopMenu::KIND_PAUSE ? popup : nullptr;
}

// Everything the player could see move under the play node, node by node.
std::string picture(eng::Node& node) {
    std::string out;
    char line[160];
    std::snprintf(line, sizeof line, "%d:%.3f,%.3f s%.3f r%.2f o%d v%d|", node.tag(),
                  node.position().x, node.position().y, node.scale(), node.rotation(),
                  node.opacity(), node.isVisible() ? 1 : 0);
    out += line;
    if (auto* sprite = dynamic_cast<eng::Sprite*>(&node)) {
        const eng::Rect r = sprite->textureRect();
        std::snprintf(line, sizeof line, "[%.0f,%.0f]", r.x, r.y);
        out += line;
    }
    for (const auto& child : node.children()) out += picture(*child);
    return out;
}

// [SECTION] Pausing -------------------------------------------------------------------------------

// At every moment of a quiz the back key pauses; before the first quiz and once the game is
// over it does nothing. A second back key goes on with the same game, which ends and counts.
TEST(GamePause, TheBackKeyPausesAtEveryMomentOfAQuiz) {
    struct Case {
        const char* moment;
        int state;          // quiz state at which the key comes; -1: right after opening
        double afterState;  // seconds into that state
        bool pauses;
    };
    const Case cases[] = {
        {"start texts", -1, 1.0, false},
        {"quiz fading in", CGameInfo::STATE_QUIZ, 0.2, true},
        {"countdown", CGameInfo::STATE_QUIZ, 1.0, true},
        {"decision", CGameInfo::STATE_DECIDED, 0.5, true},
        {"elimination", CGameInfo::STATE_ACTION, 0.5, true},
        {"result opening", CGameInfo::STATE_OVER, 0.1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        GameStage g(kEpoch, AutoPolicy::Wrong);
        g.open();
        if (c.state >= 0) {
            ASSERT_TRUE(g.stepUntilState(c.state, 30));
        }
        g.step(frames(c.afterState));
        const int played = g.app()->playCount;
        const int state = g.state();
        const float timeLeft = g.info().get_quizTime();
        g.stage().key();
        g.step(frames(10));
        EXPECT_NE(g.scene(), nullptr) << "the back key never leaves a game by itself";
        if (!c.pauses) {
            EXPECT_EQ(pausePopup(g), nullptr);
            ASSERT_TRUE(g.stepUntil([&] { return gameOver(g); }, 30));
            EXPECT_EQ(g.app()->playCount, played + 1);
            continue;
        }
        ASSERT_NE(pausePopup(g), nullptr);
        EXPECT_EQ(g.scene()->state(), CSceneGame::STATE_PAUSED);
        EXPECT_EQ(g.state(), state);
        EXPECT_EQ(g.info().get_quizTime(), timeLeft);
        g.stage().key();
        g.step(frames(0.5));
        EXPECT_EQ(pausePopup(g), nullptr);
        EXPECT_EQ(g.scene()->state(), CSceneGame::STATE_PLAYING);
        ASSERT_TRUE(g.stepUntil([&] { return gameOver(g); }, kGameLimit));
        EXPECT_EQ(g.app()->playCount, played + 1) << "the paused game is the one that counts";
    }
}

// Nothing of a paused game moves: not the quiz fading in, its board or countdown, the crowd
// setting off, the room's animation nor the start texts. Going on, the quiz takes the time it
// had left, however long the pause.
TEST(GamePause, APausedGameStandsWhollyStill) {
    struct Case {
        const char* moment;
        int state;
        double afterState;
    };
    const Case cases[] = {
        {"quiz fading in", CGameInfo::STATE_QUIZ, 0.2},
        {"crowd running", CGameInfo::STATE_QUIZ, 1.5},
        {"elimination", CGameInfo::STATE_ACTION, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        GameStage g(kEpoch, AutoPolicy::Right);
        g.openWithoutPlayer();
        ASSERT_TRUE(g.stepUntilState(c.state, 30));
        g.step(frames(c.afterState));
        g.stage().key();
        g.step(1);
        ASSERT_NE(pausePopup(g), nullptr);
        const std::string paused = picture(*g.play());
        g.step(frames(8));
        EXPECT_EQ(picture(*g.play()), paused);
        if (c.state != CGameInfo::STATE_QUIZ) continue;

        const float timeLeft = g.info().get_quizTime();
        g.stage().key();
        ASSERT_TRUE(g.stepUntil([&] { return pausePopup(g) == nullptr; }, 1));
        const double wentOn = g.now();
        ASSERT_TRUE(g.stepUntilState(CGameInfo::STATE_DECIDED, 10));
        EXPECT_NEAR(g.now() - wentOn, timeLeft, 3 * kFrame);
    }
}

// Going to the background and back while paused leaves the game paused, its popup up.
TEST(GamePause, TheBackgroundDoesNotUndoThePause) {
    GameStage g(kEpoch, AutoPolicy::Right);
    g.openWithoutPlayer();
    ASSERT_TRUE(g.stepUntilState(CGameInfo::STATE_QUIZ, 30));
    g.step(frames(1.0));
    g.stage().key();
    g.step(frames(kPopupOpening));
    const float timeLeft = g.info().get_quizTime();
    const std::string paused = picture(*g.play());
    CGameApp app;
    app.applicationDidEnterBackground();
    g.step(frames(2));
    app.applicationWillEnterForeground();
    g.step(frames(8));
    EXPECT_NE(pausePopup(g), nullptr);
    EXPECT_EQ(g.info().get_quizTime(), timeLeft);
    EXPECT_EQ(picture(*g.play()), paused);
}

// [SECTION] Leaving from the pause ----------------------------------------------------------------

// The pause popup's buttons leave the game as the back key once did: to the main menu, or
// through the advertisement scene; the game is not recorded, and its music stops.
TEST(GamePause, ThePopupLeavesWithoutRecordingTheGame) {
    enum class How { MainButton, QuitButton };
    struct Case {
        const char* name;
        How how;
        bool throughTheAd;
    };
    const Case cases[] = {
        {"메인으로", How::MainButton, false},
        {"종료", How::QuitButton, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameStage g(kEpoch, AutoPolicy::Right);
        g.openWithoutPlayer();
        ASSERT_TRUE(g.stepUntilState(CGameInfo::STATE_QUIZ, 30));
        const S_SAVE_RECORD before = g.app()->record();
        g.stage().key();
        g.step(frames(kPopupOpening));
        CLayerPopMenu* popup = pausePopup(g);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(g.stage().driver().tapButton(popup, c.how == How::MainButton
                                                            ? CLayerPopMenu::ENTRY_FIRST
                                                            : CLayerPopMenu::ENTRY_SECOND));
        g.step(frames(0.5));
        EXPECT_EQ(g.scene(), nullptr);
        EXPECT_EQ(g.stage().find<CSceneAD>() != nullptr, c.throughTheAd);
        EXPECT_EQ(g.stage().find<CSceneMain>() != nullptr, !c.throughTheAd);
        EXPECT_EQ(g.app()->record().playCount, before.playCount);
        EXPECT_EQ(g.app()->record().coinCount, before.coinCount);
    }
}

// Every way of carrying on goes on with the same game, with the time its quiz had left: the
// back key again, Enter or Space (the keys a player presses to go on never leave a game), and
// the popup's close mark for a finger or the mouse.
TEST(GamePause, EveryWayOfCarryingOnResumesTheSameGame) {
    enum class How { BackKey, EnterKey, SpaceKey, CloseMark };
    struct Case {
        const char* name;
        How how;
    };
    const Case cases[] = {
        {"back key", How::BackKey},
        {"Enter", How::EnterKey},
        {"Space", How::SpaceKey},
        {"close mark", How::CloseMark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameStage g(kEpoch, AutoPolicy::Right);
        g.openWithoutPlayer();
        ASSERT_TRUE(g.stepUntilState(CGameInfo::STATE_QUIZ, 30));
        g.step(frames(1.0));
        const int played = g.app()->playCount;
        g.stage().key();
        g.step(frames(kPopupOpening));
        CLayerPopMenu* popup = pausePopup(g);
        ASSERT_NE(popup, nullptr);
        const float timeLeft = g.info().get_quizTime();
        switch (c.how) {
            case How::BackKey:
                g.stage().key();
                break;
            case How::EnterKey:
                g.stage().key(eng::KeyCode::Enter);
                break;
            case How::SpaceKey:
                g.stage().key(eng::KeyCode::Space);
                break;
            case How::CloseMark:
                ASSERT_TRUE(g.stage().driver().tapButton(popup, CLayerPopMenu::ENTRY_CLOSE));
                break;
        }
        ASSERT_TRUE(g.stepUntil([&] { return pausePopup(g) == nullptr; }, 1));
        ASSERT_NE(g.scene(), nullptr);
        EXPECT_EQ(g.scene()->state(), CSceneGame::STATE_PLAYING);
        EXPECT_NEAR(g.info().get_quizTime(), timeLeft, 0.5f);
        ASSERT_TRUE(g.stepUntil([&] { return gameOver(g); }, kGameLimit));
        EXPECT_EQ(g.app()->playCount, played + 1) << "the paused game is the one that counts";
    }
}

// [SECTION] Running by key ------------------------------------------------------------------------

// ← / A and → / D take the player to the left or right half while a quiz runs, as often as the
// player likes; outside the quiz they move nobody, and while paused neither.
TEST(GameKeys, ArrowsAndLettersRunToASideOnlyWhileAQuizRuns) {
    struct Case {
        eng::KeyCode key;
        int side;
    };
    const Case cases[] = {
        {eng::KeyCode::Left, 0},
        {eng::KeyCode::Right, 1},
        {eng::letterKey('A'), 0},
        {eng::letterKey('D'), 1},
    };
    GameStage g(kEpoch, AutoPolicy::Right);
    g.openWithoutPlayer();
    const int startSlot = g.info().userSlot;
    g.stage().key(eng::KeyCode::Right);
    g.stage().key(eng::KeyCode::Left);
    EXPECT_EQ(g.info().userSlot, startSlot) << "before the first quiz";

    ASSERT_TRUE(g.stepUntilState(CGameInfo::STATE_QUIZ, 30));
    for (const Case& c : cases) {
        g.stage().key(c.key);
        g.step(1);
        EXPECT_EQ(CGameInfo::sideOfSlot(g.info().userSlot), c.side)
            << "key " << static_cast<int>(c.key);
    }
    g.stage().key();
    g.step(frames(kPopupOpening));
    ASSERT_NE(pausePopup(g), nullptr);
    const int pausedSlot = g.info().userSlot;
    g.stage().key(eng::KeyCode::Left);
    g.stage().key(eng::KeyCode::Right);
    EXPECT_EQ(g.info().userSlot, pausedSlot) << "while paused";
    g.stage().key();
    ASSERT_TRUE(g.stepUntil([&] { return pausePopup(g) == nullptr; }, 1));

    ASSERT_TRUE(g.stepUntilState(CGameInfo::STATE_DECIDED, 10));
    const int decidedSlot = g.info().userSlot;
    g.stage().key(CGameInfo::sideOfSlot(decidedSlot) == 0 ? eng::KeyCode::Right
                                                          : eng::KeyCode::Left);
    g.step(1);
    EXPECT_EQ(g.info().userSlot, decidedSlot) << "after the time is up";
}

}  // namespace
