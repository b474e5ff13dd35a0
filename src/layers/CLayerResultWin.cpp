// The win result layer.
//
// [SECTION] Building
// [SECTION] Opening
// [SECTION] Input
// [SECTION] The doubling video
// [SECTION] The review and the streak
// [SECTION] Leaving
#include "layers/CLayerResultWin.h"

#include <cstdio>
#include <string>

#include "app/AppManager.h"
#include "draw/CDraw.h"
#include "engine/action/Act.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "layers/CLayerReview.h"
#include "layers/ResultArt.h"
#include "platform/PPlatformAddon.h"
#include "quiz/ContentTables.h"
#include "util/ZorvUtil.h"

namespace {

constexpr int kWinSound = 34;
constexpr int kBellSound = 3;
constexpr int kMsgLevelUp = 28;      // "내 레벨이 + 1 상승했습니다"
constexpr int kMsgCoinsGained = 39;  // "'%d' 코인을 획득했습니다"
constexpr int kRewardedVideo = 1;

constexpr float kBlindOpacity = 0.8f;
const eng::Vec2 kShineAt{270, 520};
constexpr float kTitleY = 700;
const eng::Rect kBellRect{0, 0, 308, 380};
const eng::Vec2 kBellStart{270, 1150};  // above the screen
const eng::Vec2 kBellHung{270, 932};
const eng::Vec2 kCharacterAt{270, 540};
const eng::Vec2 kDoubleAt{270, 262};
constexpr int kDoubleLeft = 90, kDoubleRight = 450, kDoubleBottom = 202, kDoubleTop = 322;

// The opening, in seconds from the moment the layer is built.
constexpr float kBellSoundAt = 0.5f;
constexpr float kBellDrop = 0.5f;
constexpr float kTitleIn = 0.5f;
constexpr float kTitleStartScale = 1.8f;
constexpr float kCharacterGrow = 0.8f;
constexpr float kLevelBoxAt = 0.7f;
constexpr float kCoinBoxAt = 1.2f;
constexpr float kDoubleAtTime = 1.7f;
constexpr float kDoubleGrow = 0.3f;
constexpr float kMainAt = 2.2f;
constexpr float kMainFade = 0.5f;

constexpr float kToastY = 490;
constexpr float kLevelToastSeconds = 1.6f;
constexpr float kCoinToastSeconds = 1.5f;
constexpr float kCoinToastDelay = 0.2f;

// The current win streak, under the title.
constexpr int32_t kShownStreak = 2;
const eng::Vec2 kStreakAt{270, 632};
constexpr float kStreakSize = 26;
const eng::Size kStreakPlate{220, 40};
const eng::Color4B kStreakColour{255, 214, 64, 255};
const eng::Color4F kStreakPlateColour{0.0f, 0.0f, 0.0f, 0.55f};

std::string coinsGainedText(int32_t coins) {
    char text[96];
    std::snprintf(text, sizeof text, MSG_TEXT[kMsgCoinsGained], static_cast<int>(coins));
    return text;
}

}  // namespace

// [SECTION] Building ------------------------------------------------------------------------------

bool CLayerResultWin::init() {
    if (!CZorvLayer::init()) return false;
    InitVar();
    InitSpriteResultWin();
    makeListeners();
    m_app->setBannerAD(true);
    m_app->PlayEff(kWinSound, false);
    return true;
}

void CLayerResultWin::InitVar() {
    m_menu.clear();
    m_state = STATE_INIT;
    m_doubleOffer = true;
    m_rewardPending = false;
}

