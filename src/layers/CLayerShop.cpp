// The coin shop.
//
// [SECTION] Building
// [SECTION] Input
// [SECTION] Host answers
// [SECTION] Closing
#include "layers/CLayerShop.h"

#include <cstdio>

#include "app/AppManager.h"
#include "draw/CDraw.h"
#include "draw/PageHeader.h"
#include "engine/scene/Sprite.h"
#include "platform/PPlatformAddon.h"
#include "quiz/ContentTables.h"

namespace {

constexpr const char* kShopSheet = "shop.png";

const eng::Rect kVideoButtonRect(0, 88, 184, 88);
const eng::Rect kBuyButtonRect(184, 88, 184, 88);
const eng::Vec2 kCoinBoxPosition(450, 926);
constexpr float kRowPictureX = 180;
constexpr float kRowButtonX = 382;
constexpr float kFirstRowY = 716;
constexpr float kRowStep = 106;
// Half of the 88-unit button picture. Rows are 106 apart, so neighbouring touch areas keep a gap
// of 18. Sideways the area runs from 282 to 482, 8 units beyond the 184-wide picture on each side.
constexpr int kButtonHalfHeight = 44;
constexpr int kButtonLeft = 282;
constexpr int kButtonRight = 482;
const eng::Vec2 kPriceOnButton(92, 40);
constexpr float kPriceSize = 30;
const eng::Color4B kPriceColour{0, 0, 0, 255};

constexpr int kMenuMusic = 0;
constexpr int kVideoKind = 1;

// The host's purchase failures the shop names; any other value that is not a credit is a
// plain failure.
struct PurchaseFailure {
    int32_t value;
    int32_t message;  // MSG_TEXT index
};
constexpr PurchaseFailure kPurchaseFailures[] = {
    {-1, 36},                // "결제가 취소됐습니다"
    {-103, 35},              // "결제 정보를 불러오지 못했습니다"
    {-105, 35}, {-110, 38},  // "결제가 대기 중입니다. 거래를 완료하세요"
    {-300, 34},              // "네트워크 연결을 확인해주세요"
};
constexpr int32_t kPurchaseFailedMessage = 37;  // "결제가 실패했습니다"
constexpr int32_t kCoinsGainedMessage = 39;     // "'%d' 코인을 획득했습니다"

// Rows go downwards from the free one: row 0 is at 716, row 1 at 610 and row 5 at 186.
float rowY(int row) {
    return kFirstRowY - kRowStep * static_cast<float>(row);
}

// The row pictures lie in the sheet in two columns, 204 wide and 80 high, starting at y 168. Row 3
// is column 1 of the second line, at (204, 248).
eng::Rect rowPictureRect(int row) {
    return eng::Rect(static_cast<float>(204 * (row % 2)), static_cast<float>(168 + 80 * (row / 2)),
                     204, 80);
}

}  // namespace

// [SECTION] Building ------------------------------------------------------------------------------

CLayerShop* CLayerShop::open(CZorvLayer* opener, bool inMenu, int tag, int waitingState) {
    if (!opener) return nullptr;
    // Set before the popup is created, since restartMenuMusic reads it from AppManager to decide
    // whether the shop may start the menu music.
    AppManager::GetInstance()->shopInMenu = inMenu;
    return opener->openPopup<CLayerShop>(kPopupZOrder, tag, waitingState);
}

bool CLayerShop::init() {
    if (!CZorvLayer::init()) return false;
    m_menu.clear();
    Init_Var();
    makeListeners();
    // The shop stays in STATE_INIT until the timer below calls onProcNormal, kOpenDelay after it
    // is built.
    m_state = STATE_INIT;
    init_sprite_shop();
    CDraw::delay_and_callfunc(this, kOpenDelay, [this] { onProcNormal(); });
    m_app->setBannerAD(true);
    return true;
}

void CLayerShop::init_sprite_shop() {
    m_app->make_main_bg(this);
    TexturePtr sheet = m_draw->GetTexture(CDraw::kMenuFolder, kShopSheet);
    // The header goes first so that its back button becomes entry 0. The loop then adds row r as
    // entry r + 1: the video is 1 and the products are 2 to 6, as Entry expects.
    PageHeader::make(this, sheet, m_menu);
    m_coinBox =
        m_app->makeCoinBox(this, m_app->coinCount, kCoinBoxPosition.x, kCoinBoxPosition.y, true);
    if (m_coinBox) m_coinBox->setTag(kCoinBoxTag);

    for (int row = 0; row < kRowCount; ++row) {
        const float y = rowY(row);
        m_draw->createSpriteWithTexture(this, sheet, rowPictureRect(row), {kRowPictureX, y},
                                        ALIGN_CENTER);
        const bool free = row == 0;
        eng::Sprite* button = m_draw->createSpriteWithTexture(
            this, sheet, free ? kVideoButtonRect : kBuyButtonRect, {kRowButtonX, y}, ALIGN_CENTER);
        if (!free) {
            // The price table is indexed by row, not by product: product 0 sits in row 1 and takes
            // entry 1.
            m_draw->DrawText(button, SHOP_PRICE_TEXT[row], kPriceOnButton.x, kPriceOnButton.y,
                             CDraw::kGameFont, kPriceSize, kPriceColour, ALIGN_CENTER);
        }
        const int centre = static_cast<int>(y);
        m_menu.add(button, kButtonLeft, kButtonRight, centre - kButtonHalfHeight,
                   centre + kButtonHalfHeight);
    }
}

void CLayerShop::update_coin_box() {
    m_app->makeAniCoinPlus(this, m_coinBox, -1, false);
}

