// The main menu: its building, the start-up chain, the popups, the opening, input and leaving.
//
// [SECTION] Building
// [SECTION] Start checks
// [SECTION] Popups
// [SECTION] Opening
// [SECTION] Input
// [SECTION] Leaving
#include "scenes/CSceneMain.h"

#include <cstdio>

#include "app/AppManager.h"
#include "draw/CDraw.h"
#include "engine/action/Act.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "layers/CLayerPopMenu.h"
#include "layers/CLayerShop.h"
#include "platform/PPlatformAddon.h"
#include "play/CNodeBgAni.h"
#include "play/CSceneGame.h"
#include "play/CSpriteChar.h"
#include "quiz/CGameInfo.h"
#include "quiz/ContentTables.h"
#include "quiz/Random.h"
#include "scenes/CSceneOption.h"
#include "scenes/CSceneRecord.h"
#include "scenes/CSceneSkin.h"
#include "util/ZorvUtil.h"

namespace {

constexpr const char* kMenuAtlas = "main.png";
constexpr int kGrantedMessage = 31;  // "'%s' 캐릭터를 획득했습니다"

// Atlas rectangles of "main.png" (x, y, width, height).
constexpr float kLogoRect[4] = {0, 0, 400, 248};
constexpr float kLogoBlinkRect[4] = {400, 0, 72, 72};
constexpr float kRankingRect[4] = {0, 380, 136, 64};
constexpr float kSkinRect[4] = {136, 380, 156, 64};
constexpr float kRecordRect[4] = {292, 380, 136, 64};
constexpr float kBadgeRect[4] = {428, 380, 44, 44};
constexpr float kOptionRect[4] = {294, 248, 64, 64};
constexpr float kStartRect[4] = {0, 248, 294, 132};

// The popups of the main menu's own numbering that are popup menus: which kind they show and
// which waiting state they put the menu in.
struct MenuPopup {
    int type;
    CLayerPopMenu::Kind kind;
    int state;
};
constexpr MenuPopup kMenuPopups[] = {
    {CSceneMain::POPUP_WELCOME, CLayerPopMenu::KIND_WELCOME, CSceneMain::STATE_CHECK_POPUP},
    {CSceneMain::POPUP_START_CHARACTER, CLayerPopMenu::KIND_START_CHAR,
     CSceneMain::STATE_START_CHARACTER},
    {CSceneMain::POPUP_CHARACTER_NOTICE, CLayerPopMenu::KIND_NEW_CHARS,
     CSceneMain::STATE_CHECK_POPUP},
    {CSceneMain::POPUP_NEW_PLACE, CLayerPopMenu::KIND_LEVEL_PLACE, CSceneMain::STATE_CHECK_POPUP},
    {CSceneMain::POPUP_LEVEL_UP, CLayerPopMenu::KIND_LEVEL_CHARS, CSceneMain::STATE_CHECK_POPUP},
    {CSceneMain::POPUP_REVIEW, CLayerPopMenu::KIND_REVIEW_ASK, CSceneMain::STATE_REVIEW},
    {CSceneMain::POPUP_SHARE_OFFER, CLayerPopMenu::KIND_EVENT_SHARE, CSceneMain::STATE_SHARE_OFFER},
    {CSceneMain::POPUP_SHARE_REWARD, CLayerPopMenu::KIND_EVENT_REWARD,
     CSceneMain::STATE_SHARE_REWARD},
    {CSceneMain::POPUP_REVIEW_YES, CLayerPopMenu::KIND_REVIEW_STORE,
     CSceneMain::STATE_REVIEW_FOLLOW_UP},
    {CSceneMain::POPUP_REVIEW_NO, CLayerPopMenu::KIND_REVIEW_THANKS,
     CSceneMain::STATE_REVIEW_FOLLOW_UP},
    {CSceneMain::POPUP_QUIT, CLayerPopMenu::KIND_QUIT, CSceneMain::STATE_QUIT},
};

const MenuPopup* findMenuPopup(int type) {
    for (const MenuPopup& p : kMenuPopups) {
        if (p.type == type) return &p;
    }
    return nullptr;
}

eng::Rect rectOf(const float r[4]) {
    return eng::Rect(r[0], r[1], r[2], r[3]);
}

}  // namespace