void CLayerResultWin::InitSpriteResultWin() {
    m_draw->makeScreenBlind(this, eng::Color4F{0, 0, 0, kBlindOpacity});
    if (eng::Node* shine = m_app->makeAniShine(this, kShineAt.x, kShineAt.y, true, 255)) {
        shine->setTag(TAG_SHINE);
    }
    ResultArt::makeTitle(this, 0, kTitleY, TAG_TITLE);
    eng::Sprite* bell =
        m_draw->createSpriteWithTexture(this, m_draw->GetTexture(ResultArt::kFolder, "bell.png"),
                                        kBellRect, kBellStart, ALIGN_CENTER);
    if (bell) bell->setTag(TAG_BELL);
    if (eng::Node* character = m_app->make_character(this, m_app->selectedChar, 0, kCharacterAt.x,
                                                     kCharacterAt.y, ALIGN_CENTER, 1.0f)) {
        character->setTag(TAG_CHARACTER);
    }

    eng::Sprite* levelBox =
        ResultArt::makeBox(this, ResultArt::kNumberBoxRect, ResultArt::kNumberBoxY, TAG_LEVEL_BOX);
    ResultArt::putNumber(levelBox, 1);  // one level gained
    eng::Sprite* coinBox =
        ResultArt::makeBox(this, ResultArt::kCoinBoxRect, ResultArt::kCoinBoxY, TAG_COIN_BOX);
    ResultArt::makeCoinCount(coinBox, m_app->gameCoinsCredited, TAG_COIN_COUNT);

    eng::Sprite* doubleButton = ResultArt::makePicture(this, ResultArt::kDoubleCoinRect, kDoubleAt,
                                                       TAG_DOUBLE_BUTTON, false);
    if (doubleButton) doubleButton->setScale(0);
    m_menu.add(doubleButton, kDoubleLeft, kDoubleRight, kDoubleBottom, kDoubleTop);
    eng::Sprite* mainButton = ResultArt::makeMainButton(this, m_menu, TAG_MAIN_BUTTON);
    if (mainButton) mainButton->setOpacity(0);
    eng::Sprite* review = ResultArt::makeReviewButton(this, m_menu, TAG_REVIEW_BUTTON);
    if (review) review->setOpacity(0);
    makeStreak();

    ResultArt::makeTopBar(this, TAG_TOP_LEVEL, TAG_TOP_COINS, false);
    startAni();
}

// [SECTION] Opening -------------------------------------------------------------------------------

void CLayerResultWin::startAni() {
    using eng::Act;
    m_app->PlayEffAfterDelay(kBellSoundAt, kBellSound, this, false, 0);
    if (eng::Node* bell = childByTag(TAG_BELL)) {
        bell->runAction(Act::sequence({Act::moveTo(kBellDrop, kBellHung),
                                       Act::callN([this](eng::Node* n) { onAniDoneBell(n); })}));
    }
    if (eng::Node* title = childByTag(TAG_TITLE)) {
        title->setScale(kTitleStartScale);
        title->setOpacity(0);
        title->runAction(Act::spawn({Act::scaleTo(kTitleIn, 1.0f), Act::fadeIn(kTitleIn)}));
    }
    if (eng::Node* character = childByTag(TAG_CHARACTER)) {
        character->setScale(0);
        character->runAction(Act::bounceOut(Act::scaleTo(kCharacterGrow, 1.0f)));
    }
    auto slideIn = [this](int tag, float at) {
        eng::Node* box = childByTag(tag);
        if (!box) return;
        const eng::Vec2 end{ResultArt::kBoxEndX, box->position().y};
        box->runAction(Act::sequence(
            {Act::delay(at), Act::show(), Act::moveTo(ResultArt::kBoxSlideSeconds, end)}));
    };
    slideIn(TAG_LEVEL_BOX, kLevelBoxAt);
    slideIn(TAG_COIN_BOX, kCoinBoxAt);
    if (eng::Node* button = childByTag(TAG_DOUBLE_BUTTON)) {
        button->runAction(Act::sequence({Act::delay(kDoubleAtTime), Act::show(),
                                         Act::bounceOut(Act::scaleTo(kDoubleGrow, 1.0f))}));
    }
    for (int tag : {TAG_MAIN_BUTTON, TAG_REVIEW_BUTTON}) {
        if (eng::Node* button = childByTag(tag)) {
            button->runAction(
                Act::sequence({Act::delay(kMainAt), Act::show(), Act::fadeIn(kMainFade)}));
        }
    }
    CDraw::delay_and_callfunc(this, kOpeningSeconds, [this] { onProcNormal(); });
}

void CLayerResultWin::onAniDoneBell(eng::Node* bell) {
    using eng::Act;
    bell->runAction(Act::forever(Act::sequence(
        {Act::rotateBy(0.5f, 45), Act::rotateBy(1.0f, -90), Act::rotateBy(0.5f, 45)})));
}

void CLayerResultWin::onProcNormal() {
    m_app->showImgToast(this, MSG_TEXT[kMsgLevelUp], kToastY, kLevelToastSeconds, 0);
    m_state = STATE_NORMAL;
}

