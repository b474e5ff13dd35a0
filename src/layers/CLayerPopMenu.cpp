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
    {kNone, kNone, 5, 276, 30, 4, 5, true},    // pause (the close mark goes on with the game)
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

// The starting characters of the choice and where they stand on the box; a finger may touch
// the standing figure.
constexpr int kStartChars[2] = {0, 1};
constexpr float kStartCharX[2] = {158, 342};
constexpr float kStartCharY = 174;
constexpr float kStartNameY = 150;
constexpr int kStartCharHalfWidth = 60, kStartCharHeight = 184;
const eng::Rect kMarkRect{0, 0, 76, 76};  // in "ch_mark.png"
constexpr float kMarkY = 334;

// On the box, whose middle is x 250 (it is 500 wide).
constexpr int kBoxWidth = 500;
constexpr float kBoxMiddle = 250;
const eng::Color4F kDimming{0, 0, 0, 0.6f};
// The title band: bands of "pop_title.png" one under the other. Bands 0 and 1 sit flush with
// the box's top and carry their text a little higher.
const eng::Rect kTitleBandRect{0, 0, 500, 108};
constexpr float kTopBandY = 426, kLowBandY = 396;
constexpr float kTopBandTextY = 62, kLowBandTextY = 54;
constexpr float kTitleSize = 36, kLongTitleSize = 32;
constexpr float kBodyLineGap = 4;  // between the lines of the body, beyond the text size
// New characters in a row, centred, each with its name below.
constexpr int kNewCharStep = 100;
constexpr float kNewCharY = 154, kNewCharNameY = 140, kNewCharScale = 0.8f;
constexpr float kNameSize = 18;
const eng::Vec2 kNewCharTextAt{250, 336};
constexpr float kNewCharTextSize = 20;
// A new place: two lines of text, the place's picture and its name.
const eng::Vec2 kPlaceTitleAt{250, 352}, kPlaceNoteAt{250, 318}, kPlaceNameAt{250, 154};
constexpr float kPlaceTitleSize = 24, kPlaceNoteSize = 18, kPlaceNameSize = 18;
const eng::Vec2 kPlacePictureAt{250, 230};
constexpr float kPlacePictureWidth = 356;
const eng::Vec2 kStarsAt{250, 300};
// The event character, as a new one stands.
constexpr float kEventCharY = 154, kEventNameY = 140, kEventCharScale = 0.8f;

const eng::Color4B kWhite{255, 255, 255, 255};
const eng::Color4B kBlack{0, 0, 0, 255};
const eng::Color4B kPurple{146, 0, 220, 255};
const eng::Color4B kGrey{120, 120, 120, 255};

// How the figures are drawn (AppManager::make_character): moving, or the third still.
constexpr int kStandingFrame = 0, kStillFrame = 3;

