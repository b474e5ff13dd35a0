// AppManager: the interface pieces several screens share (coin and level boxes, picture
// digits, characters, popup bodies and buttons, the shine, toasts, the place background).
//
// [SECTION] Standard toasts
// [SECTION] Interface builders
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/AppManager.h"
#include "app/CNumberBox.h"
#include "draw/CDraw.h"
#include "draw/SelectMenu.h"
#include "engine/action/Act.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Utf8.h"
#include "quiz/ContentTables.h"

// [SECTION] Standard toasts -----------------------------------------------------------------------

const ToastRule kStandardToasts[kStandardToastCount] = {
    {0, kToastContextShop, 40},     // "10 코인을 획득했습니다"
    {1, kToastContextRevival, 29},  // "부활이 취소됐습니다"
    {1, kToastAnyContext, 33},      // "보상이 취소됐습니다"
    {10, kToastAnyContext, 32},     // "영상을 불러오는 중입니다"
    {100, kToastAnyContext, 34},    // "네트워크 연결을 확인해주세요"
};

// The first matching row wins, so the order of the table matters: type 1 in the revival context
// gives 29, and in other contexts it falls through to the wildcard row and gives 33. With the
// wildcard row first, 29 could not be reached. Type 0 outside the shop context matches nothing and
// gives -1.
int32_t findToastMessage(int32_t type, int32_t context) {
    for (const ToastRule& rule : kStandardToasts) {
        if (rule.type != type) continue;
        if (rule.context == kToastAnyContext || rule.context == context) return rule.message;
    }
    return -1;
}

// [SECTION] Interface builders --------------------------------------------------------------------

