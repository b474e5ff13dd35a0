// What a game tells the notebook and the review: every quiz asked is in the game's journal in
// order with the side the player stood on and the right one, the quiz the player fell on and came
// back from is marked, and every wrong answer is in the notebook file at once. Played by taps on
// the halves of the screen, through a revival by video.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "GameStage.h"
#include "app/AppManager.h"
#include "app/GameNotes.h"
#include "engine/scene/Label.h"
#include "engine/scene/ScrollView.h"
#include "layers/CLayerResultFail.h"
#include "layers/CLayerResultWin.h"
#include "layers/CLayerReview.h"
#include "play/CSceneGame.h"
#include "quiz/CGameInfo.h"
#include "quiz/ContentTables.h"

namespace {

constexpr int64_t kEpoch = 1700000000;
constexpr double kQuizLimit = 30;
constexpr float kVideoX = 170, kVideoY = 240;

struct Asked {
    int32_t quiz;
    int32_t side;
    int32_t rightSide;
};

class GameNotesTest : public ::testing::Test {
protected:
    GameNotesTest() : g(kEpoch, AutoPolicy::Right) {
        g.stage().host().setInterstitialsAvailable(false);
        g.stage().host().scriptVideoAnswers({0});
        g.openWithoutPlayer();
    }

    CZorvLayer* result() {
        CSceneGame* scene = g.scene();
        return scene ? dynamic_cast<CZorvLayer*>(scene->childByTag(CSceneGame::kResultTag))
                     : nullptr;
    }
    // Answers the next quiz by a tap on one half; false when the game ended first.
    bool answer(bool right) {
        if (!g.stepUntil([&] { return g.state() == CGameInfo::STATE_QUIZ || result(); },
                         kQuizLimit) ||
            result()) {
            return false;
        }
        g.stage().stepSeconds(0.5);
        const CGameInfo& info = g.info();
        const int side = right ? info.rightSide : 1 - info.rightSide;
        asked.push_back({info.quizIndex, side, info.rightSide});
        g.stage().tap(side == 0 ? 134.0f : 406.0f, 480);
        return g.stepUntil([&] { return g.state() != CGameInfo::STATE_QUIZ; }, kQuizLimit);
    }
    void reviveByVideo() {
        ASSERT_TRUE(g.stepUntil([&] { return dynamic_cast<CLayerResultFail*>(result()); }, 20));
        g.stage().stepSeconds(CLayerResultFail::kOpeningWithOffer + 0.1);
        g.stage().tap(kVideoX, kVideoY);
        ASSERT_TRUE(g.stepUntil(
            [&] { return !result() && g.scene()->state() == CSceneGame::STATE_PLAYING; }, 5));
    }
    void expectJournalIsWhatWasAsked(size_t revivedRow) {
        const std::vector<JournalRow>& rows = GameNotes::GetInstance()->journal().rows();
        ASSERT_EQ(rows.size(), asked.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows[i].quiz, asked[i].quiz);
            EXPECT_EQ(rows[i].playerSide, asked[i].side);
            EXPECT_EQ(rows[i].rightSide, asked[i].rightSide);
            EXPECT_EQ(rows[i].revived, i == revivedRow);
        }
    }
    // The notebook as the file on disk holds it.
    Notebook onDisk() {
        std::ifstream in(g.stage().driver().dataDir() + "/" + kNotesFileName, std::ios::binary);
        const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
        Notebook nb;
        EXPECT_EQ(nb.decode(bytes.data(), bytes.size()), Notebook::Decoded::Read);
        return nb;
    }

    // Opens the review from the result on the screen and reads its cards' headings and
    // answer lines, in order.
    // The review's lines as the player reads them, top to bottom, paging down a card at a time
    // with the Down key (the list builds its cards as they scroll near).
    std::vector<std::string> reviewLines(int reviewEntry, double opening) {
        g.stage().stepSeconds(opening + 0.1);
        g.stage().driver().tapButton(result(), reviewEntry);
        g.stage().step(2);
        std::vector<std::string> lines;
        auto* review = g.stage().find<CLayerReview>();
        if (!review) return lines;                            // it did not open
        std::map<std::pair<float, float>, std::string> seen;  // (card, line) heights, top first
        float before = 0;
        do {
            before = review->list()->innerContainerPosition().y;
            g.stage().driver().forEachNode([&](eng::Node* node) {
                auto* label = dynamic_cast<eng::Label*>(node);
                if (!label || !label->parent()) return;
                const std::string& t = label->string();
                if (t.find("번째 문제") != std::string::npos || t.rfind("내 답: ", 0) == 0) {
                    seen[{-label->parent()->position().y, -label->position().y}] = t;
                }
            });
            g.stage().key(eng::KeyCode::Down);
            g.stage().step(2);
        } while (review->list()->innerContainerPosition().y != before);
        for (const auto& [where, text] : seen) lines.push_back(text);
        return lines;
    }
    std::string answered(size_t i) const {
        const S_QUIZ_DATA& q = QUIZ_DATA[asked[i].quiz];
        return asked[i].side == asked[i].rightSide
                   ? std::string("내 답: ") + q.answer + " (정답)"
                   : std::string("내 답: ") + q.wrong + " · 정답: " + q.answer;
    }

