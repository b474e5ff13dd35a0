// Character selection.
//
// [SECTION] Building
// [SECTION] Page display
// [SECTION] Input
// [SECTION] Strip
// [SECTION] Actions
// [SECTION] Popups
// [SECTION] Leaving
#include "scenes/CSceneSkin.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/AppManager.h"
#include "draw/CDraw.h"
#include "draw/SelectMenu.h"
#include "engine/action/Act.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/scene/ClippingRectNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "layers/CLayerBook.h"
#include "layers/CLayerPopMenu.h"
#include "layers/CLayerShop.h"
#include "platform/PPlatformAddon.h"
#include "quiz/ContentTables.h"
#include "scenes/CSceneAD.h"
#include "scenes/CSceneMain.h"

namespace {

constexpr const char* kSkinSheet = "character.png";

// Pictures of "character.png".
const eng::Rect kTitleRect(0, 0, 204, 88);
const eng::Rect kPrevRect(204, 0, 88, 88);
const eng::Rect kNextRect(292, 0, 88, 88);
const eng::Rect kBookRect(380, 0, 88, 88);
const eng::Rect kBadgeRect(468, 0, 44, 44);
const eng::Rect kBuyRect(0, 304, 244, 108);
const eng::Rect kLockRect(0, 412, 56, 56);
const eng::Rect kEventRect(244, 304, 200, 80);
const eng::Rect kTalkRect(56, 412, 80, 56);
const eng::Rect kTalkLockedRect(136, 412, 80, 56);
const eng::Rect kBackRect(204, 0, 184, 56);   // in "record.png"
const eng::Rect kCardRect(0, 0, 424, 376);    // in "cha_back.png"
const eng::Rect kHiddenRect(0, 0, 116, 184);  // in "ch_hidden.png"
const eng::Rect kBubbleRect(76, 0, 112, 56);  // in "ch_mark.png"

// The action button for an open state other than buyable: two columns, one row per pair.
eng::Rect actionRect(int state) {
    if (state == CHAR_BUYABLE) return kBuyRect;
    return eng::Rect(static_cast<float>(244 * (state % 2)),
                     static_cast<float>(88 + 108 * (state / 2)), 244, 108);
}

// Screen positions.
const eng::Vec2 kLevelBoxPosition(88, 926);
const eng::Vec2 kCoinBoxPosition(440, 926);
const eng::Vec2 kTitlePosition(270, 844);
const eng::Vec2 kBookPosition(52, 762);
const eng::Vec2 kBadgeOnBook(70, 70);
const eng::Vec2 kPageLabelPosition(270, 736);
const eng::Vec2 kPrevPosition(80, 262);
const eng::Vec2 kNextPosition(460, 262);
const eng::Vec2 kActionPosition(270, 262);
const eng::Vec2 kPriceOnAction(140, 52);
const eng::Vec2 kBackPosition(270, 148);
const eng::Vec2 kClipPosition(0, 316);
const eng::Rect kClipRect(0, 0, 540, 424);

// Touch areas (left, right, bottom, top), in the order of the button table.
struct Area {
    int left, right, bottom, top;
};
constexpr Area kShopArea{348, 532, 896, 956};  // the coin box's plus button
constexpr Area kBookArea{2, 102, 712, 812};
constexpr Area kPrevArea{36, 124, 218, 306};
constexpr Area kNextArea{416, 504, 218, 306};
constexpr Area kActionArea{126, 414, 208, 316};
constexpr Area kBackArea{178, 362, 118, 178};
constexpr Area kTalkArea{390, 464, 364, 426};  // the shown card's speech icon
constexpr Area kDragArea{0, 540, 96, 536};

void addButton(S_SELECT_MENU_TABLE& table, eng::Node* node, const Area& a) {
    table.add(node, a.left, a.right, a.bottom, a.top);
}

// Inside the strip and a card.
constexpr float kFirstCardX = 270;
constexpr float kCardY = 212;
const eng::Vec2 kRibbonPosition(48, 328);
constexpr float kRibbonRotation = -45;
const eng::Vec2 kLockPosition(212, 300);
const eng::Vec2 kFigurePosition(212, 106);
const eng::Vec2 kEventPosition(212, 300);
const eng::Vec2 kNewPosition(380, 342);
const eng::Vec2 kTalkPosition(366, 54);
const eng::Vec2 kNamePosition(212, 88);
const eng::Vec2 kBubblePosition(212, 280);
const eng::Vec2 kBubbleTextPosition(56, 30);

constexpr float kSmallText = 20;
constexpr float kPriceText = 46;
constexpr float kBubbleText = 18;
const eng::Color4B kBlack{0, 0, 0, 255};
const eng::Color4B kWhite{255, 255, 255, 255};

constexpr int kFigurePose = 3;
constexpr float kPressedScale = 0.9f;
constexpr float kBubbleSeconds = 1.0f;
constexpr float kBubbleFade = 0.2f;
constexpr float kToastY = 360;
constexpr float kToastSeconds = 1.6f;
constexpr float kLeaveFade = 0.3f;
constexpr int kGrantEffect = 4;  // "eff_character.mp3"
constexpr int kTalkEffect = 32;  // "eff_talk.mp3"
constexpr int kSnapHalf = 223;   // past this much of a page the strip snaps to the next one
constexpr int64_t kFlingMillis = 199;
constexpr int kFlingMinDistance = 50;
// A swipe carries on at a quarter of its length per step, slowing by a fifth each step.
constexpr int kFlingStartDivisor = 4;
constexpr int kFlingSlowDivisor = 5;

constexpr int kLevelMessage = 1;     // "레벨 %d"
constexpr int kOpensAtMessage = 30;  // "'레벨 %d' 도달 시 해제됩니다"
constexpr int kGrantedMessage = 31;  // "'%s' 캐릭터를 획득했습니다"

bool isCharacter(int c) {
    return c >= 0 && c < kCharCount;
}

template <class... Args>
std::string format(const char* pattern, Args... args) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

int truncated(float v) {
    return static_cast<int>(std::trunc(v));
}

}  // namespace