std::shared_ptr<eng::Scene> CSceneMain::createScene() {
    return makeScene<CSceneMain>();
}

// [SECTION] Building ------------------------------------------------------------------------------

bool CSceneMain::init() {
    if (!CZorvLayer::init()) return false;
    InitVar();
    m_app->make_main_bg(this);
    InitSpriteChar();
    if (auto bgAni = CNodeBgAni::create()) addChild(bgAni, 0, TAG_BG_ANI);
    InitSpriteMain();
    makeListeners();
    m_app->setBannerAD(true);
    PPlatformAddon::LoadVideoAD(1);
    PPlatformAddon::LoadADFront();
    m_app->playBGM(0);
    proc_start_check();
    return true;
}

void CSceneMain::InitVar() {
    const int level = m_app->newLevel;
    m_newCharLevel = level;
    m_newPlaceLevel = level;
    m_reviewLevel = level;
    m_eventChar = -1;
    if (m_app->isLvUp_Char(level)) {
        m_app->newBadge[1] = true;
        if (m_app->bookNewLevel == 0) m_app->bookNewLevel = level;
        if (m_app->skinNewLevel == 0) m_app->skinNewLevel = level;
    }
    m_app->newLevel = 0;  // announced once
    m_menu.clear();
    m_state = STATE_INIT;
}

void CSceneMain::InitSpriteChar() {
    eng::Node* container = crowd();
    if (!container) container = m_draw->makeDefaultSprite(this, 0, 0, true, TAG_CROWD, 0);
    container->removeAllChildren();
    CGameInfo* game = CGameInfo::GetInstance();
    game->init_start_postion();
    // A save taken byte for byte can name any character: the crowd shows a real one.
    const int own = m_app->currentChar();
    game->userCharacter = own;
    for (int i = 0; i < CGameInfo::kContestants; ++i) {
        const int number = game->charDraw[i];
        const int character = number == 0 ? own : m_app->get_dummy_character(number);
        auto contestant = CSpriteChar::create();
        if (!contestant) continue;
        contestant->init_char(number, character, game->startSlots[i]);
        if (number != 0) {
            contestant->setVisible(false);
            contestant->setOpacity(0);
        }
        container->addChild(contestant);
    }
}

eng::Node* CSceneMain::makeMenuSprite(int tag, float x, float y, const float rect[4]) {
    eng::Sprite* sprite =
        m_draw->createSpriteWithTexture(this, m_draw->GetTexture(CDraw::kMenuFolder, kMenuAtlas),
                                        rectOf(rect), eng::Vec2(x, y), ALIGN_CENTER);
    if (!sprite) return nullptr;
    sprite->setTag(tag);
    return sprite;
}

void CSceneMain::addBadge(eng::Node* button, float x, bool shown) {
    if (!button) return;
    eng::Sprite* badge =
        m_draw->createSpriteWithTexture(button, m_draw->GetTexture(CDraw::kMenuFolder, kMenuAtlas),
                                        rectOf(kBadgeRect), eng::Vec2(x, 48), ALIGN_CENTER, shown);
    if (badge) badge->setTag(TAG_BADGE);
}

void CSceneMain::hideBadge(int buttonTag) {
    if (eng::Node* button = childByTag(buttonTag)) {
        if (eng::Node* badge = button->childByTag(TAG_BADGE)) badge->setVisible(false);
    }
}

// Hidden and transparent until the opening animation fades it in.
static void hideForOpening(eng::Node* node) {
    if (!node) return;
    node->setVisible(false);
    node->setOpacity(0);
    node->setCascadeOpacity(true);
}

void CSceneMain::makeBoxes() {
    eng::Node* level = m_app->makeLevelBox(this, m_app->userLevel, 88, 926);
    if (level) level->setTag(TAG_LEVEL_BOX);
    hideForOpening(level);
    // The wide box: it spans the plus button's touch area (348..532), and with it the plus
    // mark ends inside the screen instead of past its right edge.
    m_coinBox = m_app->makeCoinBox(this, m_app->coinCount, 440, 926, true);
    eng::Node* plus = nullptr;
    if (m_coinBox) {
        m_coinBox->setTag(TAG_COIN_BOX);
        plus = m_app->_addCoinPlus(m_coinBox, true);
    }
    hideForOpening(m_coinBox);
    m_menu.add(plus, 348, 532, 896, 956);
}