// [SECTION] Input ---------------------------------------------------------------------------------

bool CLayerResultWin::isButtonEnabled(int index) const {
    return index != ENTRY_DOUBLE || m_doubleOffer;
}

bool CLayerResultWin::onTouchBegan(const eng::Touch& touch, eng::Event&) {
    pressButton(touch);
    return true;  // nothing under the result reacts to a touch
}

void CLayerResultWin::onTouchEnded(const eng::Touch& touch, eng::Event&) {
    switch (releaseButton(touch)) {
        case ENTRY_DOUBLE:
            requestVideo();
            break;
        case ENTRY_MAIN:
            moveMain();
            break;
        case ENTRY_REVIEW:
            openReview();
            break;
        default:
            break;
    }
}

void CLayerResultWin::onKeyReleased(eng::KeyCode key, eng::Event& event) {
    if (takeBackKey(key, event)) moveMain();
}

// [SECTION] The doubling video --------------------------------------------------------------------

void CLayerResultWin::requestVideo() {
    m_state = STATE_WAIT_VIDEO;
    PPlatformAddon::ShowVideoAD(kRewardedVideo);
}

void CLayerResultWin::onSendIntValue(int32_t value) {
    // Only the answer to our own request counts, and only the first one.
    if (m_state != STATE_WAIT_VIDEO || m_rewardPending) return;
    if (value == 0) {
        m_rewardPending = true;
        CDraw::delay_and_callfunc(this, kDoubleDelay, [this] { proc_coin_double(); });
        return;
    }
    if (value > 0) m_app->setToast(value, 0);
    m_state = STATE_NORMAL;
}

void CLayerResultWin::proc_coin_double() {
    m_rewardPending = false;
    if (m_doubleOffer) {
        const int32_t extra = m_app->gameCoinsCredited;
        m_app->addCoins(extra);
        m_app->Save();
        m_doubleOffer = false;
        CDraw::SetSpriteVisible(childByTag(TAG_DOUBLE_BUTTON), false);
        m_app->makeAniCoinPlus(this, childByTag(TAG_TOP_COINS), -1, false);
        if (eng::Node* box = childByTag(TAG_COIN_BOX)) {
            ResultArt::setCoinCount(box->childByTagAs<eng::Label>(TAG_COIN_COUNT), 2 * extra);
        }
        m_app->showImgToast(this, coinsGainedText(extra), kToastY, kCoinToastSeconds,
                            kCoinToastDelay);
    }
    m_state = STATE_NORMAL;
}

// [SECTION] The review and the streak ------------------------------------------------------------

// "3연승 중!" on a dark plate under the title, from the second win in a row on.
void CLayerResultWin::makeStreak() {
    if (m_app->winStreak < kShownStreak) return;
    char text[48];
    std::snprintf(text, sizeof text, "%d연승 중!", static_cast<int>(m_app->winStreak));
    // The plate is drawn in the layer's own coordinates; the words go on the layer over it.
    if (eng::DrawNode* plate = m_draw->make_blind(
            this, kStreakAt.x - kStreakPlate.width / 2, kStreakAt.y - kStreakPlate.height / 2,
            kStreakPlate.width, kStreakPlate.height, kStreakPlateColour)) {
        plate->setTag(TAG_STREAK);
    }
    m_draw->DrawText(this, text, kStreakAt.x, kStreakAt.y, CDraw::kGameFont, kStreakSize,
                     kStreakColour, ALIGN_CENTER);
}

// The review opens over the result and hands it back as it was: nothing of the result waits on
// a clock, and host answers are not awaited while it is open.
void CLayerResultWin::openReview() {
    openPopup<CLayerReview>(kPopupZOrder, TAG_REVIEW, STATE_REVIEW);
}

void CLayerResultWin::onClosePopupValue(int) {
    if (m_state == STATE_REVIEW) m_state = STATE_NORMAL;
}

// [SECTION] Leaving -------------------------------------------------------------------------------

void CLayerResultWin::moveMain() {
    ZorvUtil::StopEffAll();
    m_state = STATE_END;
    // The game scene replaces itself; this layer goes with it.
    if (CZorvLayer* parent = opener()) parent->onClosePopupValue(RESULT_TO_MENU);
}

void CLayerResultWin::Move_Next() {
    closePopup(m_result);
}