// [SECTION] Building ------------------------------------------------------------------------------

bool CSceneSkin::init() {
    if (!CZorvLayer::init()) return false;
    Init_Var();
    makeListeners();
    init_sprite_skin();
    m_state = STATE_NORMAL;  // no opening animation
    m_app->setBannerAD(false);
    return true;
}

void CSceneSkin::Init_Var() {
    m_page = m_app->getListByCharIndex(m_app->selectedChar);
    m_lastX = 0;
    m_listX = -kPageWidth * m_page;
    m_touchTime = 0;
    m_touchX = 0;
    m_flingSpeed = 0;
    m_scrolling = false;
    m_talkCount = 0;
    m_menu.clear();
    m_state = STATE_INIT;
}

void CSceneSkin::init_sprite_skin() {
    m_app->make_main_bg(this);
    eng::Sprite* level =
        m_app->makeLevelBox(this, m_app->userLevel, kLevelBoxPosition.x, kLevelBoxPosition.y);
    if (level) level->setTag(TAG_LEVEL_BOX);
    // Wide, as in the main menu: the plus mark then ends inside the screen.
    m_coinBox =
        m_app->makeCoinBox(this, m_app->coinCount, kCoinBoxPosition.x, kCoinBoxPosition.y, true);
    eng::Sprite* plus = nullptr;
    if (m_coinBox) {
        m_coinBox->setTag(TAG_COIN_BOX);
        plus = m_app->_addCoinPlus(m_coinBox, true);
    }

    TexturePtr sheet = m_draw->GetTexture(CDraw::kMenuFolder, kSkinSheet);
    m_draw->createSpriteWithTexture(this, sheet, kTitleRect, kTitlePosition, ALIGN_CENTER);
    eng::Sprite* book =
        m_draw->createSpriteWithTexture(this, sheet, kBookRect, kBookPosition, ALIGN_CENTER);
    if (book) {
        book->setTag(TAG_BOOK_BUTTON);
        eng::Sprite* badge = m_draw->createSpriteWithTexture(book, sheet, kBadgeRect, kBadgeOnBook,
                                                             ALIGN_CENTER, m_app->bookNewLevel > 0);
        if (badge) badge->setTag(TAG_BOOK_BADGE);
    }
    if (eng::Label* label = m_draw->DrawText(this, "", kPageLabelPosition.x, kPageLabelPosition.y,
                                             CDraw::kGameFont, kSmallText, kBlack, ALIGN_CENTER)) {
        label->setTag(TAG_PAGE_LABEL);
    }
    eng::Sprite* prev =
        m_draw->createSpriteWithTexture(this, sheet, kPrevRect, kPrevPosition, ALIGN_CENTER);
    if (prev) prev->setTag(TAG_PREV);
    eng::Sprite* next =
        m_draw->createSpriteWithTexture(this, sheet, kNextRect, kNextPosition, ALIGN_CENTER);
    if (next) next->setTag(TAG_NEXT);

    std::shared_ptr<eng::ClippingRectNode> clip = eng::ClippingRectNode::create(kClipRect);
    clip->setPosition(kClipPosition);
    addChild(clip);
    makeSkinScroll(clip.get());

    eng::Sprite* action = m_draw->createSpriteWithTexture(this, sheet, actionRect(CHAR_SELECTED),
                                                          kActionPosition, ALIGN_CENTER);
    if (action) {
        action->setTag(TAG_ACTION);
        if (eng::Label* price =
                m_draw->DrawText(action, "", kPriceOnAction.x, kPriceOnAction.y, CDraw::kGameFont,
                                 kPriceText, kBlack, ALIGN_CENTER)) {
            price->setTag(TAG_PRICE);
        }
    }
    eng::Sprite* back =
        m_draw->createSpriteWithTexture(this, m_draw->GetTexture(CDraw::kMenuFolder, "record.png"),
                                        kBackRect, kBackPosition, ALIGN_CENTER);
    if (back) back->setTag(TAG_BACK);

    addButton(m_menu, plus, kShopArea);
    addButton(m_menu, book, kBookArea);
    addButton(m_menu, prev, kPrevArea);
    addButton(m_menu, next, kNextArea);
    addButton(m_menu, action, kActionArea);
    addButton(m_menu, back, kBackArea);
    addButton(m_menu, nullptr, kTalkArea);  // the shown card's speech icon scales itself
    addButton(m_menu, nullptr, kDragArea);
    updatePage();
}

