#include "launch/drivers/AutoPlayer.h"

#include "app/AppManager.h"
#include "app/GameNotes.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "layers/CLayerPopMenu.h"
#include "layers/CLayerPractice.h"
#include "layers/CLayerResultFail.h"
#include "layers/CLayerResultWin.h"
#include "layers/CZorvLayer.h"
#include "play/CSceneGame.h"
#include "quiz/CGameInfo.h"
#include "quiz/QuizTimeline.h"
#include "scenes/CSceneAD.h"
#include "scenes/CSceneIntro.h"
#include "scenes/CSceneMain.h"
#include "scenes/CSceneNotebook.h"
#include "scenes/CSceneRecord.h"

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

AutoPlayer::AutoPlayer(AutoPolicy policy, uint32_t seed, AutoScope scope)
    : m_policy(policy), m_scope(scope), m_random(seed) {}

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
    start();  // again next frame
    if (dynamic_cast<CSceneGame*>(CZorvLayer::activeLayer())) playQuiz();
    if (m_scope == AutoScope::WholeGame) playScreens();
}

void AutoPlayer::playQuiz() {
    const CGameInfo* info = CGameInfo::GetInstance();
    if (info->state != CGameInfo::STATE_QUIZ) {
        m_tappedThisQuiz = false;
        return;
    }
    if (m_tappedThisQuiz || info->quizTime > QuizTimeline::kAnswerTime - kTapAfter) return;
    m_tappedThisQuiz = true;
    tapSide(chooseSide(info->rightSide));
}

// The screen that takes input now is the topmost layer drawn, once no fade runs.
void AutoPlayer::playScreens() {
    if (m_framesToThink > 0) {
        --m_framesToThink;
        return;
    }
    if (!CZorvLayer::activeLayer()) return;  // a fade: input waits for its end
    CZorvLayer* top = nullptr;
    if (eng::Scene* scene = eng::Director::instance().runningScene()) {
        scene->forEachInDrawOrder([&top](eng::Node* node) {
            if (auto* layer = dynamic_cast<CZorvLayer*>(node)) top = layer;
        });
    }
    if (!top) return;
    if (top->state() != CZorvLayer::STATE_NORMAL) {
        waitOrGiveUp(top);
        return;
    }
    m_framesWaiting = 0;
    if (answerLayer(top)) {
        const double frame = eng::Director::instance().frameInterval();
        m_framesToThink = static_cast<int>(kThinkSeconds / frame);
    }
}

// A screen that waits far longer than any opening or host answer takes is waiting for a host
// that will not answer: a player then presses the back key, as the screens allow.
void AutoPlayer::waitOrGiveUp(const CZorvLayer* top) {
    if (dynamic_cast<const CSceneGame*>(top) || dynamic_cast<const CSceneAD*>(top)) return;
    const double frame = eng::Director::instance().frameInterval();
    if (++m_framesWaiting < static_cast<int>(kGiveUpSeconds / frame)) return;
    m_framesWaiting = 0;
    pressBack();
}

// What a player taps on each screen; false when there is nothing to do there.
bool AutoPlayer::answerLayer(CZorvLayer* layer) {
    if (auto* popup = dynamic_cast<CLayerPopMenu*>(layer)) {
        return tapButton(popup, popupAnswer(*popup));
    }
    if (dynamic_cast<CSceneIntro*>(layer)) return tapButton(layer, 0);
    if (dynamic_cast<CSceneMain*>(layer)) return answerMenu(layer);
    if (answerNotebookVisit(layer)) return true;
    if (dynamic_cast<CLayerResultWin*>(layer)) {
        // The video offer once, the review every few games, then back to the menu.
        if (m_doubledOn != layer && layer->buttonWorks(CLayerResultWin::ENTRY_DOUBLE)) {
            m_doubledOn = layer;
            return tapButton(layer, CLayerResultWin::ENTRY_DOUBLE);
        }
        if (readReview(layer, CLayerResultWin::ENTRY_REVIEW)) return true;
        return tapButton(layer, CLayerResultWin::ENTRY_MAIN);
    }
    if (dynamic_cast<CLayerResultFail*>(layer)) {
        // A revival by video while one is offered, the review every few games, then back to
        // the menu.
        if (m_revivedOn != layer && layer->buttonWorks(CLayerResultFail::ENTRY_VIDEO)) {
            m_revivedOn = layer;
            return tapButton(layer, CLayerResultFail::ENTRY_VIDEO);
        }
        if (readReview(layer, CLayerResultFail::ENTRY_REVIEW)) return true;
        return tapButton(layer, CLayerResultFail::ENTRY_MAIN);
    }
    if (dynamic_cast<CSceneGame*>(layer) || dynamic_cast<CSceneAD*>(layer)) return false;
    pressBack();  // the shop, character selection, records, options: back to the menu
    return true;
}

