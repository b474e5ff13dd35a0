// The rhythm of one game, in seconds: the play screen times its action sequences by these
// waits and the headless game advances its clock by them, so a game on screen and a simulated
// game cannot drift apart. Each elimination's length is the time from its start to the frame
// in which the play screen hears that it is over.
#pragma once

#include "quiz/CGameInfo.h"

struct QuizTimeline {
    static constexpr float kReadyToGo = 1.4f;   // the ready text, then the go text
    static constexpr float kStartTexts = 2.8f;  // game start to the first quiz
    static constexpr float kFadeIn = 0.5f;      // the quiz fades in; counts against the answer time
    static constexpr float kAnswerTime = CGameInfo::kQuizSeconds;
    static constexpr float kTimerStep = 1.7f;     // one countdown digit
    static constexpr float kDecideWait = 2.0f;    // time up to the elimination
    static constexpr float kQuizFadeOut = 0.3f;   // the quiz leaves as the elimination starts
    static constexpr float kContinueWait = 1.0f;  // outcome to the next quiz
    static constexpr float kRevivalWait = 1.2f;   // revival to the game going on (quizContinue)
    static constexpr float kWonResultWait = 1.0f;
    static constexpr float kLostResultWait = 0.5f;

    static constexpr int kActions = 15;
    // Elimination lengths by action number (a rise ends when the effect reaches the top).
    static constexpr float kActionSeconds[kActions] = {
        1.0f,  // 0 wave
        2.5f,  // 1 drop: the hole opens, then swallows for 2 s
        2.0f,  // 2 rock
        2.5f,  // 3 octopus
        1.0f,  // 4 lava
        2.5f,  // 5 shark
        1.0f,  // 6 sphinx
        2.0f,  // 7 storm
        2.5f,  // 8 plane
        2.2f,  // 9 god: enters, strikes, leaves
        3.5f,  // 10 UFO: arrives, beams, waits, leaves
        1.0f,  // 11 thunder
        2.0f,  // 12 fire
        1.3f,  // 13 press: closes, holds, opens
        2.2f,  // 14 electric device: drops, strikes, rises
    };
    // An action number outside the table stages the wave.
    static constexpr float actionSeconds(int action) {
        return action >= 0 && action < kActions ? kActionSeconds[action] : kActionSeconds[0];
    }
};