void CSceneSkin::makeSkinScroll(eng::Node* parent) {
    m_list = m_draw->makeDefaultSprite(parent, 0, 0, true, CDraw::kNoTag, -1);
    if (m_list == nullptr) return;
    placeList();
    for (int i = 0; i < kPageCount; ++i) makeCard(i);
}

void CSceneSkin::makeCard(int c) {
    eng::Sprite* card = m_draw->createSpriteWithTexture(
        m_list, m_draw->GetTexture(CDraw::kMenuFolder, "cha_back.png"), kCardRect,
        {kFirstCardX + static_cast<float>(kPageWidth * c), kCardY}, ALIGN_CENTER);
    if (card == nullptr) return;
    card->setTag(TAG_FIRST_CARD + c);
    const S_CHAR_DATA& row = CHAR_DATA[c];
    const int state = m_app->getCharacterOpenState(c);
    const bool locked = state == CHAR_LOCKED;
    TexturePtr sheet = m_draw->GetTexture(CDraw::kMenuFolder, kSkinSheet);

    if (eng::Label* ribbon = m_draw->DrawText(card, format(MSG_TEXT[kLevelMessage], row.openLevel),
                                              kRibbonPosition.x, kRibbonPosition.y,
                                              CDraw::kGameFont, kSmallText, kWhite, ALIGN_CENTER)) {
        ribbon->setRotation(kRibbonRotation);
    }
    if (locked) {
        m_draw->createSpriteWithTexture(card, sheet, kLockRect, kLockPosition, ALIGN_CENTER);
        m_draw->createSpriteWithTexture(
            card, m_draw->GetTexture(CDraw::kCharacterFolder, "ch_hidden.png"), kHiddenRect,
            kFigurePosition, ALIGN_HCENTER | ALIGN_BOTTOM);
    } else {
        eng::Sprite* figure = m_app->make_character(card, c, kFigurePose, kFigurePosition.x,
                                                    kFigurePosition.y, ALIGN_HCENTER, 1.0f);
        if (figure) figure->setTag(TAG_CARD_FIGURE);
        if (state == CHAR_EVENT) {
            eng::Sprite* banner = m_draw->createSpriteWithTexture(card, sheet, kEventRect,
                                                                  kEventPosition, ALIGN_CENTER);
            if (banner) banner->setTag(TAG_CARD_EVENT);
        }
        // Characters that opened since the last visit carry the mark until it ends.
        const bool isNew = m_app->skinNewLevel > 1 && row.openLevel >= m_app->skinNewLevel;
        eng::Sprite* badge = m_draw->createSpriteWithTexture(card, sheet, kBadgeRect, kNewPosition,
                                                             ALIGN_CENTER, isNew);
        if (badge) badge->setTag(TAG_CARD_NEW);
    }
    eng::Sprite* talk = m_draw->createSpriteWithTexture(
        card, sheet, locked ? kTalkLockedRect : kTalkRect, kTalkPosition, ALIGN_CENTER);
    if (talk) talk->setTag(TAG_CARD_TALK);
    m_draw->DrawText(card, row.name, kNamePosition.x, kNamePosition.y, CDraw::kGameFont, kSmallText,
                     kBlack, ALIGN_CENTER);
}