// Every few games the review of the game, once, where the result lets it open; the review
// itself is left by the back key.
bool AutoPlayer::readReview(CZorvLayer* result, int entry) {
    if (m_reviewedOn == result || m_gamesStarted % kGamesPerVisit != 1) return false;
    if (!result->buttonWorks(entry)) return false;
    m_reviewedOn = result;
    ++m_reviewsRead;
    return tapButton(result, entry);
}

// The start button, or every few games the records on the way to a practice round, while the
// notebook has something to practise.
bool AutoPlayer::answerMenu(CZorvLayer* menu) {
    const bool due = m_gamesStarted > 0 && m_gamesStarted % kGamesPerVisit == 0 &&
                     m_visitedAtGame != m_gamesStarted &&
                     !GameNotes::GetInstance()->notebook().practiceQuizzes(1).empty();
    if (due) {
        m_visitedAtGame = m_gamesStarted;
        m_visit = Visit::Going;
        return tapButton(menu, CSceneMain::ENTRY_RECORD);
    }
    m_visit = Visit::None;
    ++m_gamesStarted;
    return tapButton(menu, CSceneMain::ENTRY_START);
}

// The records, the notebook and practice on a visit: in through the notebook button and the
// practice button, every quiz answered by the policy, then back the way it came.
bool AutoPlayer::answerNotebookVisit(CZorvLayer* layer) {
    if (auto* practice = dynamic_cast<CLayerPractice*>(layer)) {
        if (practice->answered()) return tapButton(practice, CLayerPractice::ENTRY_NEXT);
        const int side = chooseSide(practice->rightSide());
        return tapButton(practice,
                         side == 0 ? CLayerPractice::ENTRY_LEFT : CLayerPractice::ENTRY_RIGHT);
    }
    if (dynamic_cast<CSceneRecord*>(layer) && m_visit == Visit::Going) {
        return tapButton(layer, CSceneRecord::ENTRY_NOTEBOOK);
    }
    if (dynamic_cast<CSceneNotebook*>(layer) && m_visit == Visit::Going &&
        layer->buttonWorks(CSceneNotebook::ENTRY_PRACTICE)) {
        m_visit = Visit::Practised;
        ++m_practiceRounds;
        return tapButton(layer, CSceneNotebook::ENTRY_PRACTICE);
    }
    return false;  // the way back: the back key
}

// The first button of a popup, or its close button when it has none. The quit question is
// answered "back to the menu", and a starting character is confirmed as it stands.
int AutoPlayer::popupAnswer(const CLayerPopMenu& popup) {
    if (popup.kind() == CLayerPopMenu::KIND_REVIEW_ASK) {
        return m_random() % 2 ? CLayerPopMenu::ENTRY_FIRST : CLayerPopMenu::ENTRY_SECOND;
    }
    float x = 0, y = 0;
    if (popup.buttons().centre(CLayerPopMenu::ENTRY_FIRST, x, y)) return CLayerPopMenu::ENTRY_FIRST;
    return CLayerPopMenu::ENTRY_CLOSE;
}

bool AutoPlayer::tapButton(const CZorvLayer* layer, int entry) {
    float x = 0, y = 0;
    if (!layer || !layer->buttons().centre(entry, x, y)) return false;
    tapAt(eng::Vec2(x, y));
    return true;
}

void AutoPlayer::pressBack() {
    eng::EventDispatcher& input = eng::Director::instance().eventDispatcher();
    input.keyPressed(eng::KeyCode::Back);
    input.keyReleased(eng::KeyCode::Back);
}

int AutoPlayer::chooseSide(int rightSide) {
    switch (m_policy) {
        case AutoPolicy::Right:
            return rightSide;
        case AutoPolicy::Wrong:
            return 1 - rightSide;
        case AutoPolicy::Random:
            break;
    }
    return static_cast<int>(m_random() % 2);
}

void AutoPlayer::tapSide(int side) {
    // The middle of the half, where a thumb would land.
    tapAt(eng::Vec2(side == 0 ? 134.0f : 406.0f, kTapY));
}

void AutoPlayer::tapAt(eng::Vec2 at) {
    eng::EventDispatcher& input = eng::Director::instance().eventDispatcher();
    input.touchBegan(kTouchId, at);
    input.touchEnded(kTouchId, at);
    ++m_taps;
}
