// The character book.
//
// [SECTION] Groups
// [SECTION] Building
// [SECTION] Input
// [SECTION] Closing
#include "layers/CLayerBook.h"

#include <cstdio>
#include <string>

#include "app/AppManager.h"
#include "draw/CDraw.h"
#include "draw/PageHeader.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "quiz/ContentTables.h"

// [SECTION] Groups --------------------------------------------------------------------------------

const CLayerBook::BookGroup CLayerBook::BOOK_GROUP[kGroupCount] = {
    {1, {0, 1, -1, -1, -1}},    {2, {2, 3, -1, -1, -1}},    {3, {4, 5, -1, -1, -1}},
    {5, {6, 7, 8, -1, -1}},     {7, {9, 10, 11, -1, -1}},   {10, {12, 13, 14, 15, -1}},
    {15, {16, 17, 18, -1, -1}}, {20, {19, 20, 21, 22, -1}}, {25, {23, 24, 25, 26, -1}},
    {30, {27, 28, 29, -1, -1}}, {35, {30, 31, 32, 33, -1}},
};

namespace {

constexpr const char* kBookSheet = "book.png";

const eng::Rect kHeaderRect(0, 88, 500, 44);
const eng::Rect kLockRect(292, 0, 56, 56);
const eng::Rect kHiddenRect(0, 0, 116, 184);

const eng::Size kViewSize(540, 700);
const eng::Vec2 kViewCorner(0, 100);
const eng::Size kListSize(540, 2640);
constexpr float kFirstBoxY = 2520;
constexpr float kBoxStep = 240;
const eng::Size kBoxSize(500, 240);

// Inside a group box.
const eng::Vec2 kHeaderPosition(250, 218);
const eng::Vec2 kHeaderTextPosition(22, 24);
const eng::Vec2 kCountTextPosition(478, 24);
const eng::Vec2 kLockPosition(6, 238);
constexpr float kFirstCharX = 82;
constexpr float kCharStep = 112;
constexpr float kCharY = 28;
constexpr float kNameY = 16;
constexpr float kCharScale = 0.8f;
constexpr float kHeaderTextSize = 24;
constexpr float kNameSize = 16;
const eng::Color4B kBlack{0, 0, 0, 255};

constexpr int kOwnedFrameKind = 3;  // still, first frame
constexpr int kNotOwnedFrameKind = 1;
constexpr int kGroupTitleMessage = 26;  // "레벨 %d 캐릭터"

bool isCharacter(int c) {
    return c >= 0 && c < kCharCount;
}

float boxY(int group) {
    return kFirstBoxY - kBoxStep * static_cast<float>(group);
}

}  // namespace

// [SECTION] Building ------------------------------------------------------------------------------

bool CLayerBook::init() {
    if (!CZorvLayer::init()) return false;
    m_menu.clear();
    Init_Var();
    makeListeners();
    m_state = STATE_INIT;
    init_sprite_book();
    m_state = STATE_NORMAL;  // no opening animation
    m_app->setBannerAD(true);
    return true;
}

void CLayerBook::init_sprite_book() {
    m_app->make_main_bg(this);
    PageHeader::make(this, m_draw->GetTexture(CDraw::kMenuFolder, kBookSheet), m_menu);
    _make_book_view();
}

void CLayerBook::_make_book_view() {
    std::shared_ptr<eng::ScrollView> view = eng::ScrollView::create(kViewSize);
    view->setPosition(kViewCorner);
    view->setBounceEnabled(false);
    view->setScrollBarEnabled(true);
    m_scrollView = view.get();
    std::shared_ptr<eng::Layer> content = eng::Layer::create();
    m_content = content.get();
    view->innerContainer()->addChild(content);
    addChild(view, 0, kScrollViewTag);

    for (int group = 0; group < kGroupCount; ++group) makeBookBox(group, 270, boxY(group));
    view->setInnerContainerSize(kListSize);
    view->setInnerContainerPosition({0, kViewSize.height - kListSize.height});  // group 0 in view
}

