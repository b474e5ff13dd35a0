// The fail result layer and its revival offer.
//
// [SECTION] Building
// [SECTION] Opening
// [SECTION] The countdown
// [SECTION] Input
// [SECTION] Revival
// [SECTION] Host answers and popups
// [SECTION] The review
// [SECTION] Leaving
#include "layers/CLayerResultFail.h"

#include <algorithm>
#include <string>

#include "app/AppManager.h"
#include "draw/CDraw.h"
#include "draw/QuizCard.h"
#include "engine/action/Act.h"
#include "engine/core/Clock.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "layers/CLayerPopMenu.h"
#include "layers/CLayerReview.h"
#include "layers/CLayerShop.h"
#include "layers/ResultArt.h"
#include "platform/PPlatformAddon.h"
#include "quiz/ContentTables.h"
#include "util/ZorvUtil.h"

namespace {

constexpr int kFirstFailSound = 35;  // four fail jingles from here
constexpr int kFailSoundCount = 4;
constexpr int kPanelSound = 10;
constexpr int kTickSound = 33;
constexpr int kMsgRevivalQuestion = 2;  // "부활하시겠습니까?"
constexpr int kRewardedVideo = 1;
// Marks the pending tick among this layer's actions, so that pauseTime and resumeTime can stop it
// without touching the opening's delayed calls.
constexpr int kTickActionTag = 0x5A10;
// The not-enough-coins popup reports the entry pressed; its second entry is the shop button.
constexpr int kShopChosen = CLayerPopMenu::ENTRY_SECOND;

// Revival prices by the contestants left when the player fell.
struct RevivalPrice {
    // The lowest number of remaining contestants for which the row applies.
    int32_t fewestLeft;
    int price;
};
// Rows must run from the highest limit to the lowest, because get_rev_coin takes the first one
// that fits. With 45 left, the row for 60 fails and the row for 30 gives a price of 60.
constexpr RevivalPrice kRevivalPrices[] = {{60, 30}, {30, 60}, {1, 100}};

// The number shown is the seconds left over this, rounded down: 4 at the start, 0 at the end.
constexpr float kSecondsPerShownStep = 1.7f;

const eng::Rect kSpiralRect{0, 0, 512, 512};
const eng::Vec2 kSpiralAt{270, 652};
// At this step a full turn takes 45 steps, or 4.5 seconds.
constexpr float kSpiralStep = 8;  // degrees each 0.1 s
constexpr float kTitleY = 780;
const eng::Vec2 kCharacterAt{270, 652};
constexpr float kCharacterStartScale = 3.0f;
constexpr int kCharacterStill = 2;
const eng::Vec2 kExplanationAt{270, 514};
const eng::Size kExplanationBox{428, 96};
constexpr float kExplanationSize = 24;

// The revival panel waits left of the screen and slides in over the bottom of the screen.
const eng::Vec2 kPanelOut{-270, 266};
const eng::Vec2 kPanelIn{270, 266};
constexpr float kPanelSlide = 0.5f;
const eng::Vec2 kQuestionOnPanel{270, 132};
constexpr float kQuestionSize = 30;
const eng::Vec2 kCharacterOnPanel{82, 104};
constexpr float kPanelCharacterScale = 0.8f;
const eng::Vec2 kVideoOnPanel{170, 58};
const eng::Vec2 kCoinsOnPanel{370, 58};
const eng::Vec2 kPriceOnButton{122, 44};
constexpr float kPriceSize = 30;
const eng::Vec2 kCountdownOnPanel{424, 132};
// These limits are on the screen, for the panel at rest at kPanelIn, while the button positions
// above are on the panel. The middles, 170 and 370, agree with the x of kVideoOnPanel and
// kCoinsOnPanel, so moving a button means changing both.
constexpr int kVideoLeft = 78, kVideoRight = 262, kCoinsLeft = 278, kCoinsRight = 462;
constexpr int kRevivalBottom = 196, kRevivalTop = 284;

const eng::Color4B kWhite{255, 255, 255, 255};
const eng::Color4B kBlack{0, 0, 0, 255};

// The opening, in seconds from the moment the layer is built.
constexpr float kBlindFade = 1.0f;
constexpr float kTitleIn = 0.5f;
constexpr float kTitleStartScale = 1.8f;
constexpr float kCharacterShrink = 2.0f;
constexpr float kCharacterEndScale = 0.5f;
constexpr float kCharacterSpin = -40;  // degrees each 0.1 s
constexpr float kExplanationAtTime = 0.5f;
constexpr float kExplanationFade = 0.5f;
constexpr float kPlaceBoxAt = 0.5f;
constexpr float kCoinBoxAt = 1.0f;
constexpr float kMainAt = 1.5f;
constexpr float kPanelAt = 2.0f;

// The place the player reached: one behind those still standing.
int placeReached(int32_t remainPlayers) {
    // With 5 still standing the player was sixth. A count of zero or less still gives 2, since a
    // player who failed is never shown as first.
    return remainPlayers > 0 ? remainPlayers + 1 : 2;
}

}  // namespace

