// CLayerPopMenu: the kind table, the building of the box and its content, input, and what each
// kind does with a choice.
//
// [SECTION] Kind table
// [SECTION] Opening
// [SECTION] Common parts
// [SECTION] Content of particular kinds
// [SECTION] Input
// [SECTION] Choices
#include "layers/CLayerPopMenu.h"

#include <cstdio>
#include <string>

#include "app/AppManager.h"
#include "draw/CDraw.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "platform/PPlatformAddon.h"
#include "quiz/ContentTables.h"

// [SECTION] Kind table ----------------------------------------------------------------------------

namespace {

constexpr int kNone = -1;

// The common parts of one popup kind. Messages index MSG_TEXT, buttons are cells of the popup
// button sheet, title rows bands of the title sheet; kNone leaves the part out.
struct PopupKind {
    int titleRow;
    int titleMsg;
    int bodyMsg;
    int bodyY;
    int bodySize;
    int firstButton;
    int secondButton;
    bool closeButton;
};

const PopupKind kPopupKinds[CLayerPopMenu::KIND_COUNT] = {
    {kNone, kNone, 5, 276, 30, 4, 5, false},   // quit question
    {0, 0, 6, 256, 24, 0, kNone, false},       // welcome
    {4, 7, kNone, 0, 0, 0, kNone, false},      // new characters
    {1, 10, kNone, 0, 0, 0, kNone, false},     // level reached: characters
    {1, 10, kNone, 0, 0, 0, kNone, false},     // level reached: place
    {3, 14, 15, 244, 28, 1, 2, true},          // review question
    {3, 16, 17, 208, 24, 0, kNone, true},      // review: store page
    {3, 18, 19, 244, 28, 0, kNone, false},     // review: thanks
    {4, 20, 21, 328, 20, 3, kNone, true},      // event: share
    {4, 22, 23, 328, 20, 0, kNone, true},      // event: reward
    {2, 24, 25, 254, 28, kNone, kNone, true},  // not enough coins
    {3, 9, kNone, 0, 0, 0, kNone, false},      // starting character
    {kNone, kNone, 5, 276, 30, 4, 5, false},   // pause
};

// A kind this build does not know (a newer opener, a damaged value): an empty box that can only
// be closed, answering 0 whatever the player presses.
const PopupKind kUnknownKind = {kNone, kNone, kNone, 0, 0, 0, kNone, true};

// The box sits at the middle of the screen: box points are screen points minus this.
constexpr float kBoxLeft = 20;
constexpr float kBoxBottom = 286;

// Close button: picture on the box and its touch area on the screen.
const eng::Rect kCloseRect{356, 268, 80, 80};
constexpr float kCloseX = 456, kCloseY = 428;

const eng::Rect kStarsRect{356, 208, 288, 60};
const eng::Rect kShopRect{356, 104, 308, 104};
constexpr float kShopX = 250, kShopY = 146;
constexpr float kPlaceHeight = 124;
constexpr int kFirstPlaceWithPicture = 1;  // the first room is never announced

// The starting characters of the choice and where they stand on the box.
constexpr int kStartChars[2] = {0, 1};
constexpr float kStartCharX[2] = {158, 342};
constexpr float kStartCharY = 174;
constexpr float kMarkY = 334;

constexpr eng::Color4B rgb(int r, int g, int b) {
    return eng::Color4B{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                        255};
}

std::string formatted(int msg, int value) {
    char text[256];
    std::snprintf(text, sizeof text, MSG_TEXT[msg], value);
    return text;
}

bool isCharacter(int index) {
    return index >= 0 && index < kCharCount;
}

// A button over a picture of rect's size centred at (x, y) on the box: its touch area is the
// picture's place on the screen.
S_SELECT_MENU buttonOnBox(eng::Node* node, const eng::Rect& rect, float x, float y) {
    S_SELECT_MENU b;
    b.node = node;
    b.left = static_cast<int>(kBoxLeft + x - rect.width / 2);
    b.right = b.left + static_cast<int>(rect.width);
    b.bottom = static_cast<int>(kBoxBottom + y - rect.height / 2);
    b.top = b.bottom + static_cast<int>(rect.height);
    return b;
}

const PopupKind& rowOf(int kind) {
    return kind >= 0 && kind < CLayerPopMenu::KIND_COUNT ? kPopupKinds[kind] : kUnknownKind;
}

}  // namespace

// [SECTION] Opening -------------------------------------------------------------------------------