void CLayerBook::makeBookBox(int group, float x, float y) {
    if (group < 0 || group >= kGroupCount) return;
    const BookGroup& entry = BOOK_GROUP[group];
    eng::Sprite* box = m_draw->makeDefaultSprite(m_content, x, y, true, CDraw::kNoTag, -1);
    if (box == nullptr) return;
    box->setContentSize(kBoxSize);
    box->setAnchorPoint({0.5f, 0.5f});

    TexturePtr sheet = m_draw->GetTexture(CDraw::kMenuFolder, kBookSheet);
    eng::Sprite* bar =
        m_draw->createSpriteWithTexture(box, sheet, kHeaderRect, kHeaderPosition, ALIGN_CENTER);
    char text[64];
    std::snprintf(text, sizeof text, MSG_TEXT[kGroupTitleMessage], entry.level);
    m_draw->DrawText(bar, text, kHeaderTextPosition.x, kHeaderTextPosition.y, CDraw::kGameFont,
                     kHeaderTextSize, kBlack, ALIGN_LEFT | ALIGN_VCENTER);

    const bool unlocked = m_app->userLevel >= entry.level;
    TexturePtr hidden = m_draw->GetTexture(CDraw::kCharacterFolder, "ch_hidden.png");
    int shown = 0;
    int owned = 0;
    for (int c : entry.chars) {
        if (!isCharacter(c)) continue;
        const float cx = kFirstCharX + kCharStep * static_cast<float>(shown++);
        if (unlocked) {
            const bool has = m_app->charOwned[c] > 0;
            owned += has ? 1 : 0;
            m_app->make_character(box, c, has ? kOwnedFrameKind : kNotOwnedFrameKind, cx, kCharY,
                                  ALIGN_HCENTER | ALIGN_BOTTOM, kCharScale);
        } else {
            m_draw->createSpriteWithTexture(box, hidden, kHiddenRect, {cx, kCharY},
                                            ALIGN_HCENTER | ALIGN_BOTTOM);
        }
        m_draw->DrawText(box, CHAR_DATA[c].name, cx, kNameY, CDraw::kGameFont, kNameSize, kBlack,
                         ALIGN_CENTER);
    }
    std::snprintf(text, sizeof text, "%d/%d", owned, shown);
    m_draw->DrawText(bar, text, kCountTextPosition.x, kCountTextPosition.y, CDraw::kGameFont,
                     kHeaderTextSize, kBlack, ALIGN_RIGHT | ALIGN_VCENTER);
    if (!unlocked) {
        m_draw->createSpriteWithTexture(box, sheet, kLockRect, kLockPosition, ALIGN_CENTER);
    }
}

// [SECTION] Input ---------------------------------------------------------------------------------

bool CLayerBook::onTouchBegan(const eng::Touch& touch, eng::Event&) {
    // Only a button press is claimed; any other touch goes on to the list.
    return pressButton(touch) >= 0;
}

void CLayerBook::onTouchEnded(const eng::Touch& touch, eng::Event&) {
    if (releaseButton(touch) == ENTRY_BACK) remove_book();
}

void CLayerBook::onKeyReleased(eng::KeyCode key, eng::Event& event) {
    if (takeBackKey(key, event)) {
        remove_book();
        return;
    }
    if (key == eng::KeyCode::Down) scrollList(1, event);
    if (key == eng::KeyCode::Up) scrollList(-1, event);
}

// The wheel turned towards the player reads on down the list, as ↓ does.
void CLayerBook::onWheel(int notches, eng::Vec2, eng::Event& event) {
    scrollList(-notches, event);
}

void CLayerBook::scrollList(int stepsDown, eng::Event& event) {
    if (m_state != STATE_NORMAL || !m_scrollView) return;
    // The list's container rises as the player reads on down the list (clamped at both ends).
    const eng::Vec2 at = m_scrollView->innerContainerPosition();
    m_scrollView->setInnerContainerPosition(eng::Vec2(at.x, at.y + stepsDown * kScrollStep));
    event.stopPropagation();
}

// [SECTION] Closing -------------------------------------------------------------------------------

void CLayerBook::remove_book() {
    if (m_state == STATE_END) return;
    m_app->bookNewLevel = 0;  // the newly unlocked characters have been seen
    closePopup(0);
}