// Messages and sounds.
constexpr int kNewCharsMessage = 8;     // "레벨 %d 신규 캐릭터가 추가됐습니다!"
constexpr int kLevelCharsMessage = 11;  // "레벨 %d 캐릭터가 해제됐습니다!"
constexpr int kNewPlaceMessage = 12;    // "새로운 장소가 열렸습니다!"
constexpr int kPlaceNoteMessage = 13;   // "(앞으로 이 장소가 등장합니다)"
constexpr int kOpenSound = 7;           // "eff_popup.mp3"
constexpr int kNoticeSound = 8;         // "eff_popup_notice.mp3"
constexpr int kUnlockSound = 9;         // "eff_popup_open.mp3"
constexpr int kCharacterSound = 4;      // "eff_character.mp3"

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
    m_draw->makeScreenBlind(this, kDimming);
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
    m_app->PlayEff(kOpenSound, false);
    switch (m_kind) {
        case KIND_NEW_CHARS:
        case KIND_EVENT_SHARE:
            m_app->PlayEff(kNoticeSound, false);
            break;
        case KIND_LEVEL_CHARS:
        case KIND_LEVEL_PLACE:
            m_app->PlayEff(kUnlockSound, false);
            break;
        case KIND_EVENT_REWARD:
            m_app->PlayEff(kCharacterSound, false);
            break;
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

void CLayerPopMenu::addText(const char* text, eng::Vec2 at, float size, eng::Color4B colour) {
    eng::Label* label =
        m_draw->DrawText(m_box, text, at.x, at.y, CDraw::kGameFont, size, colour, ALIGN_CENTER);
    if (!label) return;
    label->setAlignment(eng::TextHAlign::Center, eng::TextVAlign::Center);
}

void CLayerPopMenu::make_header_title() {
    const PopupKind& row = rowOf(m_kind);
    if (row.titleRow < 0) return;
    const bool topBand = row.titleRow < 2;
    eng::Rect bandRect = kTitleBandRect;
    bandRect.y = row.titleRow * kTitleBandRect.height;
    eng::Sprite* band = m_draw->createSpriteWithTexture(
        m_box, m_draw->GetTexture(CDraw::kMenuFolder, "pop_title.png"), bandRect,
        eng::Vec2{kBoxMiddle, topBand ? kTopBandY : kLowBandY}, ALIGN_CENTER);
    if (!band) return;
    const bool withLevel = m_kind == KIND_LEVEL_CHARS || m_kind == KIND_LEVEL_PLACE;
    const std::string title =
        withLevel ? formatted(row.titleMsg, m_param) : std::string(MSG_TEXT[row.titleMsg]);
    const bool longTitle =
        m_kind == KIND_REVIEW_STORE || m_kind == KIND_REVIEW_THANKS || m_kind == KIND_START_CHAR;
    m_draw->DrawText(band, title, kBoxMiddle, topBand ? kTopBandTextY : kLowBandTextY,
                     CDraw::kGameFont, longTitle ? kLongTitleSize : kTitleSize, kWhite,
                     ALIGN_CENTER);
}

void CLayerPopMenu::make_default_txt() {
    const PopupKind& row = rowOf(m_kind);
    if (row.bodyMsg < 0) return;
    eng::Label* body = m_draw->DrawText(m_box, MSG_TEXT[row.bodyMsg], kBoxMiddle, row.bodyY,
                                        CDraw::kGameFont, row.bodySize, kBlack, ALIGN_CENTER);
    if (!body) return;
    body->setAlignment(eng::TextHAlign::Center, eng::TextVAlign::Center);
    body->setLineHeight(row.bodySize + kBodyLineGap);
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
    m_draw->DrawText(m_box, CHAR_DATA[character].name, x, nameY, CDraw::kGameFont, kNameSize,
                     kBlack, ALIGN_CENTER);
    return sprite;
}

void CLayerPopMenu::_make_new_char() {
    const int msg = m_kind == KIND_NEW_CHARS ? kNewCharsMessage : kLevelCharsMessage;
    addText(formatted(msg, m_param).c_str(), kNewCharTextAt, kNewCharTextSize, kPurple);
    int shown[kCharCount];
    int n = 0;
    for (int c = 0; c < kCharCount; ++c) {
        if (CHAR_DATA[c].openLevel == m_param) shown[n++] = c;
    }
    const int firstX = (kBoxWidth - n * kNewCharStep) / 2 + kNewCharStep / 2;
    for (int i = 0; i < n; ++i) {
        addCharacterWithName(shown[i], kStillFrame, firstX + i * static_cast<float>(kNewCharStep),
                             kNewCharY, kNewCharNameY, kNewCharScale);
    }
}

void CLayerPopMenu::_make_get_new_place() {
    addText(MSG_TEXT[kNewPlaceMessage], kPlaceTitleAt, kPlaceTitleSize, kBlack);
    addText(MSG_TEXT[kPlaceNoteMessage], kPlaceNoteAt, kPlaceNoteSize, kGrey);
    const int place = m_app->get_lvup_bg_index(m_param);
    // A level that opens no place shows the words alone.
    if (place < kFirstPlaceWithPicture || place >= kPlaceCount) return;
    m_draw->createSpriteWithTexture(
        m_box, m_draw->GetTexture(CDraw::kMenuFolder, "pop.png"),
        eng::Rect{0, (place - 1) * kPlaceHeight, kPlacePictureWidth, kPlaceHeight}, kPlacePictureAt,
        ALIGN_CENTER);
    addText(PLACE_NAME[place], kPlaceNameAt, kPlaceNameSize, kBlack);
}

void CLayerPopMenu::_make_review_star() {
    m_draw->createSpriteWithTexture(m_box, m_draw->GetTexture(CDraw::kMenuFolder, "pop.png"),
                                    kStarsRect, kStarsAt, ALIGN_CENTER);
}

bool CLayerPopMenu::eventCharValid() const {
    return isCharacter(m_param);
}

void CLayerPopMenu::_make_event_char() {
    if (!eventCharValid()) return;
    addCharacterWithName(m_param, kStandingFrame, kBoxMiddle, kEventCharY, kEventNameY,
                         kEventCharScale);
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
        eng::Sprite* character =
            addCharacterWithName(kStartChars[i], kStandingFrame, x, kStartCharY, kStartNameY, 1.0f);
        const int left = static_cast<int>(kBoxLeft + x - kStartCharHalfWidth);
        const int bottom = static_cast<int>(kBoxBottom + kStartCharY);
        m_menu.add(character, left, left + 2 * kStartCharHalfWidth, bottom,
                   bottom + kStartCharHeight);
    }
    eng::Sprite* mark = m_draw->createSpriteWithTexture(
        m_box, m_draw->GetTexture(CDraw::kCharacterFolder, "ch_mark.png"), kMarkRect,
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
    // Enter on a paused game goes on with it: the keys a player presses to carry on never
    // throw the game away.
    if (isConfirmKey(key) && m_kind == KIND_PAUSE) return ENTRY_CLOSE;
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