CLayerPopMenu* CLayerPopMenu::open(CZorvLayer* opener, int kind, int param, int z, int tag,
                                   int waitingState) {
    if (!opener) return nullptr;
    AppManager* app = AppManager::GetInstance();
    app->popupType = kind;
    app->popupParam = param;
    return opener->openPopup<CLayerPopMenu>(z, tag, waitingState);
}

bool CLayerPopMenu::init() {
    if (!CZorvLayer::init()) return false;
    Init_Var();
    makeListeners();
    m_draw->makeScreenBlind(this, eng::Color4F{0, 0, 0, 0.6f});
    init_sprite_pop();
    playOpenSounds();
    m_app->make_open_ani_pop(m_box, [this] { openDone(); });
    return true;
}

void CLayerPopMenu::Init_Var() {
    m_box = nullptr;
    m_kind = m_app->popupType;
    m_param = m_app->popupParam;
    // The choice is an index into the two starting characters.
    if (m_kind == KIND_START_CHAR && m_param != 1) m_param = 0;
    m_menu.clear();
    m_state = STATE_INIT;
}

void CLayerPopMenu::init_sprite_pop() {
    m_box = m_app->make_sprite_pop_default(this, 0, 0);
    make_header_title();
    make_default_txt();
    make_default_button();
    switch (m_kind) {
        case KIND_NEW_CHARS:
        case KIND_LEVEL_CHARS:
            _make_new_char();
            break;
        case KIND_LEVEL_PLACE:
            _make_get_new_place();
            break;
        case KIND_REVIEW_STORE:
            _make_review_star();
            break;
        case KIND_EVENT_SHARE:
        case KIND_EVENT_REWARD:
            _make_event_char();
            break;
        case KIND_NO_COINS:
            _make_shop_button();
            break;
        case KIND_START_CHAR:
            _make_sel_char();
            break;
        default:
            break;
    }
}

void CLayerPopMenu::playOpenSounds() {
    m_app->PlayEff(7, false);  // "eff_popup.mp3"
    switch (m_kind) {
        case KIND_NEW_CHARS:
        case KIND_EVENT_SHARE:
            m_app->PlayEff(8, false);
            break;  // "eff_popup_notice.mp3"
        case KIND_LEVEL_CHARS:
        case KIND_LEVEL_PLACE:
            m_app->PlayEff(9, false);
            break;  // "eff_popup_open.mp3"
        case KIND_EVENT_REWARD:
            m_app->PlayEff(4, false);
            break;  // "eff_character.mp3"
        default:
            break;
    }
}

void CLayerPopMenu::openDone() {
    // Only the opening ends here; a popup already closing stays closed.
    if (m_state == STATE_INIT) m_state = STATE_NORMAL;
}

void CLayerPopMenu::Move_Next() {
    m_state = STATE_END;
    stopAllActions();
    closePopup(m_result);
}

// [SECTION] Common parts --------------------------------------------------------------------------

void CLayerPopMenu::addText(const char* text, float x, float y, float size, int r, int g, int b) {
    eng::Label* label =
        m_draw->DrawText(m_box, text, x, y, CDraw::kGameFont, size, rgb(r, g, b), ALIGN_CENTER);
    if (!label) return;
    label->setAlignment(eng::TextHAlign::Center, eng::TextVAlign::Center);
}

void CLayerPopMenu::make_header_title() {
    const PopupKind& row = rowOf(m_kind);
    if (row.titleRow < 0) return;
    const bool topBand = row.titleRow < 2;  // bands 0 and 1 sit flush with the box's top
    eng::Sprite* band = m_draw->createSpriteWithTexture(
        m_box, m_draw->GetTexture(CDraw::kMenuFolder, "pop_title.png"),
        eng::Rect{0, row.titleRow * 108.0f, 500, 108}, eng::Vec2{250, topBand ? 426.0f : 396.0f},
        ALIGN_CENTER);
    if (!band) return;
    const bool withLevel = m_kind == KIND_LEVEL_CHARS || m_kind == KIND_LEVEL_PLACE;
    const std::string title =
        withLevel ? formatted(row.titleMsg, m_param) : std::string(MSG_TEXT[row.titleMsg]);
    const bool longTitle =
        m_kind == KIND_REVIEW_STORE || m_kind == KIND_REVIEW_THANKS || m_kind == KIND_START_CHAR;
    m_draw->DrawText(band, title, 250, topBand ? 62 : 54, CDraw::kGameFont, longTitle ? 32 : 36,
                     rgb(255, 255, 255), ALIGN_CENTER);
}

