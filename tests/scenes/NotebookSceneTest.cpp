// The notebook screen and practice on the stage: the missed quizzes newest first with the learned
// count, practice rounds answered by taps on the halves and by the keys, a quiz learned by two
// right answers two rounds apart, the notebook file written while the save record's counters
// stay as they were, and the way back to the records.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ScreenStage.h"
#include "app/AppManager.h"
#include "app/GameNotes.h"
#include "draw/CardList.h"
#include "draw/QuizCard.h"
#include "engine/scene/Label.h"
#include "engine/scene/ScrollView.h"
#include "layers/CLayerPractice.h"
#include "quiz/ContentTables.h"
#include "quiz/Notebook.h"
#include "scenes/CSceneNotebook.h"
#include "scenes/CSceneRecord.h"

namespace {

constexpr float kLeftX = 134, kRightX = 406, kHalfY = 600;
constexpr float kNextX = 270, kNextY = 330;
constexpr float kPracticeX = 270, kPracticeY = 140;
constexpr float kBackX = 44, kBackY = 916;

std::vector<std::string> labels(ScreenStage& stage) {
    std::vector<std::string> texts;
    stage.driver().forEachNode([&](eng::Node* node) {
        if (auto* label = dynamic_cast<eng::Label*>(node)) texts.push_back(label->string());
    });
    return texts;
}

bool shows(ScreenStage& stage, const std::string& text) {
    for (const std::string& t : labels(stage)) {
        if (t == text) return true;
    }
    return false;
}

class NotebookSceneTest : public ScreenTest {
protected:
    // Misses in a game, oldest first, as the play node tells them.
    void missInGames(std::initializer_list<int32_t> quizzes) {
        for (int32_t quiz : quizzes) {
            GameNotes::GetInstance()->recordAnswer(quiz, 0, 1);
            stage.stepSeconds(2);  // each a little later
        }
    }
    void openNotebook() {
        stage.run(CSceneNotebook::createScene());
        stage.step(2);
    }
    CLayerPractice* practice() { return stage.find<CLayerPractice>(); }
    // Answers the quiz on the board by a tap on a half and goes on with the next button.
    void answerByTap(bool right) {
        CLayerPractice* p = practice();
        ASSERT_NE(p, nullptr);
        const int side = right ? p->rightSide() : 1 - p->rightSide();
        stage.tap(side == 0 ? kLeftX : kRightX, kHalfY);
        stage.step();
        stage.tap(kNextX, kNextY);
        stage.step();
    }
    void practiseRound(bool right) {
        stage.tap(kPracticeX, kPracticeY);
        stage.step();
        while (practice()) answerByTap(right);
    }
    std::vector<uint8_t> saveBytes() const {
        std::ifstream in(stage.savePath(), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    const Notebook& notebook() { return GameNotes::GetInstance()->notebook(); }
    // The explanation practice shows now, "" while it is hidden.
    std::string explanationShown() {
        CLayerPractice* p = practice();
        auto* label =
            p ? dynamic_cast<eng::Label*>(p->childByTag(CLayerPractice::TAG_EXPLANATION)) : nullptr;
        return label && label->isVisible() ? label->string() : "";
    }
};

// A full notebook builds only the cards near what its list shows, however long it is, and
// paging down by key to the end still shows every quiz in turn, the oldest last.
TEST_F(NotebookSceneTest, AFullNotebookBuildsOnlyTheCardsNearItsWindow) {
    for (int32_t quiz = 0; quiz < Notebook::kCapacity; ++quiz) {
        GameNotes::GetInstance()->recordAnswer(quiz, 0, 1);
        stage.step();
    }
    openNotebook();
    auto* scene = stage.find<CSceneNotebook>();
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->list()->innerContainer()->children().empty());
    auto* cards = dynamic_cast<CardList*>(scene->list()->innerContainer()->children()[0].get());
    ASSERT_NE(cards, nullptr);
    constexpr int kFewCards = 20;  // a window of about three cards and some reach either side
    EXPECT_LT(cards->builtCount(), kFewCards);
    EXPECT_TRUE(shows(stage, QuizCard::explanationText(Notebook::kCapacity - 1)));
    EXPECT_FALSE(shows(stage, QuizCard::explanationText(0))) << "the oldest waits at the end";
    int mostBuilt = 0;
    for (int i = 0; i < Notebook::kCapacity; ++i) {
        stage.key(eng::KeyCode::Down);
        stage.step();
        mostBuilt = std::max(mostBuilt, cards->builtCount());
    }
    EXPECT_LT(mostBuilt, kFewCards);
    EXPECT_TRUE(shows(stage, QuizCard::explanationText(0)));
    EXPECT_FALSE(shows(stage, QuizCard::explanationText(Notebook::kCapacity - 1)));
}

TEST_F(NotebookSceneTest, ListsTheMissesNewestFirstWithTheLearnedCount) {
    missInGames({5, 6, 7, 1299, 0, 2});
    openNotebook();
    EXPECT_TRUE(shows(stage, "틀린 문제 6개 · 익힌 문제 0개"));
    const std::vector<std::string> texts = labels(stage);
    auto at = [&](const std::string& t) {
        for (size_t i = 0; i < texts.size(); ++i) {
            if (texts[i] == t) return static_cast<int>(i);
        }
        return -1;
    };
    const int newest = at(QuizCard::explanationText(2)), middle = at(QuizCard::explanationText(0)),
              oldest = at(QuizCard::explanationText(1299));
    ASSERT_GE(newest, 0);
    EXPECT_LT(newest, middle);
    EXPECT_LT(middle, oldest);
    EXPECT_TRUE(shows(stage, std::string("정답: ") + QUIZ_DATA[0].answer));

    // The list scrolls under the finger.
    auto* scene = stage.find<CSceneNotebook>();
    ASSERT_NE(scene, nullptr);
    const float top = scene->list()->innerContainerPosition().y;
    stage.driver().touchDown(270, 500);
    for (int i = 1; i <= 10; ++i) {
        stage.driver().touchMove(270, 500 + 20.0f * i);
        stage.step();
    }
    stage.driver().touchUp(270, 700);
    stage.stepSeconds(2);  // the fling comes to rest
    const float dragged = scene->list()->innerContainerPosition().y;
    EXPECT_GT(dragged, top);

    // The wheel and the arrow keys move it a card at a time, back to the top and no further.
    stage.driver().runner().wheel(-1, 270, 500);
    stage.step();
    EXPECT_GT(scene->list()->innerContainerPosition().y, dragged);
    for (int i = 0; i < 5; ++i) stage.key(eng::KeyCode::Up);
    stage.step();
    EXPECT_EQ(scene->list()->innerContainerPosition().y, top);
}

TEST_F(NotebookSceneTest, AnEmptyNotebookSaysSoAndOffersNoPractice) {
    openNotebook();
    EXPECT_TRUE(shows(stage, "틀린 문제 0개 · 익힌 문제 0개"));
    stage.tap(kPracticeX, kPracticeY);
    stage.step();
    EXPECT_EQ(practice(), nullptr);
    stage.key(eng::KeyCode::Enter);
    stage.step();
    EXPECT_EQ(practice(), nullptr);
}

TEST_F(NotebookSceneTest, PracticeRoundsLearnAQuizAndNeverTouchTheSaveRecord) {
    missInGames({640, 77});
    const std::vector<uint8_t> record = saveBytes();
    openNotebook();

    practiseRound(true);  // round 1: each right once
    EXPECT_EQ(notebook().find(640)->rightInRow, 1);
    EXPECT_TRUE(shows(stage, "틀린 문제 2개 · 익힌 문제 0개"));
    practiseRound(true);  // round 2, the same day: too soon to count
    EXPECT_EQ(notebook().learnedCount(), 0);
    practiseRound(true);  // round 3: two rounds after the first
    EXPECT_EQ(notebook().learnedCount(), 2);
    EXPECT_TRUE(shows(stage, "틀린 문제 2개 · 익힌 문제 2개"));

    stage.tap(kPracticeX, kPracticeY);  // nothing left to practise
    stage.step();
    EXPECT_EQ(practice(), nullptr);
    EXPECT_EQ(saveBytes(), record) << "no coins, no counters, nothing of the record changed";

    Notebook onDisk;
    std::ifstream in(stage.driver().dataDir() + "/" + kNotesFileName, std::ios::binary);
    const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    ASSERT_EQ(onDisk.decode(bytes.data(), bytes.size()), Notebook::Decoded::Read);
    EXPECT_EQ(onDisk.learnedCount(), 2);
    EXPECT_EQ(onDisk.practiceRounds(), 3);
}

TEST_F(NotebookSceneTest, AWrongAnswerInPracticeCountsAsAMissAndShowsTheExplanation) {
    missInGames({310});
    openNotebook();
    stage.tap(kPracticeX, kPracticeY);
    stage.step();
    CLayerPractice* p = practice();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->currentQuiz(), 310);
    EXPECT_EQ(explanationShown(), "") << "the explanation waits for the answer";
    stage.tap(p->rightSide() == 0 ? kRightX : kLeftX, kHalfY);
    stage.step();
    EXPECT_EQ(explanationShown(), QuizCard::explanationText(310))
        << "the bracketed answer stays on one line, as on the fail screen";
    stage.tap(p->rightSide() == 0 ? kLeftX : kRightX, kHalfY);  // too late to change the answer
    stage.step();
    EXPECT_EQ(notebook().find(310)->missCount, 2);
    EXPECT_EQ(notebook().find(310)->rightInRow, 0);
    stage.tap(kNextX, kNextY);
    stage.step();
    EXPECT_EQ(practice(), nullptr) << "one quiz, one answer: the round is over";
    EXPECT_TRUE(shows(stage, "1문제 중 0문제 정답 · 새로 익힌 문제 0개"));
}

TEST_F(NotebookSceneTest, KeysPlayAPracticeRoundAndLeaveIt) {
    missInGames({1, 2, 3});
    openNotebook();
    stage.key(eng::KeyCode::Enter);  // opens practice
    stage.step();
    CLayerPractice* p = practice();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->quizCount(), 3);
    stage.key(p->rightSide() == 0 ? eng::KeyCode::Left : eng::KeyCode::Right);
    stage.step();
    EXPECT_TRUE(p->answered());
    stage.key(eng::KeyCode::Enter);
    stage.step();
    EXPECT_EQ(p->quizNumber(), 1);
    stage.key(eng::KeyCode::Back);  // leaves the round half way
    stage.step();
    EXPECT_EQ(practice(), nullptr);
    EXPECT_NE(stage.find<CSceneNotebook>(), nullptr) << "back to the notebook, not further";
    EXPECT_EQ(notebook().find(3)->rightInRow, 1) << "what was answered is kept";
    EXPECT_EQ(notebook().find(2)->rightInRow, 0);

