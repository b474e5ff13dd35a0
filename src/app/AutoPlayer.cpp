/*
 * Plays quizzes without a player by sending touches through the engine's event dispatcher. Once
 * started, tick() runs each frame, watches the shared CGameInfo while a game layer is active, and
 * taps at most once per quiz on the side the policy picks. The scheduled callback holds a plain
 * pointer to this object, so the destructor unschedules it.
 */
#include "app/AutoPlayer.h"

#include "app/AppManager.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "layers/CZorvLayer.h"
#include "play/CSceneGame.h"
#include "quiz/CGameInfo.h"
#include "quiz/QuizTimeline.h"

bool AutoPlayer::parsePolicy(const std::string& text, AutoPolicy& out) {
    if (text == "right") {
        out = AutoPolicy::Right;
    } else if (text == "wrong") {
        out = AutoPolicy::Wrong;
    } else if (text == "random") {
        out = AutoPolicy::Random;
    } else {
        return false;
    }
    return true;
}

AutoPlayer::AutoPlayer(AutoPolicy policy, uint32_t seed) : m_policy(policy), m_random(seed) {}

AutoPlayer::~AutoPlayer() {
    stop();
}

std::shared_ptr<eng::Scene> AutoPlayer::openGame() {
    // What the main menu does before it starts a game.
    CGameInfo* info = CGameInfo::GetInstance();
    info->init_start_postion();
    info->userCharacter = AppManager::GetInstance()->currentChar();
    return CSceneGame::createScene();
}

void AutoPlayer::start() {
    eng::Director::instance().schedule([this] { tick(); }, 0, this);
}

void AutoPlayer::stop() {
    eng::Director::instance().unschedule(this);
}

void AutoPlayer::tick() {
    // Comes before the early returns, so the polling goes on outside a game too.
    start();  // again next frame
    if (!dynamic_cast<CSceneGame*>(CZorvLayer::activeLayer())) return;
    const CGameInfo* info = CGameInfo::GetInstance();
    if (info->state != CGameInfo::STATE_QUIZ) {
        // Leaving the quiz state rearms the tap for the next quiz.
        m_tappedThisQuiz = false;
        return;
    }
    // quizTime counts down; the tap waits until kTapAfter has passed since kAnswerTime.
    if (m_tappedThisQuiz || info->quizTime > QuizTimeline::kAnswerTime - kTapAfter) return;
    m_tappedThisQuiz = true;
    tapSide(chooseSide(info->rightSide));
}

int AutoPlayer::chooseSide(int rightSide) {
    switch (m_policy) {
        case AutoPolicy::Right:
            return rightSide;
        case AutoPolicy::Wrong:
            // Sides are 0 and 1, so this is the opposite one.
            return 1 - rightSide;
        case AutoPolicy::Random:
            break;
    }
    return static_cast<int>(m_random() % 2);
}

void AutoPlayer::tapSide(int side) {
    // The middle of the half, where a thumb would land.
    const eng::Vec2 at(side == 0 ? 134.0f : 406.0f, kTapY);
    eng::EventDispatcher& input = eng::Director::instance().eventDispatcher();
    // Both touches share one id and point, which makes a tap without movement.
    input.touchBegan(kTouchId, at);
    input.touchEnded(kTouchId, at);
    ++m_taps;
}