    GameStage g;
    std::vector<Asked> asked;
};

TEST_F(GameNotesTest, ALostGameWithARevivalInBetween) {
    ASSERT_TRUE(answer(true));
    ASSERT_TRUE(answer(false));
    EXPECT_EQ(onDisk().size(), 1) << "the miss is written when the time runs out";
    reviveByVideo();
    ASSERT_TRUE(answer(true));
    ASSERT_TRUE(answer(false));
    ASSERT_TRUE(g.stepUntil([&] { return result() != nullptr; }, 20));
    EXPECT_FALSE(g.app()->lastGameWon);
    expectJournalIsWhatWasAsked(1);

    const Notebook nb = onDisk();
    ASSERT_EQ(nb.size(), 2);
    EXPECT_EQ(nb.entries()[0].quiz, asked[3].quiz) << "the newest miss first";
    EXPECT_EQ(nb.entries()[1].quiz, asked[1].quiz);
    EXPECT_EQ(nb.entries()[0].missCount, 1);
    EXPECT_EQ(nb.find(asked[0].quiz), nullptr) << "right answers are not noted";

    const std::vector<std::string> expected = {
        "1번째 문제", answered(0), "2번째 문제 · 탈락 후 부활", answered(1),
        "3번째 문제", answered(2), "4번째 문제 · 탈락",         answered(3),
    };
    EXPECT_EQ(reviewLines(CLayerResultFail::ENTRY_REVIEW, CLayerResultFail::kOpeningWithOffer),
              std::vector<std::string>())
        << "no review while the revival offer runs";
    g.stage().stepSeconds(10);  // the offer runs out
    EXPECT_EQ(reviewLines(CLayerResultFail::ENTRY_REVIEW, 0), expected);
}

TEST_F(GameNotesTest, AWonGameWithARevivalInBetween) {
    ASSERT_TRUE(answer(false));
    reviveByVideo();
    while (answer(true)) {
    }
    ASSERT_TRUE(g.stepUntil([&] { return result() != nullptr; }, 20));
    ASSERT_TRUE(g.app()->lastGameWon);
    ASSERT_GE(asked.size(), 3u);
    expectJournalIsWhatWasAsked(0);
    EXPECT_TRUE(GameNotes::GetInstance()->journal().rows().back().right());

    const Notebook nb = onDisk();
    ASSERT_EQ(nb.size(), 1);
    EXPECT_EQ(nb.entries()[0].quiz, asked[0].quiz);

    const std::vector<std::string> lines =
        reviewLines(CLayerResultWin::ENTRY_REVIEW, CLayerResultWin::kOpeningSeconds);
    ASSERT_EQ(lines.size(), 2 * asked.size());
    EXPECT_EQ(lines[0], "1번째 문제 · 탈락 후 부활");
    EXPECT_EQ(lines[1], answered(0));
    EXPECT_EQ(lines[lines.size() - 2], std::to_string(asked.size()) + "번째 문제 · 우승");
    EXPECT_EQ(lines.back(), answered(asked.size() - 1));
}

TEST_F(GameNotesTest, TheNextGameStartsAFreshJournalAndKeepsTheNotebook) {
    ASSERT_TRUE(answer(false));
    ASSERT_TRUE(g.stepUntil([&] { return result() != nullptr; }, 20));
    const int32_t missed = asked[0].quiz;
    asked.clear();
    g.openWithoutPlayer();
    ASSERT_TRUE(answer(true));
    expectJournalIsWhatWasAsked(static_cast<size_t>(-1));
    EXPECT_NE(GameNotes::GetInstance()->notebook().find(missed), nullptr);
    EXPECT_EQ(g.app()->playCount, 1) << "the notebook adds nothing to the record's counters";
}

}  // namespace
