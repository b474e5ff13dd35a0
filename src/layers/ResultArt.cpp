#include "layers/ResultArt.h"

#include "app/AppManager.h"
#include "draw/CDraw.h"
#include "draw/NoteArt.h"
#include "draw/SelectMenu.h"
#include "engine/core/Clock.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kTitleWidth = 360;
constexpr float kTitleHeight = 88;
constexpr int kTitlesPerColumn = 10;
constexpr float kTitleX = 270;

const eng::Vec2 kNumberInBox{126, 24};
const eng::Vec2 kCoinsInBox{134, 24};
constexpr float kCoinCountSize = 40;
const eng::Color4B kWhite{255, 255, 255, 255};

const eng::Rect kMainButtonRect{0, 422, 184, 56};
const eng::Vec2 kMainButtonAt{270, 148};
constexpr int kMainLeft = 170, kMainRight = 370, kMainBottom = 118, kMainTop = 178;

// The top bar: the level box on the left, the coin box on the right.
const eng::Vec2 kTopLevelAt{88, 926};
const eng::Vec2 kTopCoinAt{450, 926};

}  // namespace

void ResultArt::makeTopBar(eng::Node* parent, int levelTag, int coinTag, bool wideCoins) {
    AppManager* app = AppManager::GetInstance();
    if (eng::Node* level =
            app->makeLevelBox(parent, app->userLevel, kTopLevelAt.x, kTopLevelAt.y)) {
        level->setTag(levelTag);
    }
    if (eng::Node* coins =
            app->makeCoinBox(parent, app->coinCount, kTopCoinAt.x, kTopCoinAt.y, wideCoins)) {
        coins->setTag(coinTag);
    }
}

eng::Sprite* ResultArt::makeMainButton(eng::Node* parent, S_SELECT_MENU_TABLE& table, int tag) {
    eng::Sprite* button = makePicture(parent, kMainButtonRect, kMainButtonAt, tag, false);
    table.add(button, kMainLeft, kMainRight, kMainBottom, kMainTop);
    return button;
}

eng::Sprite* ResultArt::makeReviewButton(eng::Node* parent, S_SELECT_MENU_TABLE& table, int tag) {
    static const eng::Vec2 kAt{452, 148};
    constexpr int kLeft = 372, kRight = 532, kBottom = 120, kTop = 176;
    eng::Sprite* button = CDraw::GetInstance()->createSpriteWithTexture(
        parent, NoteArt::sheet(), NoteArt::kReviewButtonRect, kAt, ALIGN_CENTER, false);
    if (button) button->setTag(tag);
    table.add(button, kLeft, kRight, kBottom, kTop);
    return button;
}

eng::Sprite* ResultArt::makeTitle(eng::Node* parent, int column, float y, int tag) {
    const int row = static_cast<int>(eng::Clock::wallSeconds() % kTitlesPerColumn);
    CDraw* draw = CDraw::GetInstance();
    const eng::Rect rect{column * kTitleWidth, row * kTitleHeight, kTitleWidth, kTitleHeight};
    eng::Sprite* title = draw->createSpriteWithTexture(
        parent, draw->GetTexture(kFolder, kTitleSheet), rect, {kTitleX, y}, ALIGN_CENTER);
    if (title) title->setTag(tag);
    return title;
}

eng::Sprite* ResultArt::makePicture(eng::Node* parent, eng::Rect rect, eng::Vec2 at, int tag,
                                    bool visible) {
    CDraw* draw = CDraw::GetInstance();
    eng::Sprite* picture = draw->createSpriteWithTexture(parent, draw->GetTexture(kFolder, kSheet),
                                                         rect, at, ALIGN_CENTER, visible);
    if (picture) picture->setTag(tag);
    return picture;
}

eng::Sprite* ResultArt::makeBox(eng::Node* parent, eng::Rect rect, float y, int tag) {
    eng::Sprite* box = makePicture(parent, rect, {kBoxStartX, y}, tag, false);
    if (box) box->setCascadeOpacity(true);
    return box;
}

eng::Label* ResultArt::makeCoinCount(eng::Node* box, int32_t coins, int tag) {
    eng::Label* label =
        CDraw::GetInstance()->DrawText(box, std::to_string(coins), kCoinsInBox.x, kCoinsInBox.y,
                                       CDraw::kGameFont, kCoinCountSize, kWhite, ALIGN_CENTER);
    if (label) label->setTag(tag);
    return label;
}

void ResultArt::putNumber(eng::Node* box, int64_t value) {
    AppManager::GetInstance()->make_img_num(box, value, kNumberInBox.x, kNumberInBox.y, 0);
}

void ResultArt::setCoinCount(eng::Label* label, int32_t coins) {
    if (label) label->setString(std::to_string(coins));
}
