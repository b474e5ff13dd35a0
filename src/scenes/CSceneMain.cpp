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
#include "draw/SelectMenu.h"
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

// Pictures of "main.png".
const eng::Rect kLogoRect(0, 0, 400, 248);
const eng::Rect kLogoBlinkRect(400, 0, 72, 72);
const eng::Rect kRankingRect(0, 380, 136, 64);
const eng::Rect kSkinRect(136, 380, 156, 64);
const eng::Rect kRecordRect(292, 380, 136, 64);
const eng::Rect kBadgeRect(428, 380, 44, 44);
const eng::Rect kOptionRect(294, 248, 64, 64);
const eng::Rect kStartRect(0, 248, 294, 132);

// Screen positions.
const eng::Vec2 kLevelBoxPosition(88, 926);
const eng::Vec2 kCoinBoxPosition(440, 926);
const eng::Vec2 kLogoPosition(270, 760);
const eng::Vec2 kBlinkOnLogo(198, 194);
const eng::Vec2 kRankingPosition(100, 144);
const eng::Vec2 kSkinPosition(270, 144);
const eng::Vec2 kRecordPosition(440, 144);
const eng::Vec2 kOptionPosition(500, 866);
const eng::Vec2 kStartPosition(270, 342);
// The new-things badge on the three small buttons: its x on each, its y on all.
constexpr float kRankingBadgeX = 134, kSkinBadgeX = 154, kRecordBadgeX = 134;
constexpr float kBadgeY = 48;
constexpr float kToastY = 490;

// Touch areas (left, right, bottom, top), in the order of the button table.
struct Area {
    int left, right, bottom, top;
};
constexpr Area kShopArea{348, 532, 896, 956};  // the coin box's plus button
constexpr Area kRankingArea{20, 180, 112, 176};
constexpr Area kSkinArea{190, 350, 112, 176};
constexpr Area kRecordArea{360, 520, 112, 176};
constexpr Area kOptionArea{460, 540, 826, 906};
constexpr Area kStartArea{0, 540, 150, 960};  // the whole room above the small buttons

// The opening.
constexpr float kGrowSeconds = 0.8f;  // the logo and the start button spring to full size
constexpr float kElasticPeriod = 1.0f;
constexpr float kBlinkSeconds = 1.0f;  // each way
constexpr float kFadeInSeconds = 1.0f;
constexpr float kPulseSeconds = 0.5f;  // each way of the start button's pulse
constexpr float kPulseScale = 1.2f;
// The crowd walks in one by one: each after its own random wait, plus a moment.
constexpr float kCrowdWaitMin = 0.5f, kCrowdWaitMax = 4.0f;
constexpr float kCrowdExtraWait = 0.5f;
constexpr float kCrowdFadeIn = 0.2f;
constexpr float kRewardToastSeconds = 1.5f;
constexpr float kRewardToastDelay = 0.5f;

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