// [SECTION] Building ------------------------------------------------------------------------------

bool CLayerResultFail::init() {
    if (!CZorvLayer::init()) return false;
    // Has to come before the sprites are built: it works out the revival price, which decides
    // whether there is a panel and what its coin button says.
    InitVar();
    InitSpriteResultFail();
    makeListeners();
    m_app->setBannerAD(true);
    // The current second picks the jingle: a remainder of 0 to 3 gives sounds 35 to 38.
    m_app->PlayEff(kFirstFailSound + static_cast<int>(eng::Clock::wallSeconds() % kFailSoundCount),
                   false);
    return true;
}

void CLayerResultFail::InitVar() {
    m_menu.clear();
    m_state = STATE_INIT;
    // Zero tells proc_popup_time that no tick has come before, so the first one takes no time off.
    m_lastTick = 0;
    m_shownCount = kFirstCountdown;
    m_remaining = kOfferSeconds;
    m_offerOpen = true;
    m_paused = false;
    m_revivalPrice = get_rev_coin();
}

// A result of -1 means no offer, which is what offered tests. That happens after kMaxRevivals
// revivals, or when fewer than one contestant is left and no row of the table fits.
int CLayerResultFail::get_rev_coin() const {
    if (m_app->revivalCount >= kMaxRevivals) return -1;
    for (const RevivalPrice& row : kRevivalPrices) {
        if (m_app->lastRemainPlayers >= row.fewestLeft) return row.price;
    }
    return -1;  // nobody left to play on against
}

// Builds the children and then starts their opening, which finds them by tag and so has to come
// last. Buttons enter m_menu in the order of enum Entry.
void CLayerResultFail::InitSpriteResultFail() {
    if (eng::Node* blind = m_draw->makeScreenBlind(this, eng::Color4F{0, 0, 0, 1})) {
        blind->setTag(TAG_BLIND);
    }
    eng::Sprite* spiral = m_draw->createSpriteWithTexture(
        this, m_draw->GetTexture(ResultArt::kFolder, "eff_spiral.png"), kSpiralRect, kSpiralAt,
        ALIGN_CENTER);
    if (spiral) {
        spiral->setTag(TAG_SPIRAL);
        makeAniRoll(spiral);
    }
    ResultArt::makeTitle(this, 1, kTitleY, TAG_TITLE);
    if (eng::Node* character =
            m_app->make_character(this, m_app->selectedChar, kCharacterStill, kCharacterAt.x,
                                  kCharacterAt.y, ALIGN_CENTER, kCharacterStartScale)) {
        character->setTag(TAG_CHARACTER);
    }

    eng::Sprite* placeBox =
        ResultArt::makeBox(this, ResultArt::kNumberBoxRect, ResultArt::kNumberBoxY, TAG_PLACE_BOX);
    ResultArt::putNumber(placeBox, placeReached(m_app->lastRemainPlayers));
    eng::Sprite* coinBox =
        ResultArt::makeBox(this, ResultArt::kCoinBoxRect, ResultArt::kCoinBoxY, TAG_COIN_BOX);
    ResultArt::makeCoinCount(coinBox, m_app->gameCoinsCredited, -1);

    if (auto text = eng::Label::create(QuizCard::explanationText(m_app->lastQuizId),
                                       CDraw::kGameFont, kExplanationSize, kExplanationBox,
                                       eng::TextHAlign::Center, eng::TextVAlign::Center)) {
        text->setAnchorPoint({0.5f, 0.5f});
        text->setPosition(kExplanationAt);
        text->setTextColor(kWhite);
        addChild(text, 0, TAG_EXPLANATION);
    }

    ResultArt::makeMainButton(this, m_menu, TAG_MAIN_BUTTON);
    if (offered()) {
        makeRevivalPanel();
    } else {
        // Two empty entries stand in for the video and coin buttons, so that the review button
        // added next still gets index 3, ENTRY_REVIEW.
        m_menu.addPlaceholder();
        m_menu.addPlaceholder();
    }
    ResultArt::makeReviewButton(this, m_menu, TAG_REVIEW_BUTTON);

    ResultArt::makeTopBar(this, TAG_TOP_LEVEL, TAG_TOP_COINS, true);
    startAni();
}