eng::Node* CSceneSkin::card(int character) const {
    return m_list ? m_list->childByTag(TAG_FIRST_CARD + character) : nullptr;
}

// [SECTION] Page display --------------------------------------------------------------------------

void CSceneSkin::updatePage() {
    if (auto* label = childByTagAs<eng::Label>(TAG_PAGE_LABEL)) {
        label->setString(format("%d/%d", m_page + 1, kPageCount));
    }
    m_shownPage = m_page;
    auto* action = childByTagAs<eng::Sprite>(TAG_ACTION);
    if (action == nullptr) return;
    const int state = m_app->getCharacterOpenState(m_page);
    action->setTextureRect(actionRect(state));
    if (auto* price = action->childByTagAs<eng::Label>(TAG_PRICE)) {
        price->setVisible(state == CHAR_BUYABLE);
        if (state == CHAR_BUYABLE) price->setString(format("%d", CHAR_DATA[m_page].price));
    }
}

// [SECTION] Input ---------------------------------------------------------------------------------

bool CSceneSkin::isButtonEnabled(int index) const {
    // On the first and last page the outer arrow gives way to the drag area under it.
    if (index == ENTRY_PREV) return m_page > 0;
    if (index == ENTRY_NEXT) return m_page < kPageCount - 1;
    return true;
}

bool CSceneSkin::onTouchBegan(const eng::Touch& touch, eng::Event&) {
    // A new touch first brings a moving strip to rest, so the button under the card shows the
    // character it will act on before any press counts for it.
    const bool wasMoving = m_scrolling || isArrowMoving();
    if (m_scrolling) stopScrolling();
    if (m_state != STATE_NORMAL) return false;

    const int x = truncated(touch.location.x);
    const int y = truncated(touch.location.y);
    const int hit = m_menu.hitTest(x, y, [this](int i) { return isButtonEnabled(i); });
    // A locked character has nothing to say: its speech icon takes the touch silently.
    if (hit == ENTRY_TALK && m_app->getCharacterOpenState(m_page) == CHAR_LOCKED) return true;

    const int index = pressButton(touch);
    if (index < 0) return false;
    if (index == ENTRY_ACTION) m_pressedPage = wasMoving ? -1 : m_shownPage;
    if (index == ENTRY_TALK) {
        m_pressedPage = m_page;
        setTalkIconScale(m_page, kPressedScale);
    }
    if (index == ENTRY_DRAG) {
        m_dragTouch = touch.id;
        initScroll(x);
    }
    return true;
}

void CSceneSkin::onTouchMoved(const eng::Touch& touch, eng::Event&) {
    if (m_state != STATE_NORMAL || !m_scrolling || touch.id != m_dragTouch) return;
    const int x = truncated(touch.location.x);
    m_listX += x - m_lastX;
    setFixPosition(kMaxListX, kMinListX);
    placeList();
    m_lastX = x;
}

