// Whole games on the game scene, played through the player's taps at the fixed frame step on
// the fake clock: outcomes and what the save keeps, the rhythm of a quiz, and input at awkward
// moments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "GameStage.h"
#include "app/AppManager.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Utf8.h"
#include "launch/CGameApp.h"
#include "layers/CLayerResultFail.h"
#include "layers/CLayerResultWin.h"
#include "play/CNodeBgAni.h"
#include "play/CNodePlay.h"
#include "play/CSceneGame.h"
#include "play/CSpriteChar.h"
#include "quiz/CGameInfo.h"
#include "quiz/QuizTimeline.h"

namespace {

constexpr int64_t kEpoch = 1700000000;
constexpr double kGameLimit = 300;  // seconds; a game of 100 halving at each quiz takes far less
constexpr double kFrame = GameStage::kFrame;

// The record as a fresh launch reads it back from the save file.
S_SAVE_RECORD reloaded(AppManager* app) {
    app->Init_Var();
    app->Load();
    return app->record();
}

bool gameOver(GameStage& g) {
    CSceneGame* scene = g.scene();
    return scene && scene->state() == CSceneGame::STATE_RESULT_OPEN;
}

TEST(GameSceneWholeGames, TheOutcomeIsRecordedAndSaved) {
    struct Case {
        AutoPolicy policy;
        bool won;
    };
    for (const Case c : {Case{AutoPolicy::Right, true}, Case{AutoPolicy::Wrong, false}}) {
        SCOPED_TRACE(c.won ? "always right" : "always wrong");
        GameStage g(kEpoch, c.policy);
        const S_SAVE_RECORD before = g.app()->record();
        g.open();
        ASSERT_TRUE(g.stepUntil([&] { return gameOver(g); }, kGameLimit));
        const CGameInfo& info = g.info();
        const int quizzes = info.passCount + 1;
        const int coins = info.resultCoin;
        EXPECT_EQ(g.app()->lastGameWon, c.won);
        if (c.won) {
            EXPECT_GT(quizzes, 2);
            EXPECT_EQ(info.getRemainPlayer(), 1);
            EXPECT_GE(coins, quizzes);  // every quiz paid, the winning one too
        } else {
            EXPECT_EQ(quizzes, 1);
            EXPECT_EQ(coins, 0);
        }
        EXPECT_EQ(g.player().taps(), quizzes);

        const S_SAVE_RECORD saved = reloaded(g.app());
        EXPECT_EQ(saved.playCount, before.playCount + 1);
        EXPECT_EQ(saved.winCount, before.winCount + (c.won ? 1 : 0));
        EXPECT_EQ(saved.loseCount, before.loseCount + (c.won ? 0 : 1));
        EXPECT_EQ(saved.userLevel, before.userLevel + (c.won ? 1 : 0));
        EXPECT_EQ(saved.winStreak, c.won ? before.winStreak + 1 : 0);
        EXPECT_EQ(saved.coinCount, before.coinCount + coins);
    }
}

TEST(GameSceneWholeGames, AFixedClockReplaysTheSameGame) {
    auto play = [] {
        GameStage g(kEpoch + 77, AutoPolicy::Random);
        g.open();
        EXPECT_TRUE(g.stepUntil([&] { return gameOver(g); }, kGameLimit));
        return std::make_tuple(g.now(), g.info().passCount, g.info().quizIndex,
                               g.info().getRemainPlayer(), g.app()->lastGameWon);
    };
    EXPECT_EQ(play(), play());
}

// A win opens its result 1.0 s after the end of the game, a loss 0.5 s after it; the win's
// result leads back out of the game.
TEST(GameSceneWholeGames, TheResultOpensAfterTheEnd) {
    struct Case {
        AutoPolicy policy;
        double wait;
    };
    for (const Case c : {Case{AutoPolicy::Right, QuizTimeline::kWonResultWait},
                         Case{AutoPolicy::Wrong, QuizTimeline::kLostResultWait}}) {
        GameStage g(kEpoch, c.policy);
        g.open();
        ASSERT_TRUE(g.stepUntil([&] { return g.scene()->state() == CSceneGame::STATE_GAME_OVER; },
                                kGameLimit));
        const double endedAt = g.now();
        ASSERT_TRUE(g.stepUntil([&] { return gameOver(g); }, 2));
        EXPECT_NEAR(g.now() - endedAt, c.wait, 2 * kFrame);
        if (c.policy != AutoPolicy::Right) continue;
        auto* result =
            dynamic_cast<CLayerResultWin*>(g.scene()->childByTag(CSceneGame::kResultTag));
        ASSERT_NE(result, nullptr);
        g.step(static_cast<int>(CLayerResultWin::kOpeningSeconds / kFrame) + 2);
        g.stage().key();
        g.step(2);
        EXPECT_EQ(g.scene(), nullptr);
    }
}

// A game opened before any room was chosen plays in a room of the game, with its board, and
// a save naming no character of the book plays the first one.
TEST(GameSceneSetUp, TheRoomAndTheCharacterAreAlwaysOnesOfTheGame) {
    GameStage g(kEpoch, AutoPolicy::Right);
    g.app()->currentBg = -1;
    g.app()->selectedChar = 384318629;
    g.open();
    const int room = g.app()->currentBg;
    EXPECT_GE(room, 0);
    EXPECT_LT(room, CGameInfo::kPlaces);
    auto* flyers = dynamic_cast<CNodeBgAni*>(g.playChild(CNodePlay::TAG_BG_ANI));
    ASSERT_NE(flyers, nullptr);
    EXPECT_EQ(flyers->place(), room);
    auto* board = dynamic_cast<eng::Sprite*>(
        g.playChild(CNodePlay::TAG_QUIZ)->childByTag(CNodePlay::TAG_BOARD));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->textureRect().y, 236.0f * (room % 4));
    auto* player =
        dynamic_cast<CSpriteChar*>(g.playChild(CNodePlay::TAG_CONTESTANTS)->childByTag(0));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->character(), 0);
    EXPECT_TRUE(g.stepUntil([&] { return gameOver(g); }, kGameLimit));
}