namespace {

// Source areas in the picture sheets, as x, y, width, height. The two coin boxes, the level box
// and the plus mark share common.png: the boxes are stacked in rows of 56, and the mark starts at
// 184, where the wide box ends.
const eng::Rect kCoinBoxWide{0, 56, 184, 56};
const eng::Rect kCoinBoxNarrow{0, 112, 164, 56};
const eng::Rect kLevelBox{0, 0, 160, 56};
const eng::Rect kCoinPlusMark{184, 56, 56, 56};
const eng::Rect kPopupBody{0, 0, 500, 480};
const eng::Rect kShine{0, 0, 512, 512};
const eng::Rect kToastBanner{0, 0, 540, 60};
const eng::Rect kPlaceBackground{0, 0, 540, 960};

constexpr int kDigitWidth = 38;
constexpr int kDigitHeight = 56;
constexpr int kDigitAdvance = 36;  // neighbouring digits overlap by 2 pixels

// A sheet holds two columns of five characters, and each character is a strip of four frames, 464
// pixels wide.
constexpr int kCharsPerSheet = 10;
constexpr int kCharFrameWidth = 116;
constexpr int kCharFrameHeight = 184;
constexpr int kCharCellWidth = 4 * kCharFrameWidth;
constexpr int kCharCellsPerColumn = 5;

constexpr int kPopupButtonKinds = 6;  // cells of the button sheet
constexpr int kPopupButtonWidth = 188;
constexpr int kPopupButtonHeight = 84;
constexpr int kPopupButtonY = 84;  // in body coordinates
// Touch areas in screen points for a body at its default place (bottom-left at (20, 286)).
constexpr int kPopupButtonLeft = -74;
// Left and right are offsets from a button's x in the body: the body's left edge at 20, minus or
// plus half a button (94), gives -74 and 114.
constexpr int kPopupButtonRight = 114;
// The button centre is at 286 + 84 = 370 on screen, so the picture covers 328 to 412; the touch
// area reaches 2 points further at each end.
constexpr int kPopupButtonBottom = 326;
constexpr int kPopupButtonTop = 414;

constexpr int kToastZ = 90000;
constexpr size_t kToastLongText = 26;  // code points; longer texts are drawn smaller
constexpr float kToastLongScale = 0.8f;
constexpr float kToastFade = 0.2f;

const eng::Color4B kCoinTextColor{0, 0, 0, 255};
const eng::Color4B kLevelTextColor{188, 44, 0, 255};
const eng::Color4B kToastTextColor{255, 255, 255, 255};

// The format must take exactly one int. A name longer than 31 characters would be cut; both
// formats used here fit with any int.
std::string sheetName(const char* format, int index) {
    char name[32];
    std::snprintf(name, sizeof name, format, index);
    return name;
}

// A box picture centred at (x, y) that keeps hold of the number label put on it later.
CNumberBox* addNumberBox(eng::Node* parent, const eng::Rect& rect, float x, float y) {
    auto box = std::make_shared<CNumberBox>();
    box->setTexture(CDraw::GetInstance()->GetTexture(CDraw::kMenuFolder, "common.png"));
    box->setTextureRect(rect);
    box->setAnchorPoint(CDraw::getAnchorPoint(ALIGN_CENTER));
    box->setPosition(x, y);
    parent->addChild(box);
    // The parent now holds the box; the plain pointer is for use while it stays there.
    return box.get();
}

// The label starts as "0" and gets its real text from the update call that follows. It is both
// tagged and handed to the box, so it can be found either way by numberLabelOf.
void addNumberLabel(CNumberBox* box, float x, float y, float size, eng::Color4B color, int tag) {
    std::shared_ptr<eng::Label> label =
        CDraw::GetInstance()->DrawText("0", x, y, CDraw::kGameFont, size, color, ALIGN_CENTER);
    if (!label) return;
    label->setTag(tag);
    box->addChild(label);
    box->setNumberLabel(label);
}

// The box's own label; for a box made elsewhere, its first label child with the tag.
eng::Label* numberLabelOf(eng::Node* box, int tag) {
    if (box == nullptr) return nullptr;
    // A CNumberBox answers from the label it was given, even if that is null; the tag is not
    // looked at.
    if (auto* numberBox = dynamic_cast<CNumberBox*>(box)) return numberBox->numberLabel();
    for (const std::shared_ptr<eng::Node>& child : box->children()) {
        if (child->tag() != tag) continue;
        // A child with the right tag that is no label is passed over and the search goes on. Tags
        // are not unique: the coin burst and the coin label both use 0.
        if (auto* label = dynamic_cast<eng::Label*>(child.get())) return label;
    }
    return nullptr;
}

// Does nothing when the box is null or has no label, so the update methods need no checks of their
// own.
void showNumber(eng::Node* box, int tag, const std::string& text) {
    if (eng::Label* label = numberLabelOf(box, tag)) label->setString(text);
}

// For -5 the cast gives 2^64 - 5, and taking that from 0 wraps round to 5.
uint64_t magnitude(int64_t value) {
    // Unsigned negation keeps the smallest 64-bit value exact.
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

// Expects a character that is not negative. Character 17, frame 2: j is 7, so the cell is in
// column 1, row 2, at (464, 368), and the frame starts at (464 + 232, 368) = (696, 368).
eng::Rect characterFrame(int character, int frame) {
    const int j = character % kCharsPerSheet;
    const int cellX = kCharCellWidth * (j / kCharCellsPerColumn);
    const int cellY = kCharFrameHeight * (j % kCharCellsPerColumn);
    return eng::Rect(static_cast<float>(cellX + frame * kCharFrameWidth), static_cast<float>(cellY),
                     kCharFrameWidth, kCharFrameHeight);
}

// The still frame shown for each frame kind 1..3 (kind 0 animates frames 0 and 1).
int stillFrameOfKind(int frameKind) {
    switch (frameKind) {
        case 1:
            return 2;
        case 2:
            return 3;
        // Kind 3 lands here and shows the first frame of the loop, as does any unknown kind.
        default:
            return 0;
    }
}

}  // namespace

eng::Sprite* AppManager::makeCoinBox(eng::Node* parent, int32_t value, float x, float y,
                                     bool wide) {
    // Checked first because addNumberBox uses the parent without a test.
    if (parent == nullptr) return nullptr;
    CNumberBox* box = addNumberBox(parent, wide ? kCoinBoxWide : kCoinBoxNarrow, x, y);
    addNumberLabel(box, 98, 28, 24, kCoinTextColor, kCoinLabelTag);
    updateCoinBox(box, value);
    return box;
}

// A negative value is the signal for the saved balance, so a negative amount cannot be shown here;
// 0 is shown as "0".
void AppManager::updateCoinBox(eng::Node* box, int32_t value) {
    showNumber(box, kCoinLabelTag, std::to_string(value < 0 ? coinCount : value));
}

// Unlike updateCoinBox, this has no fallback to the saved coins: 3 gives "+3", 0 gives "0" and -2
// gives "-2".
void AppManager::updateGamePlusCoin(eng::Node* box, int32_t value) {
    showNumber(box, kCoinLabelTag, (value >= 1 ? "+" : "") + std::to_string(value));
}

eng::Sprite* AppManager::_addCoinPlus(eng::Node* box, bool show) {
    CDraw* draw = CDraw::GetInstance();
    eng::Sprite* plus =
        draw->createSpriteWithTexture(box, draw->GetTexture(CDraw::kMenuFolder, "common.png"),
                                      kCoinPlusMark, eng::Vec2(166, 28), ALIGN_CENTER, show);
    // Lets whatever is put on the mark fade together with it.
    if (plus != nullptr) plus->setCascadeOpacity(true);
    return plus;
}

// The burst starts at once, the sound follows after 0.1 s and the number changes at 0.25 s, while
// the burst is still fresh. Only a box centred at exactly x = 450 gets the burst at 394; any other
// gets 380. The height is fixed at 926, so the box is expected in the top row of the screen.
void AppManager::makeAniCoinPlus(eng::Node* parent, eng::Node* box, int32_t value, bool inGame) {
    if (parent == nullptr || box == nullptr) return;
    // The burst sits over the coin icon of the box, whose place differs between screens.
    make_ani_plus_star(parent, box->position().x == 450.0f ? 394.0f : 380.0f, 926.0f);
    PlayEffAfterDelay(0.1f, 5, parent, false, 0.0f);
    // The value and the display style are copied into the callback, which works on the node handed
    // to it rather than on a kept box pointer.
    CDraw::delay_and_callfuncN(box, 0.25f, [this, value, inGame](eng::Node* target) {
        if (inGame) {
            updateGamePlusCoin(target, value);
        } else {
            updateCoinBox(target, value);
        }
    });
}

void AppManager::make_ani_plus_star(eng::Node* parent, float x, float y) {
    CDraw* draw = CDraw::GetInstance();
    eng::Sprite* burst = draw->makeDefaultSprite(parent, x, y, true, kCoinBurstTag, -1);
    if (burst == nullptr) return;
    burst->setAnchorPoint({0.5f, 0.5f});
    // The removal has to come last in the sequence: it takes the container away once the frames
    // have played, so repeated bursts do not pile up on the parent.
    burst->runAction(eng::Act::sequence(
        {CDraw::eff_make_animate(draw->GetTexture(CDraw::kGameFolder, "eff_coin.png"), 10, 150, 150,
                                 5, 1, 0.03f, 0, 0),
         eng::Act::removeSelf()}));
}

eng::Sprite* AppManager::makeLevelBox(eng::Node* parent, int32_t level, float x, float y) {
    if (parent == nullptr) return nullptr;
    CNumberBox* box = addNumberBox(parent, kLevelBox, x, y);
    // The number is a child of the box, so it fades with the box only through this.
    box->setCascadeOpacity(true);
    addNumberLabel(box, 114, 28, 30, kLevelTextColor, kLevelLabelTag);
    updateLvBox(box, level);
    return box;
}

// The level is shown as given; a negative value has no special meaning here.
void AppManager::updateLvBox(eng::Node* box, int32_t level) {
    showNumber(box, kLevelLabelTag, std::to_string(level));
}

// Builds the number from one sprite per digit inside an empty container. The sign is dropped. For
// 205 the digits stand at x = 0, 36 and 72, and the 5 is cut from the sheet at x = 38 * 5 = 190.
eng::Sprite* AppManager::make_img_num(eng::Node* parent, int64_t value, float x, float y,
                                      int /*mark*/) {
    CDraw* draw = CDraw::GetInstance();
    eng::Sprite* number = draw->makeDefaultSprite(parent, x, y, true, CDraw::kNoTag, -1);
    if (number == nullptr) return nullptr;
    number->setCascadeOpacity(true);
    const std::string digits = std::to_string(magnitude(value));
    TexturePtr sheet = draw->GetTexture(CDraw::kGameFolder, "num_1.png");
    for (size_t i = 0; i < digits.size(); ++i) {
        const int d = digits[i] - '0';
        draw->createSpriteWithTexture(
            number, sheet,
            eng::Rect(static_cast<float>(kDigitWidth * d), 0, kDigitWidth, kDigitHeight),
            eng::Vec2(static_cast<float>(kDigitAdvance * i), 0), ALIGN_LEFT | ALIGN_BOTTOM);
    }
    // The container has no picture to take a size from, so it is set by hand for the anchor to
    // centre the digits. Three digits give 36 * 3 + 4 = 112 wide; the last one ends at 72 + 38 =
    // 110.
    number->setContentSize(
        {static_cast<float>(kDigitAdvance * digits.size() + 4), static_cast<float>(kDigitHeight)});
    return number;
}

eng::Sprite* AppManager::make_character(eng::Node* parent, int32_t character, int frameKind,
                                        float x, float y, int align, float scale) {
    if (parent == nullptr) return nullptr;
    // An index from outside the table (an edited save, say) shows the first character.
    if (character < 0 || character >= kCharCount) character = 0;
    CDraw* draw = CDraw::GetInstance();
    // The tens pick the sheet and characterFrame uses the units: character 17 is on ch_menu_1.png.
    TexturePtr sheet = draw->GetTexture(CDraw::kCharacterFolder,
                                        sheetName("ch_menu_%d.png", character / kCharsPerSheet));
    if (frameKind != 0) {
        return draw->createSpriteWithTexture(parent, sheet,
                                             characterFrame(character, stillFrameOfKind(frameKind)),
                                             eng::Vec2(x, y), align, true, scale);
    }
    eng::Sprite* sprite = draw->makeDefaultSprite(parent, x, y, true, CDraw::kNoTag, -1);
    // makeDefaultSprite takes no alignment, so it is applied here to place the loop just as the
    // stills are placed.
    sprite->setAnchorPoint(CDraw::getAnchorPoint(align));
    const eng::Rect first = characterFrame(character, 0);
    // The loop runs over frames 0 and 1 of the character's strip; the last two arguments are the
    // strip's top-left corner in the sheet.
    sprite->runAction(eng::Act::forever(
        CDraw::eff_make_animate(sheet, 2, kCharFrameWidth, kCharFrameHeight, 0, 1, 0.2f,
                                static_cast<int>(first.x), static_cast<int>(first.y))));
    sprite->setScale(scale);
    return sprite;
}

// With dx and dy at 0 the 500 x 480 body has its bottom-left corner at (20, 286), the place the
// touch areas of make_popup_button are worked out for.
eng::Sprite* AppManager::make_sprite_pop_default(eng::Node* parent, float dx, float dy) {
    CDraw* draw = CDraw::GetInstance();
    return draw->createSpriteWithTexture(parent,
                                         draw->GetTexture(CDraw::kMenuFolder, "m_pop_back.png"),
                                         kPopupBody, eng::Vec2(270 + dx, 526 + dy), ALIGN_CENTER);
}

void AppManager::make_open_ani_pop(eng::Node* body, std::function<void()> onOpened) {
    // With no body there is no animation, and onOpened is not run either.
    if (body == nullptr) return;
    // Set before the action starts, so the popup is not seen at full size first. The elastic curve
    // then swings past 1 before it settles.
    body->setScale(0.0f);
    std::vector<eng::TimedActionPtr> steps = {
        eng::Act::elasticOut(eng::Act::scaleTo(0.8f, 1.0f), 1.0f)};
    // An empty function is left out of the sequence, since calling one would throw.
    if (onOpened) steps.push_back(eng::Act::call(std::move(onOpened)));
    body->runAction(eng::Act::sequence(std::move(steps)));
}

eng::Sprite* AppManager::make_default_button(eng::Node* parent, int kind, float x, float y) {
    if (kind < 0 || kind >= kPopupButtonKinds) return nullptr;
    CDraw* draw = CDraw::GetInstance();
    // The sheet has two columns and three rows, filled row by row: kind 3 is column 1, row 1, at
    // (188, 84).
    const eng::Rect cell(static_cast<float>((kind % 2) * kPopupButtonWidth),
                         static_cast<float>((kind / 2) * kPopupButtonHeight), kPopupButtonWidth,
                         kPopupButtonHeight);
    return draw->createSpriteWithTexture(parent,
                                         draw->GetTexture(CDraw::kMenuFolder, "pop_btn.png"), cell,
                                         eng::Vec2(x, y), ALIGN_CENTER);
}

// The pictures are placed in body coordinates, but the table gets fixed screen areas, which do not
// follow a body moved by dx or dy. One button at 250 is touched from 176 to 364. Two buttons take
// 78 to 266 and 274 to 462, so their areas do not overlap. They are added in the order first,
// second; with a single free place only the first appears.
void AppManager::make_popup_button(eng::Node* body, S_SELECT_MENU_TABLE& table, int first,
                                   int second) {
    if (first < 0) return;
    struct Placed {
        int kind;
        int x;
    };
    const std::vector<Placed> buttons = second < 0
                                            ? std::vector<Placed>{{first, 250}}
                                            : std::vector<Placed>{{first, 152}, {second, 348}};
    for (const Placed& button : buttons) {
        // A button that could not be pressed is not drawn either.
        if (table.count >= S_SELECT_MENU_TABLE::kCapacity) return;
        eng::Sprite* picture =
            make_default_button(body, button.kind, static_cast<float>(button.x), kPopupButtonY);
        table.add(picture, button.x + kPopupButtonLeft, button.x + kPopupButtonRight,
                  kPopupButtonBottom, kPopupButtonTop);
    }
}

eng::Sprite* AppManager::makeAniShine(eng::Node* parent, float x, float y, bool visible,
                                      int opacity) {
    CDraw* draw = CDraw::GetInstance();
    eng::Sprite* shine = draw->createSpriteWithTexture(
        parent, draw->GetTexture(CDraw::kGameFolder, "eff_backlight.png"), kShine, eng::Vec2(x, y),
        ALIGN_CENTER, visible, 2.0f);
    if (shine == nullptr) return nullptr;
    // Clamped before the cast, because 256 would otherwise wrap to 0 and hide the shine.
    shine->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
    // 8 degrees every 0.1 s, repeated without end, makes the 80 degrees a second.
    shine->runAction(eng::Act::forever(eng::Act::rotateBy(0.1f, 8.0f)));
    return shine;
}

void AppManager::showImgToast(eng::Node* parent, const std::string& text, float y, float showTime,
                              float delay) {
    CDraw* draw = CDraw::GetInstance();
    eng::Sprite* banner = draw->createSpriteWithTexture(
        parent, draw->GetTexture(CDraw::kMenuFolder, "toast.png"), kToastBanner, ALIGN_CENTER,
        CDraw::kNoTag, kToastZ, true, 1.0f);
    if (banner == nullptr) return;
    banner->setPosition(270, y);
    banner->setCascadeOpacity(true);
    // The banner starts transparent and cascades its opacity, so the label fades in and out with
    // it. Without a label the empty banner is still shown.
    banner->setOpacity(0);
    std::shared_ptr<eng::Label> label =
        eng::Label::create(text, CDraw::kGameFont, 20, eng::Size(520, 60), eng::TextHAlign::Center,
                           eng::TextVAlign::Center);
    if (label) {
        label->setAnchorPoint(CDraw::getAnchorPoint(ALIGN_CENTER));
        label->setPosition(270, 30);
        label->setTextColor(kToastTextColor);
        // Counts code points, not bytes, because a Hangul syllable takes three bytes in UTF-8. A
        // text of 26 keeps its full size; 27 is drawn at 0.8.
        if (eng::utf8::countCodePoints(text) > kToastLongText) label->setScale(kToastLongScale);
        banner->addChild(label);
    }
    // The banner lives for delay + 0.2 + showTime + 0.2 seconds and then removes itself; a toast
    // from onToast takes 2 seconds in all.
    banner->runAction(eng::Act::sequence({eng::Act::delay(delay), eng::Act::show(),
                                          eng::Act::fadeIn(kToastFade), eng::Act::delay(showTime),
                                          eng::Act::fadeOut(kToastFade), eng::Act::removeSelf()}));
}

// The wait runs on the scene of this moment, but onToast asks for the running scene again, so the
// banner goes to the one that runs then.
void AppManager::setToast(int32_t type, int32_t context) {
    eng::Scene* scene = eng::Director::instance().runningScene();
    CDraw::delay_and_callfunc(scene, 0.15f, [this, type, context] { onToast(type, context); });
}

void AppManager::onToast(int32_t type, int32_t context) {
    const int32_t message = findToastMessage(type, context);
    eng::Scene* scene = eng::Director::instance().runningScene();
    // Covers a pair without a rule (-1), an index past the end of MSG_TEXT and the lack of a
    // scene, all before the text is read.
    if (message < 0 || message >= kMsgCount || scene == nullptr) return;
    showImgToast(scene, MSG_TEXT[message], 490, 1.6f, 0);
}

eng::Sprite* AppManager::make_main_bg(eng::Node* parent) {
    // Has to come before the file name is built: currentBg starts at -1, which names no place.
    setBG();
    CDraw* draw = CDraw::GetInstance();
    return draw->createSpriteWithTexture(
        parent, draw->GetTexture(CDraw::kGameFolder, sheetName("game_bg_%d.jpg", currentBg)),
        kPlaceBackground, eng::Vec2(270, 480), ALIGN_CENTER);
}