void CSceneSkin::onTouchEnded(const eng::Touch& touch, eng::Event&) {
    const int pressed = m_menu.select;
    const int index = releaseButton(touch);
    if (pressed == ENTRY_TALK && m_menu.select < 0) setTalkIconScale(m_pressedPage, 1.0f);
    if (index == ENTRY_DRAG) {
        onTouchEndedList(touch);
    } else if (index >= 0) {
        onButton(index);
    }
}

void CSceneSkin::onTouchCancelled(const eng::Touch& touch, eng::Event&) {
    const int pressed = m_menu.select;
    cancelPress(touch);
    if (pressed == ENTRY_TALK && m_menu.select < 0) setTalkIconScale(m_pressedPage, 1.0f);
    if (m_scrolling) stopScrolling();
}

// The speech icon is no entry's node: it belongs to the card shown when it was pressed.
void CSceneSkin::setTalkIconScale(int character, float scale) {
    eng::Node* shown = card(character);
    if (eng::Node* talk = shown ? shown->childByTag(TAG_CARD_TALK) : nullptr) talk->setScale(scale);
}

// ← and → press the arrows, Enter and Space the button under the card.
int CSceneSkin::keyButton(eng::KeyCode key) const {
    switch (key) {
        case eng::KeyCode::Left:
            return ENTRY_PREV;
        case eng::KeyCode::Right:
            return ENTRY_NEXT;
        case eng::KeyCode::Enter:
        case eng::KeyCode::Space:
            return ENTRY_ACTION;
        default:
            return -1;
    }
}

// Each notch of the wheel is a tap on an arrow: turned away from the player the previous page,
// towards the player the next, while the strip takes taps and no finger or key holds a button.
void CSceneSkin::onWheel(int notches, eng::Vec2, eng::Event& event) {
    if (m_state != STATE_NORMAL || m_menu.select >= 0 || m_scrolling) return;
    event.stopPropagation();
    const int arrow = notches > 0 ? ENTRY_PREV : ENTRY_NEXT;
    for (int i = 0; i < std::abs(notches) && isButtonEnabled(arrow); ++i) {
        m_app->PlayDefaultButton();
        onButton(arrow);
    }
}

void CSceneSkin::onKeyButton(int index) {
    // As with a finger: the button acts for the character it shows, with the strip at rest.
    if (index == ENTRY_ACTION) m_pressedPage = isArrowMoving() ? -1 : m_shownPage;
    onButton(index);
}

void CSceneSkin::onKeyReleased(eng::KeyCode key, eng::Event& event) {
    if (takeBackKey(key, event)) leaveNow(RESULT_MAIN_MENU);
}

// [SECTION] Strip ---------------------------------------------------------------------------------

void CSceneSkin::placeList() {
    if (m_list) m_list->setPosition(static_cast<float>(m_listX), m_list->position().y);
}

bool CSceneSkin::isArrowMoving() const {
    return m_list != nullptr && m_list->actionByTag(kArrowMoveActionTag) != nullptr;
}

void CSceneSkin::initScroll(int x) {
    // A drag takes the strip where an arrow move has brought it so far.
    if (isArrowMoving()) {
        m_list->stopAllActionsByTag(kArrowMoveActionTag);
        m_listX = truncated(m_list->position().x);
        setFixPosition(kMaxListX, kMinListX);
    }
    m_lastX = m_touchX = x;
    m_scrolling = true;
    m_touchTime = eng::Clock::millis();
}

bool CSceneSkin::setFixPosition(int max, int min) {
    if (m_listX <= min) {
        m_listX = min;
        return true;
    }
    if (m_listX >= max) {
        m_listX = max;
        return true;
    }
    return false;
}

void CSceneSkin::touch_end_scroll() {
    const int n = -m_listX;
    const int page = n / kPageWidth + (n % kPageWidth >= kSnapHalf ? 1 : 0);
    m_listX = -kPageWidth * page;
    placeList();
    m_page = page;
    m_scrolling = false;
    updatePage();
}

void CSceneSkin::stopScrolling() {
    stopAllActionsByTag(kFlingActionTag);
    touch_end_scroll();
    if (m_state == STATE_FLING) m_state = STATE_NORMAL;
}