// Saves that once broke the game still give a whole game that ends and is recorded.
TEST(GameSceneSetUp, DamagedSavesStillPlayAWholeGame) {
    for (const char* file : {"all_ff.100", "all_zero.100", "truncated_100.100",
                             "bitflip_userLevel_sign.100", "launch_int_max.100"}) {
        SCOPED_TRACE(file);
        GameStage g(kEpoch, AutoPolicy::Random);
        std::filesystem::copy_file(
            std::string(TOVREL_SOURCE_DIR) + "/tests/app/fixtures/saves/" + file,
            g.stage().savePath(), std::filesystem::copy_options::overwrite_existing);
        g.app()->Init_Var();
        g.app()->Load();  // the launch reads it
        const int played = g.app()->playCount;
        g.open();
        ASSERT_TRUE(g.stepUntil([&] { return gameOver(g); }, kGameLimit));
        EXPECT_EQ(reloaded(g.app()).playCount, played + 1);
    }
}

// A revival by video brings the player back where it fell, once, keeps the win streak the game
// started with in the save, and asks the lost quiz's number again 2.2 s later.
TEST(GameSceneRevival, ThePlayerComesBackAndTheGameGoesOn) {
    GameStage g(kEpoch, AutoPolicy::Wrong);
    g.stage().host().setInterstitialsAvailable(false);
    g.stage().host().scriptVideoAnswers({0});
    g.app()->winStreak = 3;
    g.app()->Save();
    g.open();
    auto failResult = [&] {
        return g.scene() ? g.scene()->childByTag(CSceneGame::kResultTag) : nullptr;
    };
    ASSERT_TRUE(g.stepUntil([&] { return failResult() != nullptr; }, kGameLimit));
    const int fellAt = g.info().userSlot;
    const int quizNumber = g.info().passCount + 1;
    EXPECT_EQ(g.app()->winStreak, 0);  // the loss was recorded
    g.stage().stepSeconds(CLayerResultFail::kOpeningWithOffer + 0.1);
    g.player().stop();        // from here the player only watches
    g.stage().tap(170, 240);  // the video revival
    ASSERT_TRUE(g.stepUntil([&] { return g.scene()->state() == CSceneGame::STATE_PLAYING; }, 3));
    const double revivedAt = g.now();

    eng::Node* crowd = g.playChild(CNodePlay::TAG_CONTESTANTS);
    int players = 0;
    for (const auto& child : crowd->children()) players += child->tag() == 0 ? 1 : 0;
    EXPECT_EQ(players, 1);
    EXPECT_EQ(g.info().get_game_area(fellAt), 0);

    ASSERT_TRUE(g.stepUntilState(CGameInfo::STATE_QUIZ, 5));
    EXPECT_NEAR(g.now() - revivedAt, QuizTimeline::kRevivalWait + QuizTimeline::kContinueWait,
                3 * kFrame);
    g.step(45);  // the board has sprung open
    auto* board = g.playChild(CNodePlay::TAG_QUIZ)->childByTag(CNodePlay::TAG_BOARD);
    std::string question;
    for (const auto& child : board->children()) {
        if (auto* label = dynamic_cast<eng::Label*>(child.get())) question = label->string();
    }
    EXPECT_EQ(question.rfind(std::to_string(quizNumber) + ". ", 0), 0u) << question;
    EXPECT_EQ(reloaded(g.app()).winStreak, 3);  // restored in the save, not only in memory
}