void CSceneMain::makeButtons() {
    eng::Node* ranking = makeMenuSprite(TAG_RANKING, 100, 144, kRankingRect);
    eng::Node* skin = makeMenuSprite(TAG_SKIN, 270, 144, kSkinRect);
    eng::Node* record = makeMenuSprite(TAG_RECORD, 440, 144, kRecordRect);
    addBadge(ranking, 134, m_app->newBadge[0]);
    addBadge(skin, 154, m_app->newBadge[1]);
    addBadge(record, 134, m_app->newBadge[2]);
    eng::Node* option = makeMenuSprite(TAG_OPTION, 500, 866, kOptionRect);
    for (eng::Node* n : {ranking, skin, record, option}) hideForOpening(n);
    eng::Node* start = makeMenuSprite(TAG_START, 270, 342, kStartRect);
    if (start) {
        start->setVisible(false);
        start->setScale(0);
    }
    m_menu.add(ranking, 20, 180, 112, 176);
    m_menu.add(skin, 190, 350, 112, 176);
    m_menu.add(record, 360, 520, 112, 176);
    m_menu.add(option, 460, 540, 826, 906);
    m_menu.add(start, 0, 540, 150, 960);
}

void CSceneMain::InitSpriteMain() {
    makeBoxes();
    if (eng::Node* logo = makeMenuSprite(TAG_LOGO, 270, 760, kLogoRect)) {
        logo->setScale(0);
        logo->runAction(eng::Act::elasticOut(eng::Act::scaleTo(0.8f, 1.0f), 1.0f));
        eng::Sprite* blink = m_draw->createSpriteWithTexture(
            logo, m_draw->GetTexture(CDraw::kMenuFolder, kMenuAtlas), rectOf(kLogoBlinkRect),
            eng::Vec2(198, 194), ALIGN_CENTER);
        if (blink) {
            blink->runAction(eng::Act::forever(
                eng::Act::sequence({eng::Act::fadeOut(1.0f), eng::Act::fadeIn(1.0f)})));
        }
    }
    makeButtons();
}

// [SECTION] Start checks --------------------------------------------------------------------------

int CSceneMain::_get_start_check(int from) {
    if (from > 5) return -1;
    for (int check = from + 1; check <= 6; ++check) {
        switch (check) {
            case 1:
                if (!m_app->welcomeShown) return POPUP_WELCOME;
                break;
            case 2:
                if (!m_app->startCharChosen) return POPUP_START_CHARACTER;
                break;
            case 3:
                if (m_app->charNoticeLevel <= 34) return POPUP_CHARACTER_NOTICE;
                break;
            case 4:
                if (m_app->get_lvup_bg_index(m_newPlaceLevel) >= 0) return POPUP_NEW_PLACE;
                break;
            case 5:
                if (m_app->isLvUp_Char(m_newCharLevel)) return POPUP_LEVEL_UP;
                break;
            default:
                if (m_app->isReview(m_reviewLevel)) return POPUP_REVIEW;
                m_eventChar = m_app->getShareChar(m_reviewLevel);
                if (m_eventChar >= 0) return POPUP_SHARE_OFFER;
                m_eventChar = -1;
                break;
        }
    }
    return -1;
}

void CSceneMain::proc_start_check() {
    const int popup = _get_start_check(0);
    if (popup >= 0) {
        openPopUp(popup, 0);
        return;
    }
    if (!m_app->noticeCalled) {
        m_app->noticeCalled = true;
        PPlatformAddon::CallNotice();
        if (PPlatformAddon::GetCrossID() >= 0) PPlatformAddon::CallCrossPop();
    }
    CDraw::delay_and_callfunc(this, kStartAniDelay, [this] { start_ani(); });
}

// [SECTION] Popups --------------------------------------------------------------------------------

