#include "scenes/CSceneIntro.h"

#include "app/AppManager.h"
#include "draw/CDraw.h"
#include "engine/action/Act.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "platform/PPlatformAddon.h"
#include "scenes/CSceneMain.h"

namespace {

constexpr const char* kTitlePicture = "intro.jpg";
const eng::Color4F kWhite{1, 1, 1, 1};
// The title picture fills the screen.
const eng::Rect kTitleRect(0, 0, CDraw::kDesignWidth, CDraw::kDesignHeight);
const eng::Vec2 kTitlePosition(CDraw::kDesignWidth / 2, CDraw::kDesignHeight / 2);
// A tap anywhere above the bottom strip leads on.
constexpr int kTapLeft = 0, kTapRight = 540, kTapBottom = 150, kTapTop = 960;

}  // namespace

std::shared_ptr<eng::Scene> CSceneIntro::createScene() {
    return makeScene<CSceneIntro>();
}

bool CSceneIntro::init() {
    if (!CZorvLayer::init()) return false;
    Init_Var();
    makeListeners(false);
    Init_sprite_intro();
    PPlatformAddon::LoadVideoAD(1);
    return true;
}

void CSceneIntro::Init_Var() {
    m_menu.clear();
    m_state = STATE_INIT;
}

void CSceneIntro::Init_sprite_intro() {
    m_draw->makeScreenBlind(this, kWhite);
    eng::Sprite* title = nullptr;
    if (TexturePtr intro = m_draw->GetTexture(CDraw::kMenuFolder, kTitlePicture)) {
        title =
            m_draw->createSpriteWithTexture(this, intro, kTitleRect, kTitlePosition, ALIGN_CENTER);
    }
    if (title) {
        title->setCascadeOpacity(true);
        title->setOpacity(0);
        title->runAction(eng::Act::fadeIn(kFadeInSeconds));
    }
    m_app->PlayEff(kIntroSound, false);
    m_menu.add(nullptr, kTapLeft, kTapRight, kTapBottom, kTapTop);
    proc_normal();
}

void CSceneIntro::proc_normal() {
    m_state = STATE_NORMAL;
    m_result = RESULT_MAIN_MENU;
    CDraw::delay_and_callfunc(this, kAutoLeaveSeconds, [this] { Move_Next(); });
}

bool CSceneIntro::onTouchBegan(const eng::Touch& touch, eng::Event&) {
    return pressButton(touch) >= 0;
}

void CSceneIntro::onTouchEnded(const eng::Touch& touch, eng::Event&) {
    if (releaseButton(touch) >= 0) Move_Next();
}

void CSceneIntro::Move_Next() {
    const int result = m_result;
    stopAllActions();  // the pending automatic leave
    m_state = STATE_END;
    m_result = -1;  // so the scene is left once, whichever of tap and timer comes first
    if (result != RESULT_MAIN_MENU) return;
    eng::Director::instance().replaceSceneWithFade(CSceneMain::createScene(), kTransitionSeconds);
}