// [SECTION] Input ---------------------------------------------------------------------------------

bool CLayerShop::onTouchBegan(const eng::Touch& touch, eng::Event&) {
    pressButton(touch);
    return true;  // full screen: nothing below hears a touch while the shop is open
}

void CLayerShop::onTouchEnded(const eng::Touch& touch, eng::Event&) {
    const int index = releaseButton(touch);
    // A negative index means that no button was released; without the check it would reach the
    // last branch of onButton and be taken for a product.
    if (index >= 0) onButton(index);
}

void CLayerShop::onButton(int index) {
    if (index == ENTRY_BACK) {
        moveNextAfter(0);
    } else if (index == ENTRY_VIDEO) {
        startHostRequest(STATE_WAIT_VIDEO);
        PPlatformAddon::ShowVideoAD(kVideoKind);
    } else {
        startHostRequest(STATE_WAIT_PURCHASE);
        // Entry 2 asks for product 0 and entry 6 for product 4.
        PPlatformAddon::Purchase(index - ENTRY_FIRST_PRODUCT);
    }
}

// Called before the host, so the waiting state is in place when an answer comes. Clearing
// m_purchaseHeard lets a new purchase be answered after an earlier one, and m_musicStopped records
// that the shop owes the music a restart.
void CLayerShop::startHostRequest(int waitingState) {
    m_app->stopBGM();
    m_musicStopped = true;
    m_purchaseHeard = false;
    m_state = waitingState;
}

bool CLayerShop::waitsForHost() const {
    // A video answer leaves its state at once, so the state alone is enough. A purchase keeps
    // STATE_WAIT_PURCHASE while its toast shows, and only the flag tells that the host has already
    // answered.
    return m_state == STATE_WAIT_VIDEO || (m_state == STATE_WAIT_PURCHASE && !m_purchaseHeard);
}

void CLayerShop::onKeyReleased(eng::KeyCode key, eng::Event& event) {
    if (takeBackKey(key, event)) Move_Next();
}

// [SECTION] Host answers --------------------------------------------------------------------------

void CLayerShop::onSendIntValue(int32_t value) {
    // Only the answer the shop waits for counts: a stray or repeated one must neither credit
    // again nor give input back while a payment or a close is pending.
    if (m_state == STATE_WAIT_VIDEO) {
        onVideoAnswer(value);
    } else if (m_state == STATE_WAIT_PURCHASE && !m_purchaseHeard) {
        onPurchaseAnswer(value);
    }
}

void CLayerShop::onVideoAnswer(int32_t value) {
    // Credited and saved at once, so closing the shop before the toast keeps the coins.
    if (value == 0) {
        m_app->addCoins(kVideoCoins);
        m_app->Save();
    }
    restartMenuMusic();
    // Unlike after a purchase, the state returns to normal straight away, and the toast follows
    // half a second later.
    m_state = STATE_NORMAL;
    CDraw::delay_and_callfunc(this, kAnswerDelay, [this, value] { onVideoShop(value); });
}

void CLayerShop::onPurchaseAnswer(int32_t value) {
    // The flag turns away further answers while the state stays STATE_WAIT_PURCHASE. onProcNormal
    // ends that state 0.5 + 1.5 = 2 s after the answer.
    m_purchaseHeard = true;
    CDraw::delay_and_callfunc(this, kAnswerDelay, [this, value] { onPurchaseShop(value); });
}

void CLayerShop::onVideoShop(int32_t value) {
    if (value == 0) update_coin_box();
    m_app->setToast(value, kToastContextShop);
}

void CLayerShop::onPurchaseShop(int32_t value) {
    // Only the display is refreshed here, as no coins are added in the shop for a purchase.
    if (isPurchaseCredit(value)) update_coin_box();
    m_app->showImgToast(this, purchaseToastText(value), kToastY, kToastSeconds, 0);
    restartMenuMusic();
    CDraw::delay_and_callfunc(this, kReopenDelay, [this] { onProcNormal(); });
}

bool CLayerShop::isPurchaseCredit(int32_t value) {
    // The loop has no count of products: it relies on productCoins giving zero or less past the
    // last one. The value must match an amount exactly, so 200 is a credit and 250 is not, and
    // zero or a negative value can't match.
    for (int product = 0; AppManager::productCoins(product) > 0; ++product) {
        if (AppManager::productCoins(product) == value) return true;
    }
    return false;
}

std::string CLayerShop::purchaseToastText(int32_t value) {
    // Credits are tested first, then the named failures, then the general message: 200 gives the
    // coins text, -110 gives message 38, and an unlisted -7 gives message 37.
    if (isPurchaseCredit(value)) {
        char text[64];
        std::snprintf(text, sizeof text, MSG_TEXT[kCoinsGainedMessage], value);
        return text;
    }
    for (const PurchaseFailure& failure : kPurchaseFailures) {
        if (failure.value == value) return MSG_TEXT[failure.message];
    }
    return MSG_TEXT[kPurchaseFailedMessage];
}

void CLayerShop::restartMenuMusic() {
    // Both an answer and the closing of the shop come through here. The flag is cleared on the
    // first call, so the music is not started from the beginning a second time.
    if (!m_musicStopped) return;
    m_musicStopped = false;
    if (m_app->shopInMenu) m_app->playBGM(kMenuMusic);
}

// [SECTION] Closing -------------------------------------------------------------------------------

void CLayerShop::Move_Next() {
    restartMenuMusic();  // left while waiting: the menu plays on
    closePopup(0);
}