void CSceneSkin::onTouchEndedList(const eng::Touch& touch) {
    // A drag another touch has already brought to rest ends where it is.
    if (!m_scrolling) return;
    const int x = truncated(touch.location.x);
    const int64_t t = eng::Clock::millis() - m_touchTime;
    const int d = m_touchX - x;
    if (t <= kFlingMillis && std::abs(d) > kFlingMinDistance) {
        m_flingSpeed = d / kFlingStartDivisor;
        func_move_list();
    } else {
        touch_end_scroll();
    }
}

void CSceneSkin::func_move_list() {
    m_state = STATE_FLING;
    const int q = m_flingSpeed / kFlingSlowDivisor;
    m_flingSpeed -= q;
    if (q == 0) {
        m_state = STATE_NORMAL;
        touch_end_scroll();
        return;
    }
    m_listX -= m_flingSpeed;
    setFixPosition(kMaxListX, kMinListX);
    placeList();
    if (eng::Action* step =
            CDraw::delay_and_callfunc(this, kFlingStepSeconds, [this] { func_move_list(); })) {
        step->setTag(kFlingActionTag);
    }
}

void CSceneSkin::movePage(float duration, int /*page*/) {
    if (m_list == nullptr) return;
    m_list->stopAllActionsByTag(kArrowMoveActionTag);  // a quicker tap takes over
    m_listX = -kPageWidth * m_page;
    eng::ActionPtr move = eng::Act::sequence(
        {eng::Act::moveTo(duration, {static_cast<float>(m_listX), m_list->position().y}),
         eng::Act::call([this] { touch_end_scroll(); })});
    move->setTag(kArrowMoveActionTag);
    m_list->runAction(move);
}

// [SECTION] Actions -------------------------------------------------------------------------------

void CSceneSkin::onButton(int index) {
    switch (index) {
        case ENTRY_SHOP:
            openPopUp(POPUP_SHOP);
            break;
        case ENTRY_BOOK:
            openPopUp(POPUP_BOOK);
            break;
        case ENTRY_PREV:
            if (m_page > 0) {
                --m_page;
                movePage(kArrowMoveSeconds, m_page);
            }
            break;
        case ENTRY_NEXT:
            if (m_page < kPageCount - 1) {
                ++m_page;
                movePage(kArrowMoveSeconds, m_page);
            }
            break;
        case ENTRY_ACTION:
            // Only for the character the button shows, with the strip at rest on it.
            if (m_pressedPage == m_page && m_pressedPage == m_shownPage && !isArrowMoving()) {
                selectButton();
            }
            break;
        case ENTRY_BACK:
            moveNextAfter(RESULT_MAIN_MENU);
            break;
        case ENTRY_TALK:
            _eff_ani_message(m_pressedPage);
            break;
        default:
            break;
    }
}

void CSceneSkin::selectButton() {
    const int c = m_page;
    if (!isCharacter(c)) return;
    const S_CHAR_DATA& row = CHAR_DATA[c];
    switch (m_app->getCharacterOpenState(c)) {
        case CHAR_OWNED:
            m_app->selectedChar = c;
            m_app->Save();
            updatePage();
            break;
        case CHAR_LOCKED:
            m_app->showImgToast(this, format(MSG_TEXT[kOpensAtMessage], row.openLevel), kToastY,
                                kToastSeconds, 0);
            break;
        case CHAR_EVENT:
            // Granted on the tap, whatever the host makes of the sharing.
            m_state = STATE_SHARE;
            m_app->charOwned[c] = 1;
            m_app->Save();
            PPlatformAddon::CallAppShare();
            CDraw::delay_and_callfunc(this, kShareSeconds, [this, c] { onEndShare(c); });
            break;
        case CHAR_BUYABLE:
            if (m_app->coinCount < row.price) {
                openPopUp(POPUP_NO_COINS);
                break;
            }
            m_app->coinCount -= row.price;
            m_app->updateCoinBox(m_coinBox, -1);
            proc_buy_character(c);
            break;
        default:
            break;
    }
}