// Adds the video button and then the coin button to m_menu, filling entries 1 and 2. The panel
// waits off screen at kPanelOut until startAni slides it in.
void CLayerResultFail::makeRevivalPanel() {
    eng::Sprite* panel =
        ResultArt::makePicture(this, ResultArt::kRevivalPanelRect, kPanelOut, TAG_PANEL, false);
    m_draw->DrawText(panel, MSG_TEXT[kMsgRevivalQuestion], kQuestionOnPanel.x, kQuestionOnPanel.y,
                     CDraw::kGameFont, kQuestionSize, kBlack, ALIGN_CENTER);
    m_app->make_character(panel, m_app->selectedChar, 0, kCharacterOnPanel.x, kCharacterOnPanel.y,
                          ALIGN_HCENTER, kPanelCharacterScale);
    eng::Sprite* video = ResultArt::makePicture(panel, ResultArt::kVideoRevivalRect, kVideoOnPanel,
                                                TAG_VIDEO_BUTTON, true);
    m_menu.add(video, kVideoLeft, kVideoRight, kRevivalBottom, kRevivalTop);
    eng::Sprite* coins = ResultArt::makePicture(panel, ResultArt::kCoinRevivalRect, kCoinsOnPanel,
                                                TAG_COIN_BUTTON, true);
    m_draw->DrawText(coins, std::to_string(m_revivalPrice), kPriceOnButton.x, kPriceOnButton.y,
                     CDraw::kGameFont, kPriceSize, kBlack, ALIGN_CENTER);
    m_menu.add(coins, kCoinsLeft, kCoinsRight, kRevivalBottom, kRevivalTop);
    // The first digit is drawn here because the ticks redraw it only when it changes.
    showCountdown(m_shownCount);
}

void CLayerResultFail::makeAniRoll(eng::Node* spiral) {
    spiral->runAction(eng::Act::forever(eng::Act::rotateBy(kTickSeconds, kSpiralStep)));
}

// [SECTION] Opening -------------------------------------------------------------------------------