void CSceneMain::openPopUp(int type, int arg) {
    if (type == POPUP_SHOP) {
        CLayerShop::open(this, true, TAG_SHOP, STATE_SHOP);
        return;
    }
    const MenuPopup* popup = findMenuPopup(type);
    if (!popup) return;
    int param = m_app->popupParam;  // kinds that read no parameter keep the last one
    switch (type) {
        case POPUP_WELCOME:
            m_app->welcomeShown = 1;
            m_app->Save();
            param = arg;
            break;
        case POPUP_START_CHARACTER:
            param = 0;
            break;
        case POPUP_CHARACTER_NOTICE:
            m_app->charNoticeLevel = kCharacterNoticeVersion;
            m_app->Save();
            param = kCharacterNoticeVersion;
            break;
        case POPUP_NEW_PLACE:
            param = m_newPlaceLevel;
            m_newPlaceLevel = 0;
            break;
        case POPUP_LEVEL_UP:
            param = m_newCharLevel;
            m_newCharLevel = 0;
            break;
        case POPUP_REVIEW:
            m_reviewLevel = 0;
            break;
        case POPUP_SHARE_OFFER:
            m_reviewLevel = 0;
            param = m_eventChar;
            break;
        case POPUP_SHARE_REWARD:
            param = m_eventChar;
            break;
        default:
            break;
    }
    CLayerPopMenu::open(this, popup->kind, param, kPopupZOrder, TAG_POPUP, popup->state);
}

void CSceneMain::showShareReward() {
    if (m_eventChar >= 0 && m_eventChar < kCharCount) {
        char text[128];
        std::snprintf(text, sizeof text, MSG_TEXT[kGrantedMessage], CHAR_DATA[m_eventChar].name);
        m_app->showImgToast(this, text, 490, 1.5f, 0.5f);
    }
    m_eventChar = -1;
    start_ani();
}

void CSceneMain::rebuildMenu() {
    m_state = STATE_END;
    stopAllActions();
    eng::Director::instance().replaceSceneWithFade(createScene(), kTransitionSeconds);
}

void CSceneMain::onClosePopupValue(int value) {
    m_app->setBannerAD(true);
    switch (m_state) {
        case STATE_CHECK_POPUP:
            proc_start_check();
            break;
        case STATE_REVIEW:
            if (value == CLayerPopMenu::ENTRY_CLOSE) {
                start_ani();
            } else {
                openPopUp(value == CLayerPopMenu::ENTRY_FIRST ? POPUP_REVIEW_YES : POPUP_REVIEW_NO);
            }
            break;
        case STATE_REVIEW_FOLLOW_UP:
            start_ani();
            break;
        case STATE_SHARE_OFFER:
            if (value == CLayerPopMenu::ENTRY_CLOSE) {
                m_eventChar = -1;
                start_ani();
            } else {
                openPopUp(POPUP_SHARE_REWARD);
            }
            break;
        case STATE_SHARE_REWARD:
            showShareReward();
            break;
        case STATE_START_CHARACTER:
            rebuildMenu();
            break;
        case STATE_QUIT:
            if (value == CLayerPopMenu::RESULT_QUIT_APP) {
                m_state = STATE_END;
                eng::Director::instance().end();
            } else {
                m_state = STATE_NORMAL;
            }
            break;
        case STATE_SHOP:
            m_app->updateCoinBox(m_coinBox, -1);
            m_state = STATE_NORMAL;
            break;
        default:
            m_state = STATE_NORMAL;
            break;
    }
}

void CSceneMain::onSendIntValue(int32_t value) {
    // Only the shop waits for the host here. An answer in any other state is ignored: letting it
    // set the menu normal would cut the start-up chain short under an open popup.
    if (m_state != STATE_SHOP) return;
    if (CZorvLayer* shop = popup(TAG_SHOP)) shop->onSendIntValue(value);
}

// [SECTION] Opening -------------------------------------------------------------------------------