void addButton(S_SELECT_MENU_TABLE& table, eng::Node* node, const Area& a) {
    table.add(node, a.left, a.right, a.bottom, a.top);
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

eng::Node* CSceneMain::makeMenuSprite(int tag, eng::Vec2 position, const eng::Rect& rect) {
    eng::Sprite* sprite = m_draw->createSpriteWithTexture(
        this, m_draw->GetTexture(CDraw::kMenuFolder, kMenuAtlas), rect, position, ALIGN_CENTER);
    if (!sprite) return nullptr;
    sprite->setTag(tag);
    return sprite;
}

void CSceneMain::addBadge(eng::Node* button, float x, bool shown) {
    if (!button) return;
    eng::Sprite* badge =
        m_draw->createSpriteWithTexture(button, m_draw->GetTexture(CDraw::kMenuFolder, kMenuAtlas),
                                        kBadgeRect, eng::Vec2(x, kBadgeY), ALIGN_CENTER, shown);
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
    eng::Node* level =
        m_app->makeLevelBox(this, m_app->userLevel, kLevelBoxPosition.x, kLevelBoxPosition.y);
    if (level) level->setTag(TAG_LEVEL_BOX);
    hideForOpening(level);
    // The wide box: it spans the plus button's touch area (348..532), and with it the plus
    // mark ends inside the screen instead of past its right edge.
    m_coinBox =
        m_app->makeCoinBox(this, m_app->coinCount, kCoinBoxPosition.x, kCoinBoxPosition.y, true);
    eng::Node* plus = nullptr;
    if (m_coinBox) {
        m_coinBox->setTag(TAG_COIN_BOX);
        plus = m_app->_addCoinPlus(m_coinBox, true);
    }
    hideForOpening(m_coinBox);
    addButton(m_menu, plus, kShopArea);
}

void CSceneMain::makeButtons() {
    eng::Node* ranking = makeMenuSprite(TAG_RANKING, kRankingPosition, kRankingRect);
    eng::Node* skin = makeMenuSprite(TAG_SKIN, kSkinPosition, kSkinRect);
    eng::Node* record = makeMenuSprite(TAG_RECORD, kRecordPosition, kRecordRect);
    addBadge(ranking, kRankingBadgeX, m_app->newBadge[0]);
    addBadge(skin, kSkinBadgeX, m_app->newBadge[1]);
    addBadge(record, kRecordBadgeX, m_app->newBadge[2]);
    eng::Node* option = makeMenuSprite(TAG_OPTION, kOptionPosition, kOptionRect);
    for (eng::Node* n : {ranking, skin, record, option}) hideForOpening(n);
    eng::Node* start = makeMenuSprite(TAG_START, kStartPosition, kStartRect);
    if (start) {
        start->setVisible(false);
        start->setScale(0);
    }
    addButton(m_menu, ranking, kRankingArea);
    addButton(m_menu, skin, kSkinArea);
    addButton(m_menu, record, kRecordArea);
    addButton(m_menu, option, kOptionArea);
    addButton(m_menu, start, kStartArea);
}

void CSceneMain::InitSpriteMain() {
    makeBoxes();
    if (eng::Node* logo = makeMenuSprite(TAG_LOGO, kLogoPosition, kLogoRect)) {
        logo->setScale(0);
        logo->runAction(
            eng::Act::elasticOut(eng::Act::scaleTo(kGrowSeconds, 1.0f), kElasticPeriod));
        eng::Sprite* blink = m_draw->createSpriteWithTexture(
            logo, m_draw->GetTexture(CDraw::kMenuFolder, kMenuAtlas), kLogoBlinkRect, kBlinkOnLogo,
            ALIGN_CENTER);
        if (blink) {
            blink->runAction(eng::Act::forever(eng::Act::sequence(
                {eng::Act::fadeOut(kBlinkSeconds), eng::Act::fadeIn(kBlinkSeconds)})));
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
                if (m_app->charNoticeLevel < kCharacterNoticeVersion) return POPUP_CHARACTER_NOTICE;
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
        m_app->showImgToast(this, text, kToastY, kRewardToastSeconds, kRewardToastDelay);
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
            node->runAction(eng::Act::spawn({eng::Act::show(), eng::Act::fadeIn(kFadeInSeconds)}));
        }
    }
    if (eng::Node* start = childByTag(TAG_START)) {
        start->runAction(eng::Act::sequence(
            {eng::Act::spawn(
                 {eng::Act::show(),
                  eng::Act::elasticOut(eng::Act::scaleTo(kGrowSeconds, 1.0f), kElasticPeriod)}),
             eng::Act::call([this] { onDoneStart(); })}));
    }
    if (eng::Node* container = crowd()) {
        const int64_t now = Random::clockSeconds();
        for (int n = 1; n < CGameInfo::kContestants; ++n) {
            Random::setSeed(static_cast<uint64_t>(now) + static_cast<uint64_t>(n));
            const float d = Random::rnd_float(kCrowdWaitMin, kCrowdWaitMax);
            if (eng::Node* contestant = container->childByTag(n)) {
                contestant->runAction(
                    eng::Act::sequence({eng::Act::delay(d + kCrowdExtraWait), eng::Act::show(),
                                        eng::Act::fadeIn(kCrowdFadeIn)}));
            }
        }
    }
    if (auto* bgAni = dynamic_cast<CNodeBgAni*>(childByTag(TAG_BG_ANI))) bgAni->start_bg_ani();
    m_app->PlayEff(kNoiseSound, false);
    onProcNormal();
}

void CSceneMain::onDoneStart() {
    if (eng::Node* start = childByTag(TAG_START)) {
        start->runAction(
            eng::Act::forever(eng::Act::sequence({eng::Act::scaleTo(kPulseSeconds, kPulseScale),
                                                  eng::Act::scaleTo(kPulseSeconds, 1.0f)})));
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
