#include "scenes/CSceneAD.h"

#include "draw/CDraw.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "platform/PPlatformAddon.h"
#include "scenes/CSceneMain.h"

std::shared_ptr<eng::Scene> CSceneAD::createScene() {
    return makeScene<CSceneAD>();
}

bool CSceneAD::init() {
    if (!CZorvLayer::init()) return false;
    Init_Var();
    m_draw->makeScreenBlind(this, eng::Color4F{0, 0, 0, 1});
    m_state = STATE_INIT;
    return true;
}

void CSceneAD::onEnterTransitionDidFinish() {
    CZorvLayer::onEnterTransitionDidFinish();
    // The art of the scene just left is no longer drawn: let it go before the host's ad.
    eng::TextureCache::instance().removeUnused();
    PPlatformAddon::ShowADFront();
}

void CSceneAD::onSendIntValue(int32_t) {
    if (m_state == STATE_END) return;  // one main menu, however many answers come
    CDraw::delay_and_callfunc(this, kLeaveDelay, [this] { Move_Next(); });
}

void CSceneAD::Move_Next() {
    if (m_state == STATE_END) return;
    m_state = STATE_END;
    stopAllActions();
    eng::Director::instance().replaceScene(CSceneMain::createScene());
}