void CSceneMain::start_ani() {
    for (int tag : {TAG_LEVEL_BOX, TAG_COIN_BOX, TAG_RANKING, TAG_SKIN, TAG_RECORD, TAG_OPTION}) {
        if (eng::Node* node = childByTag(tag)) {
            node->runAction(eng::Act::spawn({eng::Act::show(), eng::Act::fadeIn(1.0f)}));
        }
    }
    if (eng::Node* start = childByTag(TAG_START)) {
        start->runAction(eng::Act::sequence(
            {eng::Act::spawn(
                 {eng::Act::show(), eng::Act::elasticOut(eng::Act::scaleTo(0.8f, 1.0f), 1.0f)}),
             eng::Act::call([this] { onDoneStart(); })}));
    }
    if (eng::Node* container = crowd()) {
        const int64_t now = Random::clockSeconds();
        for (int n = 1; n < CGameInfo::kContestants; ++n) {
            Random::setSeed(static_cast<uint64_t>(now) + static_cast<uint64_t>(n));
            const float d = Random::rnd_float(0.5f, 4.0f);
            if (eng::Node* contestant = container->childByTag(n)) {
                contestant->runAction(eng::Act::sequence(
                    {eng::Act::delay(d + 0.5f), eng::Act::show(), eng::Act::fadeIn(0.2f)}));
            }
        }
    }
    if (auto* bgAni = dynamic_cast<CNodeBgAni*>(childByTag(TAG_BG_ANI))) bgAni->start_bg_ani();
    m_app->PlayEff(kNoiseSound, false);
    onProcNormal();
}

void CSceneMain::onDoneStart() {
    if (eng::Node* start = childByTag(TAG_START)) {
        start->runAction(eng::Act::forever(
            eng::Act::sequence({eng::Act::scaleTo(0.5f, 1.2f), eng::Act::scaleTo(0.5f, 1.0f)})));
    }
}

void CSceneMain::onProcNormal() {
    m_state = STATE_NORMAL;
}

// [SECTION] Input ---------------------------------------------------------------------------------

bool CSceneMain::onTouchBegan(const eng::Touch& touch, eng::Event&) {
    return pressButton(touch) >= 0;
}

void CSceneMain::pressRanking() {
    m_app->newBadge[0] = false;
    hideBadge(TAG_RANKING);
    PPlatformAddon::CallLeaderBoard(kLeaderBoard);
}

void CSceneMain::onTouchEnded(const eng::Touch& touch, eng::Event&) {
    onButton(releaseButton(touch));
}

void CSceneMain::onButton(int index) {
    switch (index) {
        case ENTRY_SHOP:
            openPopUp(POPUP_SHOP);
            break;
        case ENTRY_RANKING:
            pressRanking();
            break;
        case ENTRY_SKIN:
            moveNextAfter(RESULT_SKIN);
            break;
        case ENTRY_RECORD:
            moveNextAfter(RESULT_RECORD);
            break;
        case ENTRY_OPTION:
            moveNextAfter(RESULT_OPTION);
            break;
        case ENTRY_START:
            moveNextAfter(RESULT_GAME);
            break;
        default:
            break;
    }
}

// Enter and Space start a game, as a tap on the open screen does.
int CSceneMain::keyButton(eng::KeyCode key) const {
    return isConfirmKey(key) ? ENTRY_START : -1;
}

void CSceneMain::onKeyReleased(eng::KeyCode key, eng::Event& event) {
    if (takeBackKey(key, event)) openPopUp(POPUP_QUIT);
}

// [SECTION] Leaving -------------------------------------------------------------------------------

void CSceneMain::Move_Next() {
    m_state = STATE_END;
    stopAllActions();
    ZorvUtil::StopEffAll();
    std::shared_ptr<eng::Scene> next;
    switch (m_result) {
        case RESULT_SKIN:
            m_app->newBadge[1] = false;
            next = CSceneSkin::createScene();
            break;
        case RESULT_RECORD:
            m_app->newBadge[2] = false;
            next = CSceneRecord::createScene();
            break;
        case RESULT_OPTION:
            next = CSceneOption::createScene();
            break;
        case RESULT_GAME:
            m_app->stopBGM();
            next = CSceneGame::createScene();
            break;
        default:
            return;
    }
    eng::Director::instance().replaceSceneWithFade(std::move(next), kTransitionSeconds);
}