void CLayerPopMenu::make_default_txt() {
    const PopupKind& row = rowOf(m_kind);
    if (row.bodyMsg < 0) return;
    eng::Label* body = m_draw->DrawText(m_box, MSG_TEXT[row.bodyMsg], 250, row.bodyY,
                                        CDraw::kGameFont, row.bodySize, rgb(0, 0, 0), ALIGN_CENTER);
    if (!body) return;
    body->setAlignment(eng::TextHAlign::Center, eng::TextVAlign::Center);
    body->setLineHeight(row.bodySize + 4.0f);
}

void CLayerPopMenu::make_default_button() {
    const PopupKind& row = rowOf(m_kind);
    if (row.closeButton) {
        eng::Sprite* close = m_draw->createSpriteWithTexture(
            m_box, m_draw->GetTexture(CDraw::kMenuFolder, "pop.png"), kCloseRect,
            eng::Vec2{kCloseX, kCloseY}, ALIGN_CENTER);
        const S_SELECT_MENU b = buttonOnBox(close, kCloseRect, kCloseX, kCloseY);
        m_menu.add(b.node, b.left, b.right, b.bottom, b.top);
    } else {
        m_menu.addPlaceholder();
    }
    m_app->make_popup_button(m_box, m_menu, row.firstButton, row.secondButton);
    // The numbering stays fixed: entry 2 never holds the first button.
    while (m_menu.count <= ENTRY_SECOND) m_menu.addPlaceholder();
}

// [SECTION] Content of particular kinds -----------------------------------------------------------

eng::Sprite* CLayerPopMenu::addCharacterWithName(int character, int frameKind, float x, float y,
                                                 float nameY, float scale) {
    eng::Sprite* sprite =
        m_app->make_character(m_box, character, frameKind, x, y, ALIGN_HCENTER, scale);
    m_draw->DrawText(m_box, CHAR_DATA[character].name, x, nameY, CDraw::kGameFont, 18, rgb(0, 0, 0),
                     ALIGN_CENTER);
    return sprite;
}

void CLayerPopMenu::_make_new_char() {
    const int msg = m_kind == KIND_NEW_CHARS ? 8 : 11;
    addText(formatted(msg, m_param).c_str(), 250, 336, 20, 146, 0, 220);
    int shown[kCharCount];
    int n = 0;
    for (int c = 0; c < kCharCount; ++c) {
        if (CHAR_DATA[c].openLevel == m_param) shown[n++] = c;
    }
    const int firstX = (500 - n * 100) / 2 + 50;
    for (int i = 0; i < n; ++i)
        addCharacterWithName(shown[i], 3, firstX + i * 100.0f, 154, 140, 0.8f);
}

void CLayerPopMenu::_make_get_new_place() {
    addText(MSG_TEXT[12], 250, 352, 24, 0, 0, 0);
    addText(MSG_TEXT[13], 250, 318, 18, 120, 120, 120);
    const int place = m_app->get_lvup_bg_index(m_param);
    // A level that opens no place shows the words alone.
    if (place < kFirstPlaceWithPicture || place >= kPlaceCount) return;
    m_draw->createSpriteWithTexture(m_box, m_draw->GetTexture(CDraw::kMenuFolder, "pop.png"),
                                    eng::Rect{0, (place - 1) * kPlaceHeight, 356, kPlaceHeight},
                                    eng::Vec2{250, 230}, ALIGN_CENTER);
    addText(PLACE_NAME[place], 250, 154, 18, 0, 0, 0);
}

void CLayerPopMenu::_make_review_star() {
    m_draw->createSpriteWithTexture(m_box, m_draw->GetTexture(CDraw::kMenuFolder, "pop.png"),
                                    kStarsRect, eng::Vec2{250, 300}, ALIGN_CENTER);
}

bool CLayerPopMenu::eventCharValid() const {
    return isCharacter(m_param);
}

void CLayerPopMenu::_make_event_char() {
    if (!eventCharValid()) return;
    addCharacterWithName(m_param, 0, 250, 154, 140, 0.8f);
}

void CLayerPopMenu::_make_shop_button() {
    eng::Sprite* shop =
        m_draw->createSpriteWithTexture(m_box, m_draw->GetTexture(CDraw::kMenuFolder, "pop.png"),
                                        kShopRect, eng::Vec2{kShopX, kShopY}, ALIGN_CENTER);
    m_menu.menu[ENTRY_SECOND] = buttonOnBox(shop, kShopRect, kShopX, kShopY);
}