void CLayerResultFail::startAni() {
    using eng::Act;
    if (eng::Node* blind = childByTag(TAG_BLIND)) {
        blind->setOpacity(0);
        blind->runAction(Act::fadeIn(kBlindFade));
    }
    if (eng::Node* title = childByTag(TAG_TITLE)) {
        title->setScale(kTitleStartScale);
        title->setOpacity(0);
        title->runAction(Act::spawn({Act::scaleTo(kTitleIn, 1.0f), Act::fadeIn(kTitleIn)}));
    }
    if (eng::Node* character = childByTag(TAG_CHARACTER)) {
        // The two actions run side by side: the shrinking from 3.0 to 0.5 ends after 2 seconds,
        // while the spin goes on, one turn in 0.9 seconds.
        character->runAction(Act::scaleTo(kCharacterShrink, kCharacterEndScale));
        character->runAction(Act::forever(Act::rotateBy(kTickSeconds, kCharacterSpin)));
    }
    if (eng::Node* text = childByTag(TAG_EXPLANATION)) {
        text->setVisible(false);
        text->setOpacity(0);
        text->runAction(Act::sequence(
            {Act::delay(kExplanationAtTime), Act::show(), Act::fadeIn(kExplanationFade)}));
    }
    // Each box waits unseen for its delay, then fades in while sliding to the shared end x. Its y
    // is read from the box, so the same steps serve both rows.
    auto slideIn = [this](int tag, float at) {
        eng::Node* box = childByTag(tag);
        if (!box) return;
        box->setOpacity(0);
        const eng::Vec2 end{ResultArt::kBoxEndX, box->position().y};
        box->runAction(Act::sequence({Act::delay(at), Act::show(),
                                      Act::spawn({Act::moveTo(ResultArt::kBoxSlideSeconds, end),
                                                  Act::fadeIn(ResultArt::kBoxSlideSeconds)})}));
    };
    slideIn(TAG_PLACE_BOX, kPlaceBoxAt);
    slideIn(TAG_COIN_BOX, kCoinBoxAt);
    CDraw::delay_and_show(this, TAG_MAIN_BUTTON, kMainAt);
    if (!offered()) {
        // With no offer there is no panel to wait for, so the layer becomes normal half a second
        // earlier.
        CDraw::delay_and_callfunc(this, kOpeningWithoutOffer, [this] { onProcNormal(); });
        return;
    }
    if (eng::Node* panel = childByTag(TAG_PANEL)) {
        panel->runAction(
            Act::sequence({Act::delay(kPanelAt), Act::show(), Act::moveTo(kPanelSlide, kPanelIn)}));
    }
    m_app->PlayEffAfterDelay(kPanelAt, kPanelSound, this, false, 0);
    // The 2.5 seconds are the panel's delay of 2.0 plus its slide of 0.5, so the countdown starts
    // only when the panel has arrived. Changing either time means changing kOpeningWithOffer too.
    CDraw::delay_and_callfunc(this, kOpeningWithOffer, [this] { onProcNormal(); });
}

void CLayerResultFail::onProcNormal() {
    m_state = STATE_NORMAL;
    if (offered()) proc_popup_time();
    showReviewButton();
}

// [SECTION] The countdown -------------------------------------------------------------------------

void CLayerResultFail::proc_popup_time() {
    // A frozen offer neither loses time nor schedules another tick.
    if (m_paused) return;
    const int64_t now = eng::Clock::wallSeconds();
    if (m_lastTick > 1) {
        // Time comes from the wall clock, not from counting ticks, so a delayed tick still takes
        // off all the seconds that passed. Clock readings are whole seconds, so most ticks take
        // off nothing. A gap longer than what is left stops at 0: 3 left and 10 passed gives 0,
        // not -7.
        m_remaining = static_cast<int>(std::max<int64_t>(0, m_remaining - (now - m_lastTick)));
        // From 8 seconds down to 0 the digits are 4, 4, 3, 2, 2, 1, 1, 0, 0; for example 6 / 1.7
        // is 3.5, shown as 3.
        const int shown = static_cast<int>(m_remaining / kSecondsPerShownStep);
        if (shown != m_shownCount) {
            m_shownCount = shown;
            showCountdown(shown);
            m_app->PlayEff(kTickSound, false);
        }
    }
    // Returning without scheduling is what ends the chain of ticks.
    if (m_remaining < 1) {
        closeOffer();
        return;
    }
    // Moved forward on every tick, so that each second is taken off once.
    m_lastTick = now;
    scheduleTick();
}

// Schedules a single call; proc_popup_time asks for the next one itself, which lets it stop simply
// by not asking.
void CLayerResultFail::scheduleTick() {
    if (eng::Action* tick =
            CDraw::delay_and_callfunc(this, kTickSeconds, [this] { proc_popup_time(); })) {
        tick->setTag(kTickActionTag);
    }
}

