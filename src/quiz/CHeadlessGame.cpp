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

void HeadlessSummary::add(const HeadlessResult& result) {
    ++games;
    if (result.won) ++wins;
    if (!result.finished) ++unfinished;
    quizzes += result.quizzes;
    passed += result.passed;
    coins += result.coins;
    for (int a = 0; a < CHeadlessGame::kActionCount; ++a) actionCount[a] += result.actionCount[a];
}

CHeadlessGame::CHeadlessGame(CGameInfo& info, PlayerPolicy policy, uint32_t playerSeed)
    : m_info(info), m_policy(policy), m_playerRandom(playerSeed) {}

void CHeadlessGame::reseedContestant(int number) {
    Random::setSeed(
        static_cast<uint64_t>(Random::clockSeconds() + m_slotOf[number] + m_seedCount[number]));
    ++m_seedCount[number];
}

void CHeadlessGame::placeContestants() {
    for (int number = 0; number < CGameInfo::kContestants; ++number) {
        m_slotOf[number] = m_info.startSlots[number];
        m_seedCount[number] = 0;
        m_info.set_game_area(number, m_slotOf[number]);
    }
}

HeadlessResult CHeadlessGame::play(int place) {
    // The main menu draws the crowd, then the game scene starts the game.
    m_info.init_start_postion();
    m_info.init();
    placeContestants();
    eng::Clock::advanceFake(QuizTimeline::kStartTexts);

    HeadlessResult result;
    for (;;) {
        if (result.quizzes == kQuizCap) {
            result.finished = false;
            break;
        }
        runQuiz();
        ++result.quizzes;
        m_info.quiz_decide();
        eng::Clock::advanceFake(QuizTimeline::kDecideWait);
        m_info.quiz_result_action(place);
        const int action = m_info.get_result_action();
        if (action >= 0 && action < kActionCount) ++result.actionCount[action];
        eliminateWrongSide();
        eng::Clock::advanceFake(QuizTimeline::actionSeconds(action));
        const int outcome = m_info.quiz_result();
        if (outcome != CGameInfo::RESULT_LOST) m_info.addResultCoin();
        if (outcome != CGameInfo::RESULT_GOES_ON) {
            result.won = outcome == CGameInfo::RESULT_WON;
            break;
        }
        ++m_info.passCount;
        m_info.movingCount = 0;
        eng::Clock::advanceFake(QuizTimeline::kContinueWait);
    }
    m_info.game_over();
    result.passed = m_info.passCount;
    result.coins = m_info.resultCoin;
    result.lastQuiz = m_info.quizIndex;
    result.remainPlayers = m_info.getRemainPlayer();
    return result;
}

void CHeadlessGame::runQuiz() {
    m_info.reset_ox_count();
    m_info.quiz_start();
    m_info.make_default_quiz(nullptr, nullptr, nullptr);
    eng::Clock::advanceFake(kPlayerTapAt);
    movePlayer();
    eng::Clock::advanceFake(QuizTimeline::kFadeIn - kPlayerTapAt);
    moveComputerContestants();
    // The countdown runs out; the fade-in already counted against it.
    m_info.calc_quizTime(QuizTimeline::kAnswerTime);
}

int CHeadlessGame::playerSide() {
    switch (m_policy) {
        case PlayerPolicy::AlwaysRight:
            return m_info.rightSide;
        case PlayerPolicy::AlwaysWrong:
            return 1 - m_info.rightSide;
        case PlayerPolicy::Random:
            break;
    }
    return static_cast<int>(m_playerRandom() % 2);
}

void CHeadlessGame::movePlayer() {
    if (m_info.get_game_area(m_slotOf[0]) != 0) return;
    m_slotOf[0] = m_info.set_ox_area(0, playerSide(), m_slotOf[0]);
}

void CHeadlessGame::moveComputerContestants() {
    // Every contestant still standing draws its delay now and picks its side when it runs out,
    // in the order the delays give.
    Arrival arrivals[CGameInfo::kContestants];
    int count = 0;
    for (int number = 1; number < CGameInfo::kContestants; ++number) {
        if (m_info.get_game_area(m_slotOf[number]) != number) continue;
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
        m_slotOf[number] = m_info.set_ox_area(number, side, m_slotOf[number]);
    }
    eng::Clock::advanceFake(QuizTimeline::kAnswerTime - QuizTimeline::kFadeIn - elapsed);
}

void CHeadlessGame::eliminateWrongSide() {
    const int wrongSide = 1 - m_info.rightSide;
    for (int i = 0; i < CGameInfo::kSideSlots; ++i) {
        const int slot = CGameInfo::sideSlot(wrongSide, i);
        if (m_info.get_game_area(slot) >= 0) m_info.set_game_area(-1, slot);
    }
}