// The waits of one quiz, measured on the fake clock from the frames in which they show.
TEST(GameSceneQuizFlow, QuizzesKeepTheirRhythm) {
    GameStage g(kEpoch, AutoPolicy::Right);
    g.open();
    ASSERT_TRUE(g.stepUntilState(CGameInfo::STATE_QUIZ, 10));
    const double quizAt = g.now();
    EXPECT_NEAR(quizAt, QuizTimeline::kStartTexts, 2 * kFrame);

    ASSERT_TRUE(g.stepUntilState(CGameInfo::STATE_DECIDED, 10));
    EXPECT_NEAR(g.now() - quizAt, QuizTimeline::kAnswerTime, 2 * kFrame);
    const double decidedAt = g.now();
    ASSERT_TRUE(g.stepUntilState(CGameInfo::STATE_ACTION, 10));
    EXPECT_NEAR(g.now() - decidedAt, QuizTimeline::kDecideWait, 2 * kFrame);
    const int action = g.info().get_result_action();
    const double actionAt = g.now();
    ASSERT_TRUE(g.stepUntilState(CGameInfo::STATE_OUTCOME, 10));
    EXPECT_NEAR(g.now() - actionAt, QuizTimeline::actionSeconds(action), 3 * kFrame) << action;
    const double outcomeAt = g.now();
    ASSERT_TRUE(g.stepUntilState(CGameInfo::STATE_QUIZ, 10));
    EXPECT_NEAR(g.now() - outcomeAt, QuizTimeline::kContinueWait, 2 * kFrame);

    // The digit starts on 3 without a tick and ticks on the change to 2, to 1 and at 0.
    const std::vector<double> ticks = g.soundTimes("eff_time_quiz.mp3");
    ASSERT_EQ(ticks.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(ticks[i] - quizAt, QuizTimeline::kTimerStep * (i + 1), 2 * kFrame) << i;
    }
    const std::vector<double> go = g.soundTimes("eff_go.mp3");
    ASSERT_EQ(go.size(), 1u);
    EXPECT_NEAR(go[0], QuizTimeline::kReadyToGo, 2 * kFrame);
}