void CSceneSkin::proc_buy_character(int c) {
    if (!isCharacter(c)) return;
    m_app->PlayEff(kGrantEffect, false);
    m_app->charOwned[c] = 1;
    m_app->Save();
    if (eng::Node* badge = card(c) ? card(c)->childByTag(TAG_CARD_NEW) : nullptr) {
        badge->setVisible(false);
    }
    m_app->showImgToast(this, format(MSG_TEXT[kGrantedMessage], CHAR_DATA[c].name), kToastY,
                        kToastSeconds, 0);
    updatePage();
}

// The character the player tapped, even if the strip has moved on since.
void CSceneSkin::onEndShare(int c) {
    proc_buy_character(c);
    if (eng::Node* banner = card(c) ? card(c)->childByTag(TAG_CARD_EVENT) : nullptr) {
        banner->setVisible(false);
    }
    if (m_state == STATE_SHARE) m_state = STATE_NORMAL;
}

void CSceneSkin::_eff_ani_message(int c) {
    eng::Node* shown = card(c);
    if (shown == nullptr || !isCharacter(c)) return;
    eng::Sprite* bubble = m_draw->createSpriteWithTexture(
        shown, m_draw->GetTexture(CDraw::kCharacterFolder, "ch_mark.png"), kBubbleRect,
        kBubblePosition, ALIGN_CENTER);
    if (bubble == nullptr) return;
    bubble->setCascadeOpacity(true);
    m_draw->DrawText(bubble, CHAR_DATA[c].talk[m_talkCount % kCharTalkCount], kBubbleTextPosition.x,
                     kBubbleTextPosition.y, CDraw::kGameFont, kBubbleText, kBlack, ALIGN_CENTER);
    ++m_talkCount;
    bubble->runAction(eng::Act::sequence(
        {eng::Act::delay(kBubbleSeconds), eng::Act::fadeOut(kBubbleFade), eng::Act::removeSelf()}));
    m_app->PlayEff(kTalkEffect, false);
}

// [SECTION] Popups --------------------------------------------------------------------------------

void CSceneSkin::openPopUp(int type, int /*arg*/) {
    switch (type) {
        case POPUP_SHOP:
            CLayerShop::open(this, true, TAG_SHOP, STATE_SHOP);
            break;
        case POPUP_BOOK:
            openPopup<CLayerBook>(kPopupZOrder, TAG_BOOK, STATE_BOOK);
            break;
        case POPUP_NO_COINS:
            CLayerPopMenu::open(this, CLayerPopMenu::KIND_NO_COINS, 0, kPopupZOrder, TAG_POPMENU,
                                STATE_NO_COINS);
            break;
        default:
            break;
    }
}

void CSceneSkin::onClosePopupValue(int value) {
    m_app->setBannerAD(false);
    switch (m_state) {
        case STATE_NO_COINS:
            if (value == CLayerPopMenu::ENTRY_SECOND) {
                m_state = STATE_NORMAL;  // stays so if the shop cannot be built
                openPopUp(POPUP_SHOP);
                return;
            }
            break;
        case STATE_SHOP:
            m_app->updateCoinBox(m_coinBox, -1);
            break;
        case STATE_BOOK:
            if (eng::Node* book = childByTag(TAG_BOOK_BUTTON)) {
                if (eng::Node* badge = book->childByTag(TAG_BOOK_BADGE)) badge->setVisible(false);
            }
            break;
        default:
            break;
    }
    m_state = STATE_NORMAL;
}

void CSceneSkin::onSendIntValue(int32_t value) {
    // Only the shop waits for the host here; any other answer is a stray.
    if (m_state != STATE_SHOP) return;
    if (CZorvLayer* shop = popup(TAG_SHOP)) shop->onSendIntValue(value);
}

// [SECTION] Leaving -------------------------------------------------------------------------------

void CSceneSkin::Move_Next() {
    if (m_state == STATE_END) return;
    m_state = STATE_END;
    stopAllActions();
    if (m_list) m_list->stopAllActions();
    if (m_result != RESULT_MAIN_MENU) return;
    m_app->skinNewLevel = 0;  // the new characters have been seen
    eng::Director& director = eng::Director::instance();
    if (m_app->chkDisplayAD_Menu()) {
        director.replaceScene(CSceneAD::createScene());
    } else {
        director.replaceSceneWithFade(CSceneMain::createScene(), kLeaveFade);
    }
}