void CLayerPopMenu::_make_sel_char() {
    for (int i = 0; i < 2; ++i) {
        const float x = kStartCharX[i];
        eng::Sprite* character = addCharacterWithName(kStartChars[i], 0, x, kStartCharY, 150, 1.0f);
        const int left = static_cast<int>(kBoxLeft + x - 60);
        const int bottom = static_cast<int>(kBoxBottom + kStartCharY);
        m_menu.add(character, left, left + 120, bottom, bottom + 184);
    }
    eng::Sprite* mark = m_draw->createSpriteWithTexture(
        m_box, m_draw->GetTexture(CDraw::kCharacterFolder, "ch_mark.png"), eng::Rect{0, 0, 76, 76},
        eng::Vec2{kStartCharX[0], kMarkY}, ALIGN_CENTER);
    if (mark) mark->setTag(kMarkTag);
    _update_sel_char();
}

void CLayerPopMenu::_update_sel_char() {
    if (!m_box) return;
    if (eng::Node* mark = m_box->childByTag(kMarkTag)) {
        mark->setPosition(kStartCharX[0] + m_param * (kStartCharX[1] - kStartCharX[0]), kMarkY);
    }
}

// [SECTION] Input ---------------------------------------------------------------------------------

bool CLayerPopMenu::onTouchBegan(const eng::Touch& touch, eng::Event&) {
    if (m_state != STATE_NORMAL) return false;
    pressButton(touch);
    return true;  // nothing reaches the layers below while the popup is up
}

void CLayerPopMenu::onTouchEnded(const eng::Touch& touch, eng::Event&) {
    const int entry = releaseButton(touch);
    if (entry >= ENTRY_CLOSE && entry <= ENTRY_CHAR1) selectAction(entry);
}

void CLayerPopMenu::onKeyReleased(eng::KeyCode key, eng::Event& event) {
    if (m_kind == KIND_START_CHAR) return;  // the starting character must be chosen
    if (takeBackKey(key, event)) selectAction(ENTRY_CLOSE);
}

// Enter and Space press the first button (확인, or the first of two); ← and → pick one of the
// two starting characters.
int CLayerPopMenu::keyButton(eng::KeyCode key) const {
    if (isConfirmKey(key)) return m_menu.menu[ENTRY_FIRST].node ? ENTRY_FIRST : -1;
    if (m_kind != KIND_START_CHAR) return -1;
    if (key == eng::KeyCode::Left) return ENTRY_CHAR0;
    if (key == eng::KeyCode::Right) return ENTRY_CHAR1;
    return -1;
}

// [SECTION] Choices -------------------------------------------------------------------------------

void CLayerPopMenu::selectAction(int entry) {
    if (!knownKind()) {
        moveNextAfter(ENTRY_CLOSE);
        return;
    }
    switch (m_kind) {
        case KIND_QUIT:
            moveNextAfter(entry == ENTRY_SECOND ? RESULT_QUIT_APP : entry);
            return;
        case KIND_REVIEW_ASK:
            if (entry != ENTRY_CLOSE) {
                m_app->reviewDone = 1;
                m_app->Save();
            }
            moveNextAfter(entry);
            return;
        case KIND_REVIEW_STORE:
            if (entry != ENTRY_FIRST) break;
            PPlatformAddon::CallMarketBrowser();
            moveNextAfter(ENTRY_CLOSE, kHostCallDelay);
            return;
        case KIND_EVENT_SHARE:
            if (entry != ENTRY_FIRST) break;
            // Granted when the player shares, whatever the host later says about the sharing.
            // A damaged event character grants nothing, so no reward is announced for it.
            if (eventCharValid()) {
                m_app->charOwned[m_param] = 1;
                m_app->Save();
            }
            PPlatformAddon::CallAppShare();
            moveNextAfter(eventCharValid() ? ENTRY_FIRST : ENTRY_CLOSE, kHostCallDelay);
            return;
        case KIND_START_CHAR:
            if (entry == ENTRY_CHAR0 || entry == ENTRY_CHAR1) {
                m_param = entry - ENTRY_CHAR0;
                _update_sel_char();
                return;
            }
            if (entry != ENTRY_FIRST) break;
            m_app->startCharChosen = 1;
            m_app->selectedChar = kStartChars[m_param];
            m_app->Save();
            moveNextAfter(ENTRY_FIRST);
            return;
        default:
            break;
    }
    moveNextAfter(entry);
}