void CLayerResultFail::showCountdown(int shown) {
    eng::Node* panel = childByTag(TAG_PANEL);
    if (!panel) return;
    // Each digit is a new node, so the old one has to go first or the two would overlap.
    panel->removeChildByTag(TAG_COUNTDOWN);
    if (eng::Node* number =
            m_app->make_img_num(panel, shown, kCountdownOnPanel.x, kCountdownOnPanel.y, 0)) {
        number->setTag(TAG_COUNTDOWN);
    }
}

void CLayerResultFail::closeOffer() {
    // From here isButtonEnabled refuses the video and coin buttons, even while the panel is still
    // sliding out, and the review becomes reachable.
    m_offerOpen = false;
    if (eng::Node* panel = childByTag(TAG_PANEL)) {
        panel->runAction(
            eng::Act::sequence({eng::Act::moveTo(kPanelSlide, kPanelOut), eng::Act::hide()}));
    }
    showReviewButton();
}

void CLayerResultFail::pauseTime() {
    // An offer that has run out must not be marked as paused, because resumeTime would then open
    // it again.
    if (!m_offerOpen) return;
    m_paused = true;
    stopAllActionsByTag(kTickActionTag);
    showReviewButton();
}

// Starts the offer again from the full time, but only an offer that was frozen while it ran:
// one that has run out stays closed.
void CLayerResultFail::resumeTime() {
    if (!m_paused) return;
    stopAllActionsByTag(kTickActionTag);  // one chain of ticks at a time
    // Restarts the measuring from now, so the time spent frozen is not taken off at the next tick.
    m_lastTick = eng::Clock::wallSeconds();
    m_paused = false;
    m_remaining = kOfferSeconds;
    m_offerOpen = true;
    if (m_shownCount != kFirstCountdown) {
        m_shownCount = kFirstCountdown;
        showCountdown(m_shownCount);
    }
    // Needs m_paused already cleared, or it would return at once and the countdown would never
    // start again.
    proc_popup_time();
    showReviewButton();
}

// [SECTION] Input ---------------------------------------------------------------------------------

bool CLayerResultFail::isButtonEnabled(int index) const {
    if (index == ENTRY_REVIEW) return reviewReachable();
    // The main button is on in every phase of the offer. The revival buttons also stay on while
    // the offer is frozen, so the player can try again after a video that did not succeed.
    return index == ENTRY_MAIN || (offered() && m_offerOpen);
}

bool CLayerResultFail::onTouchBegan(const eng::Touch& touch, eng::Event&) {
    pressButton(touch);
    return true;  // nothing under the result reacts to a touch
}

void CLayerResultFail::onTouchEnded(const eng::Touch& touch, eng::Event&) {
    switch (releaseButton(touch)) {
        case ENTRY_MAIN:
            moveMain();
            break;
        case ENTRY_VIDEO:
            // The countdown is frozen before the request, so the offer cannot run out while the
            // video is showing. The coin button does the same for its popup and the shop.
            pauseTime();
            requestVideo();
            break;
        case ENTRY_COINS:
            pauseTime();
            proc_revival_coin();
            break;
        case ENTRY_REVIEW:
            openReview();
            break;
        default:
            break;
    }
}

void CLayerResultFail::onKeyReleased(eng::KeyCode key, eng::Event& event) {
    if (takeBackKey(key, event)) moveMain();
}

// [SECTION] Revival -------------------------------------------------------------------------------

void CLayerResultFail::requestVideo() {
    // The state is set before the call because onSendIntValue ignores a video answer in any other
    // state, including one that arrives while the call is still running.
    m_state = STATE_WAIT_VIDEO;
    PPlatformAddon::ShowVideoAD(kRewardedVideo);
}

void CLayerResultFail::proc_revival_coin() {
    // Having exactly the price is enough: 60 coins pay a price of 60 and leave 0. With too few,
    // the popup opens over the frozen offer; if it cannot open, the offer starts again so the
    // player is not left waiting.
    if (m_app->coinCount < m_revivalPrice) {
        if (!CLayerPopMenu::open(this, CLayerPopMenu::KIND_NO_COINS, 0, kPopupZOrder,
                                 TAG_POPUP_COINS, STATE_POPUP_COINS)) {
            backToOffer();
        }
        return;
    }
    // The coins are taken and saved before the layer starts to leave, so the payment is stored by
    // the time the revival is reported.
    m_app->coinCount -= m_revivalPrice;
    m_app->Save();
    moveNextAfter(RESULT_REVIVED);
}