    stage.key(eng::KeyCode::Back);  // and the notebook's back key: the records
    stage.stepSeconds(1.0);
    EXPECT_NE(dynamic_cast<CSceneRecord*>(stage.activeLayer()), nullptr);
}

TEST_F(NotebookSceneTest, TheBackButtonLeadsToTheRecords) {
    openNotebook();
    stage.tap(kBackX, kBackY);
    stage.stepSeconds(1.0);
    EXPECT_NE(dynamic_cast<CSceneRecord*>(stage.activeLayer()), nullptr);
}

}  // namespace

namespace {

TEST(RecordsAndNotebook, TheRecordsShowTheBestStreakAndLeadToTheNotebookAndBack) {
    ScreenStage stage;
    stage.app()->winStreak = 1;
    stage.app()->bestWinStreak = 6;
    stage.app()->Save();
    stage.run(CSceneRecord::createScene());
    stage.step();
    EXPECT_TRUE(shows(stage, "최고 연승 6회"));
    stage.tap(452, 916);
    stage.stepSeconds(1.0);
    ASSERT_NE(dynamic_cast<CSceneNotebook*>(stage.activeLayer()), nullptr);
    stage.tap(kBackX, kBackY);
    stage.stepSeconds(1.0);
    EXPECT_NE(dynamic_cast<CSceneRecord*>(stage.activeLayer()), nullptr);
}

}  // namespace
