#include "scenes/CSceneOption.h"

#include "app/AppManager.h"
#include "draw/CDraw.h"
#include "engine/action/Act.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "platform/PPlatformAddon.h"
#include "scenes/CSceneMain.h"

namespace {

constexpr const char* kAtlas = "set.png";
constexpr int kRows = 5;

// The switch and link rows: where they are touched (x 80..460 for all).
struct OptionRow {
    int bottom;
    int top;
};
constexpr OptionRow kRowAreas[kRows] = {{656, 748}, {556, 648}, {456, 548}, {356, 448}, {256, 348}};

}  // namespace

std::shared_ptr<eng::Scene> CSceneOption::createScene() {
    return makeScene<CSceneOption>();
}

bool CSceneOption::init() {
    if (!CZorvLayer::init()) return false;
    _init_var();
    m_menu.clear();
    makeListeners();
    m_state = STATE_INIT;
    _init_sprite_option();
    m_app->setBannerAD(true);
    return true;
}

void CSceneOption::_init_sprite_option() {
    m_app->make_main_bg(this);
    TexturePtr atlas = m_draw->GetTexture(CDraw::kMenuFolder, kAtlas);
    m_draw->createSpriteWithTexture(this, atlas, eng::Rect(0, 0, 204, 88), eng::Vec2(270, 844),
                                    ALIGN_CENTER);
    eng::Sprite* rows[kRows] = {};
    for (int i = 0; i < kRows; ++i) {
        rows[i] =
            m_draw->createSpriteWithTexture(this, atlas, eng::Rect(0, 84.0f + 84.0f * i, 380, 84),
                                            eng::Vec2(270, 702.0f - 100.0f * i), ALIGN_CENTER);
    }
    const float markX[2] = {400, 426};
    const float markY[2] = {702, 602};
    for (int tag : {TAG_MUSIC_OFF, TAG_SOUND_OFF}) {
        eng::Sprite* mark =
            m_draw->createSpriteWithTexture(this, atlas, eng::Rect(204, 0, 84, 84),
                                            eng::Vec2(markX[tag], markY[tag]), ALIGN_CENTER);
        if (mark) mark->setTag(tag);
        _update_option(tag, false);
    }
    m_draw->DrawText(this, m_app->appInfo.text[3], 270, 192, CDraw::kGameFont, 16,
                     eng::Color4B{0, 0, 0, 255}, ALIGN_CENTER);
    eng::Sprite* back = m_draw->createSpriteWithTexture(this, atlas, eng::Rect(0, 508, 184, 56),
                                                        eng::Vec2(270, 138), ALIGN_CENTER);
    m_draw->createSpriteWithTexture(this, m_draw->GetTexture(CDraw::kMenuFolder, "bgm_license.png"),
                                    eng::Rect(0, 0, 424, 48), eng::Vec2(270, 230), ALIGN_CENTER);
    for (int i = 0; i < kRows; ++i) {
        m_menu.add(rows[i], 80, 460, kRowAreas[i].bottom, kRowAreas[i].top);
    }
    m_menu.add(back, 170, 370, 108, 168);
    proc_normal();
}

bool CSceneOption::isOff(int tag) const {
    // 0 is off; any other byte is the first-run value, on.
    return (tag == TAG_MUSIC_OFF ? m_app->optMusic : m_app->optSound) == 0;
}

void CSceneOption::_update_option(int tag, bool animate) {
    eng::Node* mark = childByTag(tag);
    if (mark) mark->stopAllActions();
    const bool off = isOff(tag);
    if (!animate) {
        if (mark) mark->setVisible(off);
        return;
    }
    if (mark) {
        mark->setVisible(true);
        mark->setScale(off ? 0.0f : 1.0f);
        mark->runAction(eng::Act::scaleTo(kSwitchSeconds, off ? 1.0f : 0.0f));
    }
    m_app->Save();
}

void CSceneOption::toggleMusic() {
    if (!isOff(TAG_MUSIC_OFF)) {
        m_app->optMusic = 0;
        m_app->stopBGM();
    } else {
        m_app->optMusic = 1;
        m_app->playBGM(0);
    }
    _update_option(TAG_MUSIC_OFF, true);
}

void CSceneOption::toggleSound() {
    if (!isOff(TAG_SOUND_OFF)) {
        m_app->optSound = 0;
    } else {
        m_app->optSound = 1;
        m_app->PlayEff(kSampleSound, false);
    }
    _update_option(TAG_SOUND_OFF, true);
}

bool CSceneOption::onTouchBegan(const eng::Touch& touch, eng::Event&) {
    return pressButton(touch) >= 0;
}

void CSceneOption::onTouchEnded(const eng::Touch& touch, eng::Event&) {
    switch (releaseButton(touch)) {
        case ENTRY_MUSIC:
            toggleMusic();
            break;
        case ENTRY_SOUND:
            toggleSound();
            break;
        case ENTRY_SHARE:
            PPlatformAddon::CallAppShare();
            break;
        case ENTRY_STORE:
            PPlatformAddon::CallMarketBrowser();
            break;
        case ENTRY_PRIVACY:
            PPlatformAddon::CallPrivacy();
            break;
        case ENTRY_BACK:
            moveNextAfter(RESULT_MAIN_MENU);
            break;
        default:
            break;
    }
}

void CSceneOption::onKeyReleased(eng::KeyCode key, eng::Event& event) {
    if (takeBackKey(key, event)) leaveNow(RESULT_MAIN_MENU);
}

void CSceneOption::Move_Next() {
    stopAllActions();
    m_state = STATE_END;
    eng::Director::instance().replaceSceneWithFade(CSceneMain::createScene(), kTransitionSeconds);
}
