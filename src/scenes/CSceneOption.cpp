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
constexpr const char* kLicenceSheet = "bgm_license.png";
constexpr int kRows = 5;

// Pictures of "set.png": the rows are bands one under the other from kFirstRowRect down.
const eng::Rect kTitleRect(0, 0, 204, 88);
const eng::Rect kOffMarkRect(204, 0, 84, 84);
const eng::Rect kFirstRowRect(0, 84, 380, 84);
constexpr float kRowRectStep = 84;
const eng::Rect kBackRect(0, 508, 184, 56);
const eng::Rect kLicenceRect(0, 0, 424, 48);  // in "bgm_license.png"

// Screen positions.
const eng::Vec2 kTitlePosition(270, 844);
const eng::Vec2 kFirstRowPosition(270, 702);
constexpr float kRowStep = 100;                                  // downwards
const eng::Vec2 kOffMarkPosition[2] = {{400, 702}, {426, 602}};  // music, effect sound
const eng::Vec2 kHostTextPosition(270, 192);
constexpr float kHostTextSize = 16;
const eng::Color4B kHostTextColour{0, 0, 0, 255};
const eng::Vec2 kLicencePosition(270, 230);
const eng::Vec2 kBackPosition(270, 138);

// Touch areas: the switch and link rows (x 80..460 for all), then the back button.
constexpr int kRowLeft = 80, kRowRight = 460;
struct OptionRow {
    int bottom;
    int top;
};
constexpr OptionRow kRowAreas[kRows] = {{656, 748}, {556, 648}, {456, 548}, {356, 448}, {256, 348}};
constexpr int kBackLeft = 170, kBackRight = 370, kBackBottom = 108, kBackTop = 168;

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
    m_draw->createSpriteWithTexture(this, atlas, kTitleRect, kTitlePosition, ALIGN_CENTER);
    eng::Sprite* rows[kRows] = {};
    for (int i = 0; i < kRows; ++i) {
        eng::Rect band = kFirstRowRect;
        band.y += kRowRectStep * static_cast<float>(i);
        const eng::Vec2 at(kFirstRowPosition.x,
                           kFirstRowPosition.y - kRowStep * static_cast<float>(i));
        rows[i] = m_draw->createSpriteWithTexture(this, atlas, band, at, ALIGN_CENTER);
    }
    for (int tag : {TAG_MUSIC_OFF, TAG_SOUND_OFF}) {
        eng::Sprite* mark = m_draw->createSpriteWithTexture(this, atlas, kOffMarkRect,
                                                            kOffMarkPosition[tag], ALIGN_CENTER);
        if (mark) mark->setTag(tag);
        _update_option(tag, false);
    }
    m_draw->DrawText(this, m_app->appInfo.text[3], kHostTextPosition.x, kHostTextPosition.y,
                     CDraw::kGameFont, kHostTextSize, kHostTextColour, ALIGN_CENTER);
    eng::Sprite* back =
        m_draw->createSpriteWithTexture(this, atlas, kBackRect, kBackPosition, ALIGN_CENTER);
    m_draw->createSpriteWithTexture(this, m_draw->GetTexture(CDraw::kMenuFolder, kLicenceSheet),
                                    kLicenceRect, kLicencePosition, ALIGN_CENTER);
    for (int i = 0; i < kRows; ++i) {
        m_menu.add(rows[i], kRowLeft, kRowRight, kRowAreas[i].bottom, kRowAreas[i].top);
    }
    m_menu.add(back, kBackLeft, kBackRight, kBackBottom, kBackTop);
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
