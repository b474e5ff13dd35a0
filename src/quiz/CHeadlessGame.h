// Plays complete games on the quiz state alone, without drawing: the start positions, the quiz
// order, every computer contestant picking a side at even odds after its delay, the player by a
// policy, the elimination of the wrong side, the outcome and the coins. It follows the play
// flow's timeline on the engine clock (a fake clock makes a run reproducible). For tests, tuning,
// benchmarks and bug reports; the game itself never uses it.
#pragma once

#include <cstdint>
#include <random>

#include "quiz/CGameInfo.h"
#include "quiz/QuizTimeline.h"

enum class PlayerPolicy { AlwaysRight, AlwaysWrong, Random };

// Elimination actions are numbered 0..14.
constexpr int kEliminationActions = QuizTimeline::kActions;

struct HeadlessResult {
    bool won = false;
    bool finished = true;  // false only if the quiz cap was hit before an outcome
    int32_t quizzes = 0;   // quizzes asked, the last one included
    int32_t passed = 0;    // passCount at the end
    int32_t coins = 0;     // resultCoin at the end
    int32_t lastQuiz = 0;  // quizIndex of the last quiz
    int32_t remainPlayers = 0;
    int32_t actionCount[kEliminationActions] = {};  // how often each elimination action was staged
};

struct HeadlessSummary {
    int64_t games = 0;
    int64_t wins = 0;
    int64_t unfinished = 0;
    int64_t quizzes = 0;
    int64_t passed = 0;
    int64_t coins = 0;
    int64_t actionCount[kEliminationActions] = {};
    void add(const HeadlessResult& result);
    double meanQuizzes() const { return games ? static_cast<double>(quizzes) / games : 0.0; }
    double meanCoins() const { return games ? static_cast<double>(coins) / games : 0.0; }
};

class CHeadlessGame {
public:
    static constexpr int kActionCount = kEliminationActions;
    // A game that has not ended after this many quizzes is stopped and reported unfinished.
    static constexpr int kQuizCap = 1000;

    // playerSeed drives only the Random policy, so it never disturbs the game's own generator.
    CHeadlessGame(CGameInfo& info, PlayerPolicy policy, uint32_t playerSeed);

    // One complete game in the given place (0..4), from the start positions to the outcome.
    HeadlessResult play(int place);

private:
    void placeContestants();
    void runQuiz();
    void movePlayer();
    void moveComputerContestants();
    void eliminateWrongSide();
    int playerSide();
    // Reseeds the way a contestant does: the clock, its slot and its own counter.
    void reseedContestant(int number);

    CGameInfo& m_info;
    PlayerPolicy m_policy;
    std::minstd_rand m_playerRandom;
    int32_t m_slotOf[CGameInfo::kContestants] = {};
    int32_t m_seedCount[CGameInfo::kContestants] = {};
};
