// Headless whole games on the quiz state.
#include "quiz/CHeadlessGame.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "quiz/QuizTimeline.h"
#include "quiz/Random.h"

namespace {

constexpr double kPlayerTapAt = 0.3;  // the player taps during the quiz's fade-in

struct Arrival {
    float delay;
    int number;
};

}  // namespace

void S_HEADLESS_SUMMARY::add(const S_HEADLESS_RESULT& result) {
    ++games;
    if (result.won) ++wins;
    if (!result.finished) ++unfinished;
    quizzes += result.quizzes;
    passed += result.passed;
    coins += result.coins;
    for (int a = 0; a < CHeadlessGame::kActionCount; ++a) actionCount[a] += result.actionCount[a];
}

CHeadlessGame::CHeadlessGame(CGameInfo& info, PlayerPolicy policy, uint32_t playerSeed)
    : info_(info), policy_(policy), playerRandom_(playerSeed) {}

void CHeadlessGame::reseedContestant(int number) {
    Random::setSeed(
        static_cast<uint64_t>(Random::clockSeconds() + slotOf_[number] + seedCount_[number]));
    ++seedCount_[number];
}

void CHeadlessGame::placeContestants() {
    for (int number = 0; number < CGameInfo::kContestants; ++number) {
        slotOf_[number] = info_.startSlots[number];
        seedCount_[number] = 0;
        info_.set_game_area(number, slotOf_[number]);
    }
}

S_HEADLESS_RESULT CHeadlessGame::play(int place) {
    // The main menu draws the crowd, then the game scene starts the game.
    info_.init_start_postion();
    info_.init();
    placeContestants();
    eng::Clock::advanceFake(QuizTimeline::kStartTexts);

    S_HEADLESS_RESULT result;
    for (;;) {
        if (result.quizzes == kQuizCap) {
            result.finished = false;
            break;
        }
        runQuiz();
        ++result.quizzes;
        info_.quiz_decide();
        eng::Clock::advanceFake(QuizTimeline::kDecideWait);
        info_.quiz_result_action(place);
        const int action = info_.get_result_action();
        if (action >= 0 && action < kActionCount) ++result.actionCount[action];
        eliminateWrongSide();
        eng::Clock::advanceFake(QuizTimeline::actionSeconds(action));
        const int outcome = info_.quiz_result();
        if (outcome != CGameInfo::RESULT_LOST) info_.addResultCoin();
        if (outcome != CGameInfo::RESULT_GOES_ON) {
            result.won = outcome == CGameInfo::RESULT_WON;
            break;
        }
        ++info_.passCount;
        info_.movingCount = 0;
        eng::Clock::advanceFake(QuizTimeline::kContinueWait);
    }
    info_.game_over();
    result.passed = info_.passCount;
    result.coins = info_.resultCoin;
    result.lastQuiz = info_.quizIndex;
    result.remainPlayers = info_.getRemainPlayer();
    return result;
}

void CHeadlessGame::runQuiz() {
    info_.reset_ox_count();
    info_.quiz_start();
    info_.make_default_quiz(nullptr, nullptr, nullptr);
    eng::Clock::advanceFake(kPlayerTapAt);
    movePlayer();
    eng::Clock::advanceFake(QuizTimeline::kFadeIn - kPlayerTapAt);
    moveComputerContestants();
    // The countdown runs out; the fade-in already counted against it.
    info_.calc_quizTime(QuizTimeline::kAnswerTime);
}

int CHeadlessGame::playerSide() {
    switch (policy_) {
        case PlayerPolicy::AlwaysRight:
            return info_.rightSide;
        case PlayerPolicy::AlwaysWrong:
            return 1 - info_.rightSide;
        case PlayerPolicy::Random:
            break;
    }
    return static_cast<int>(playerRandom_() % 2);
}

void CHeadlessGame::movePlayer() {
    if (info_.get_game_area(slotOf_[0]) != 0) return;
    slotOf_[0] = info_.set_ox_area(0, playerSide(), slotOf_[0]);
}

void CHeadlessGame::moveComputerContestants() {
    // Every contestant still standing draws its delay now and picks its side when it runs out,
    // in the order the delays give.
    Arrival arrivals[CGameInfo::kContestants];
    int count = 0;
    for (int number = 1; number < CGameInfo::kContestants; ++number) {
        if (info_.get_game_area(slotOf_[number]) != number) continue;
        reseedContestant(number);
        arrivals[count++] = Arrival{Random::rnd_float(0.5f, 2.5f), number};
    }
    std::stable_sort(arrivals, arrivals + count,
                     [](const Arrival& a, const Arrival& b) { return a.delay < b.delay; });
    double elapsed = 0.0;
    for (int i = 0; i < count; ++i) {
        eng::Clock::advanceFake(arrivals[i].delay - elapsed);
        elapsed = arrivals[i].delay;
        const int number = arrivals[i].number;
        reseedContestant(number);
        const int side = Random::next() % 2;
        slotOf_[number] = info_.set_ox_area(number, side, slotOf_[number]);
    }
    eng::Clock::advanceFake(QuizTimeline::kAnswerTime - QuizTimeline::kFadeIn - elapsed);
}

void CHeadlessGame::eliminateWrongSide() {
    const int wrongSide = 1 - info_.rightSide;
    for (int i = 0; i < CGameInfo::kSideSlots; ++i) {
        const int slot = CGameInfo::sideSlot(wrongSide, i);
        if (info_.get_game_area(slot) >= 0) info_.set_game_area(-1, slot);
    }
}