// Every quiz of a few games as it shows: long answers drawn smaller (11 characters or more at
// half size, 9 or 10 at 0.6, 7 or 8 at 0.75), the badge of a bonus quiz, the question numbered.
TEST(GameSceneQuizFlow, EachQuizIsShownAsItIs) {
    auto scaleFor = [](size_t n) { return n >= 11 ? 0.5f : n >= 9 ? 0.6f : n >= 7 ? 0.75f : 1.0f; };
    auto labelOf = [](eng::Node* node) -> eng::Label* {
        for (const auto& child : node->children()) {
            if (auto* label = dynamic_cast<eng::Label*>(child.get())) return label;
        }
        return nullptr;
    };
    std::set<float> scalesSeen;
    for (int game = 0; game < 4; ++game) {
        GameStage g(kEpoch + 31 * game, AutoPolicy::Right);
        g.open();
        int quizzes = 0;
        while (g.stepUntil([&] { return g.state() == CGameInfo::STATE_QUIZ || gameOver(g); },
                           kGameLimit)) {
            if (gameOver(g)) break;
            ++quizzes;
            g.step(45);  // the board has sprung open
            eng::Node* quiz = g.playChild(CNodePlay::TAG_QUIZ);
            eng::Label* answers[2] = {labelOf(quiz->childByTag(CNodePlay::TAG_ANSWER_LEFT)),
                                      labelOf(quiz->childByTag(CNodePlay::TAG_ANSWER_RIGHT))};
            ASSERT_TRUE(answers[0] && answers[1]);
            const size_t longest = std::max(eng::utf8::countCodePoints(answers[0]->string()),
                                            eng::utf8::countCodePoints(answers[1]->string()));
            for (eng::Label* answer : answers) {
                EXPECT_EQ(answer->scale(), scaleFor(longest)) << answer->string();
            }
            scalesSeen.insert(scaleFor(longest));
            eng::Node* board = quiz->childByTag(CNodePlay::TAG_BOARD);
            auto* badge = dynamic_cast<eng::Sprite*>(board->childByTag(CNodePlay::TAG_BADGE));
            EXPECT_EQ(badge->textureRect().x, g.info().bonus == 1 ? 0.0f : 104.0f);
            const std::string question = labelOf(board)->string();
            EXPECT_EQ(question.rfind(std::to_string(quizzes) + ". ", 0), 0u) << question;
            g.stepUntil([&] { return g.state() != CGameInfo::STATE_QUIZ; }, 10);
        }
    }
    EXPECT_GE(scalesSeen.size(), 2u);
}

// The player's tap during the fade-in already moves the own contestant to that side.
TEST(GameSceneQuizFlow, ATapDuringTheFadeInMovesThePlayer) {
    for (int side = 0; side < 2; ++side) {
        GameStage g(kEpoch, AutoPolicy::Right);
        g.openWithoutPlayer();
        ASSERT_TRUE(g.stepUntilState(CGameInfo::STATE_QUIZ, 10));
        g.step(6);
        g.stage().tap(side == 0 ? 60 : 480, 300);
        g.step();
        EXPECT_EQ(CGameInfo::sideOfSlot(g.info().userSlot), side);
        EXPECT_EQ(g.info().get_game_area(g.info().userSlot), 0);
    }
}

// Taps in every phase of a quiz, both halves in one frame, and the strip between the halves:
// only taps in a running quiz move the player, and the game still ends properly.
TEST(GameSceneBadInput, TapsInEveryPhaseNeitherStickNorCrash) {
    GameStage g(kEpoch, AutoPolicy::Right);
    g.open();
    int lastState = -1;
    int slotBefore = -1;
    ASSERT_TRUE(g.stepUntil(
        [&] {
            const int state = g.state();
            if (state != lastState) {
                lastState = state;
                slotBefore = g.info().userSlot;
                // A tap on the other half and the strip between, and two fingers at once.
                g.stage().tap(270, 500);
                g.stage().driver().touchDown(100, 400, 1);
                g.stage().driver().touchDown(440, 400, 2);
                g.stage().driver().touchUp(100, 400, 1);
                g.stage().driver().touchUp(440, 400, 2);
                if (state != CGameInfo::STATE_QUIZ) {
                    EXPECT_EQ(g.info().userSlot, slotBefore) << "state " << state;
                }
            }
            return gameOver(g);
        },
        kGameLimit));
    EXPECT_EQ(reloaded(g.app()).playCount, 1);
}

// Going to the background in the middle of an elimination freezes it; back in the foreground
// it finishes and the game goes on to its end.
TEST(GameSceneBadInput, BackgroundInTheMiddleOfAnElimination) {
    GameStage g(kEpoch, AutoPolicy::Right);
    const int coinsBefore = g.app()->coinCount;
    g.open();
    ASSERT_TRUE(g.stepUntilState(CGameInfo::STATE_ACTION, 30));
    g.step(20);
    CGameApp app;
    app.applicationDidEnterBackground();
    g.step(120);
    EXPECT_EQ(g.state(), CGameInfo::STATE_ACTION);
    app.applicationWillEnterForeground();
    ASSERT_TRUE(g.stepUntil([&] { return gameOver(g); }, kGameLimit));
    EXPECT_TRUE(g.app()->lastGameWon);
    const int coins = g.info().resultCoin;
    const S_SAVE_RECORD saved = reloaded(g.app());
    EXPECT_EQ(saved.winCount, 1);
    EXPECT_EQ(saved.coinCount, coinsBefore + coins);
}

}  // namespace
