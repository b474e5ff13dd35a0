// The fifteen eliminations on the real game scene: whole games in each room, played by a player
// who is always right, watched frame by frame. Every elimination, whichever side is wrong and
// however many stand there, must end in its time, leave nobody on the wrong side and no effect
// behind, scream at most once (never without victims), and leave head counts that match the
// survivors when the next quiz shows.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "GameStage.h"
#include "play/CNodePlay.h"
#include "play/CSceneGame.h"
#include "quiz/CGameInfo.h"
#include "quiz/QuizTimeline.h"

namespace {

constexpr int64_t kFirstEpoch = 1700003000;
constexpr int kGamesPerRoom = 40;  // enough to meet every case of a room's three actions
constexpr double kFrame = GameStage::kFrame;

// action, wrong side, victims > 0
using CaseKey = std::tuple<int, int, bool>;

std::string describe(const CaseKey& k) {
    return "action " + std::to_string(std::get<0>(k)) + ", wrong side " +
           std::to_string(std::get<1>(k)) + (std::get<2>(k) ? ", with victims" : ", no victims");
}

int childCount(GameStage& g, int tag) {
    eng::Node* node = g.playChild(tag);
    return node ? static_cast<int>(node->childCount()) : -1;
}

// Watches one elimination from the decision to the outcome; returns its case.
CaseKey watchElimination(GameStage& g) {
    const CGameInfo& info = g.info();
    const int wrong = 1 - info.rightSide;
    const int victims = g.standing(wrong);  // some leave the area the moment they are hit
    EXPECT_TRUE(g.stepUntilState(CGameInfo::STATE_ACTION, QuizTimeline::kDecideWait + 0.1));
    const int action = info.get_result_action();
    const CaseKey key{action, wrong, victims > 0};
    SCOPED_TRACE(describe(key));
    const double start = g.now();
    const size_t screamsBefore = g.soundTimes("eff_scream.mp3").size();

    const double length = QuizTimeline::actionSeconds(action);
    EXPECT_TRUE(g.stepUntil([&] { return g.state() != CGameInfo::STATE_ACTION; }, length + 0.5));
    EXPECT_NEAR(g.now() - start, length, 3 * kFrame);
    EXPECT_EQ(g.standing(wrong), 0);
    EXPECT_EQ(childCount(g, CNodePlay::TAG_EFFECTS), 0);
    EXPECT_EQ(childCount(g, CNodePlay::TAG_BACK_EFFECTS), 0);

    // Delayed screams come within 0.3 s of the strike, so look a little further.
    g.step(30);
    const size_t screams = g.soundTimes("eff_scream.mp3").size() - screamsBefore;
    EXPECT_LE(screams, 1u);
    if (victims == 0) {
        EXPECT_EQ(screams, 0u);
    }
    return key;
}

// When the next quiz shows, the head counts are the survivors on each side.
void checkNextQuiz(GameStage& g) {
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(g.headCount(side), std::to_string(g.standing(side)) + "명") << side;
    }
    EXPECT_EQ(g.contestantSprites(), g.info().getRemainPlayer());
}

TEST(Eliminations, EveryActionOnEitherSideWithAndWithoutVictims) {
    std::set<CaseKey> seen;
    int64_t epoch = kFirstEpoch;
    for (int room = 0; room < CGameInfo::kPlaces; ++room) {
        std::set<CaseKey> wanted;
        for (int action : CGameInfo::RESULT_ACTION_SET[room]) {
            for (int wrong = 0; wrong < 2; ++wrong) {
                wanted.insert({action, wrong, true});
                wanted.insert({action, wrong, false});
            }
        }
        for (int game = 0; game < kGamesPerRoom && !wanted.empty(); ++game) {
            SCOPED_TRACE("room " + std::to_string(room) + ", epoch " + std::to_string(epoch));
            GameStage g(epoch++, AutoPolicy::Right, room);
            g.open();
            for (;;) {
                const bool more = g.stepUntil(
                    [&] {
                        CSceneGame* scene = g.scene();
                        return g.state() == CGameInfo::STATE_DECIDED ||
                               (scene && scene->state() == CSceneGame::STATE_RESULT_OPEN);
                    },
                    60);
                ASSERT_TRUE(more);
                if (g.state() != CGameInfo::STATE_DECIDED) break;
                const CaseKey key = watchElimination(g);
                if (::testing::Test::HasFailure()) return;
                wanted.erase(key);
                seen.insert(key);
                if (g.state() != CGameInfo::STATE_OUTCOME) continue;  // the game has ended
                ASSERT_TRUE(g.stepUntil([&] { return g.state() != CGameInfo::STATE_OUTCOME; }, 5));
                if (g.state() == CGameInfo::STATE_QUIZ) checkNextQuiz(g);
            }
        }
        for (const CaseKey& missing : wanted)
            ADD_FAILURE() << "never staged: " << describe(missing);
    }
    EXPECT_EQ(seen.size(), 4u * QuizTimeline::kActions);
}

}  // namespace