void CLayerResultFail::Move_Next() {
    ZorvUtil::StopEffAll();
    closePopup(m_result);  // the game scene revives the player
}

// [SECTION] Host answers and popups ---------------------------------------------------------------

// Answers and closing popups count only in the state that waits for them; anything else (a
// late or repeated answer, one during the opening or while a revival is closing the layer)
// changes nothing, so it can neither reopen input nor let a revival be paid twice.
void CLayerResultFail::onSendIntValue(int32_t value) {
    if (m_state == STATE_SHOP) {
        // While the shop is open, the host's answers belong to it and are passed on unchanged.
        if (CZorvLayer* shop = popup(TAG_SHOP)) shop->onSendIntValue(value);
        return;
    }
    if (m_state != STATE_WAIT_VIDEO) return;
    // Zero grants the revival. A positive value is shown as a toast and a negative one changes
    // nothing on screen; both return to the normal state without calling resumeTime.
    if (value == 0) {
        moveNextAfter(RESULT_REVIVED);
        return;
    }
    if (value > 0) m_app->setToast(value, kToastContextRevival);
    m_state = STATE_NORMAL;  // the offer stays, frozen: try again or pay
}

void CLayerResultFail::onClosePopupValue(int value) {
    // The review does not go through backToOffer, because resumeTime would set a frozen countdown
    // running again.
    if (m_state == STATE_REVIEW) {
        m_state = STATE_NORMAL;  // the offer as it was: run out, never made, or frozen
        return;
    }
    if (m_state == STATE_POPUP_COINS) {
        if (value == kShopChosen) {
            // The offer stays frozen through the change from popup to shop; it starts again only
            // when the shop closes or fails to open.
            openShop();
        } else {
            backToOffer();
        }
        return;
    }
    if (m_state == STATE_SHOP) {
        // The coin count may have changed in the shop, so the top bar is brought up to date before
        // the offer returns.
        m_app->updateCoinBox(childByTag(TAG_TOP_COINS), -1);
        backToOffer();
    }
}

void CLayerResultFail::openShop() {
    ZorvUtil::StopEffAll();
    // Not a menu: the shop leaves the music alone when the host's screens close.
    if (!CLayerShop::open(this, false, TAG_SHOP, STATE_SHOP)) backToOffer();
}

// Used when the coin popup or the shop is done with. The countdown starts again from the full
// time, unlike after a failed video, where the offer stays frozen.
void CLayerResultFail::backToOffer() {
    resumeTime();
    m_state = STATE_NORMAL;
}

// [SECTION] The review ---------------------------------------------------------------------------

void CLayerResultFail::showReviewButton() {
    // Called after each change to the offer, so that the button is seen exactly when
    // isButtonEnabled would accept it; both ask reviewReachable.
    CDraw::SetSpriteVisible(childByTag(TAG_REVIEW_BUTTON), reviewReachable());
}

void CLayerResultFail::openReview() {
    openPopup<CLayerReview>(kPopupZOrder, TAG_REVIEW, STATE_REVIEW);
}

// [SECTION] Leaving -------------------------------------------------------------------------------

void CLayerResultFail::moveMain() {
    ZorvUtil::StopEffAll();
    // Set before the opener is told, so that an answer from the host or a closing popup arriving
    // later finds no state waiting for it.
    m_state = STATE_END;
    // The game scene replaces itself; this layer goes with it.
    const int next = m_app->chkDisplayAD() ? RESULT_TO_MENU_WITH_AD : RESULT_TO_MENU;
    // The layer does not close itself here; it only reports where to go, and without an opener
    // nothing is reported.
    if (CZorvLayer* parent = opener()) parent->onClosePopupValue(next);
}
