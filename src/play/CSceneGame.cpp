// The game scene: starting the game, the frame process, the result layers and the way back.
//
// [SECTION] Pause and the way out
// [SECTION] Input
#include "play/CSceneGame.h"

#include <cassert>

#include "app/AppManager.h"
#include "draw/CDraw.h"
#include "engine/core/Director.h"
#include "layers/CLayerPopMenu.h"
#include "layers/CLayerResultFail.h"
#include "layers/CLayerResultWin.h"
#include "layers/GameResult.h"
#include "platform/PPlatformAddon.h"
#include "play/CNodePlay.h"
#include "quiz/QuizTimeline.h"

namespace {

struct Exits {
    CSceneGame::SceneFactory mainMenu;
    CSceneGame::SceneFactory advertisement;
};

Exits& exits() {
    static Exits installed;
    return installed;
}

}  // namespace

std::shared_ptr<eng::Scene> CSceneGame::createScene() {
    return makeScene<CSceneGame>();
}

void CSceneGame::setExits(SceneFactory mainMenu, SceneFactory advertisement) {
    exits() = {std::move(mainMenu), std::move(advertisement)};
}

void CSceneGame::InitVar() {
    m_play = nullptr;
    m_menu.clear();
}

bool CSceneGame::init() {
    if (!CZorvLayer::init()) return false;
    InitVar();
    m_app->initGameStart();
    std::shared_ptr<CNodePlay> play = CNodePlay::create();
    if (!play) return false;
    m_play = static_cast<CNodePlay*>(addChild(play));
    m_play->init_button(m_menu);
    makeListeners();
    schedule([this](float dt) { Process(dt); }, 0, kProcessKey);
    m_app->setBannerAD(true);
    m_app->playBGM(1);
    GameStart();
    return true;
}

void CSceneGame::GameStart() {
    PPlatformAddon::LoadADFront();
    m_play->game_start();
    onProcNormal();
}

void CSceneGame::Process(float dt) {
    if (m_state != STATE_PLAYING) return;
    if (!m_play->proc_node(dt)) GameOver();
}

void CSceneGame::GameOver() {
    m_state = STATE_GAME_OVER;
    m_play->set_game_over();
    const float wait =
        m_app->lastGameWon ? QuizTimeline::kWonResultWait : QuizTimeline::kLostResultWait;
    CDraw::delay_and_callfunc(this, wait, [this] { onGameOver(); });
}

void CSceneGame::onGameOver() {
    m_app->stopBGM();
    m_play->set_game_result();
    m_state = STATE_RESULT_OPEN;
    openPopResult();
}

void CSceneGame::openPopResult() {
    m_state = STATE_RESULT_OPEN;
    // Opened the standard way, which also lets go of a finger still held on an answer half:
    // lifted after a revival, it must not move the player in the next quiz.
    if (m_app->lastGameWon) {
        openPopup<CLayerResultWin>(kPopupZOrder, kResultTag, STATE_RESULT_OPEN);
    } else {
        openPopup<CLayerResultFail>(kPopupZOrder, kResultTag, STATE_RESULT_OPEN);
    }
}

// [SECTION] Pause and the way out -----------------------------------------------------------------

void CSceneGame::PauseGame() {
    pause();
    m_play->set_game_pause();
    CLayerPopMenu::open(this, CLayerPopMenu::KIND_PAUSE, 0, 0, kPauseTag, STATE_PAUSED);
}

void CSceneGame::ResumeGame() {
    resume();
    m_play->set_game_resume();
    m_state = STATE_PLAYING;
}

void CSceneGame::onMoveNext(int next) {
    unschedule(kProcessKey);
    m_state = STATE_END;
    const SceneFactory& exit = next == RESULT_TO_MENU ? exits().mainMenu : exits().advertisement;
    assert(exit && "the launch code installs the game's exits");
    if (exit) eng::Director::instance().replaceScene(exit());
}

// Leaving a game before its end, from the pause popup: the game's music stops at once, as it
// did when the back key left straight away.
void CSceneGame::leaveGame(int next) {
    m_app->stopBGM();
    onMoveNext(next);
}

void CSceneGame::onSendIntValue(int32_t value) {
    if (CZorvLayer* result = popup(kResultTag)) result->onSendIntValue(value);
}

// The pause popup answers with the entry pressed: closed, first or second button.
static_assert(int{CLayerPopMenu::ENTRY_CLOSE} == RESULT_RESUME &&
                  int{CLayerPopMenu::ENTRY_FIRST} == RESULT_TO_MENU &&
                  int{CLayerPopMenu::ENTRY_SECOND} == RESULT_TO_MENU_WITH_AD,
              "the pause popup's entries are the game's results");

void CSceneGame::onClosePopupValue(int value) {
    switch (value) {
        case RESULT_RESUME:
            ResumeGame();
            break;
        case RESULT_TO_MENU:
        case RESULT_TO_MENU_WITH_AD:
            leaveGame(value);
            break;
        case RESULT_REVIVED:
            m_app->playBGM(1);
            m_play->set_game_revival();
            ResumeGame();
            break;
        default:
            break;
    }
}

// [SECTION] Input ---------------------------------------------------------------------------------

bool CSceneGame::isButtonEnabled(int index) const {
    return m_play && m_play->is_key_able(index);
}

bool CSceneGame::onTouchBegan(const eng::Touch& touch, eng::Event&) {
    return pressButton(touch) >= 0;
}

void CSceneGame::onTouchEnded(const eng::Touch& touch, eng::Event&) {
    const int index = releaseButton(touch);
    if (index == ENTRY_PAUSE) {
        PauseGame();
    } else if (index == ENTRY_LEFT || index == ENTRY_RIGHT) {
        m_play->touchend_answer(index);
    }
}

// The back key pauses the game and asks whether to leave it; from the popup the back key
// again goes on with the game.
void CSceneGame::onKeyReleased(eng::KeyCode key, eng::Event& event) {
    if (key != eng::KeyCode::Back || m_state != STATE_PLAYING) return;
    if (!m_play || !m_play->is_key_able(ENTRY_PAUSE)) return;
    m_app->PlayDefaultButton();
    event.stopPropagation();
    PauseGame();
}

// ← / → and A / D run to a side, as a tap on that half of the screen does.
int CSceneGame::keyButton(eng::KeyCode key) const {
    if (key == eng::KeyCode::Left || key == eng::letterKey('A')) return ENTRY_LEFT;
    if (key == eng::KeyCode::Right || key == eng::letterKey('D')) return ENTRY_RIGHT;
    return -1;
}

void CSceneGame::onKeyButton(int index) {
    if (index == ENTRY_LEFT || index == ENTRY_RIGHT) m_play->touchend_answer(index);
}
