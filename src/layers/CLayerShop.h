// The coin shop: a full-screen popup over the main menu, character selection or the fail
// result. One free row (a rewarded video for 10 coins) and five coin products bought through
// the host. While the host works the shop stops the music and waits; its answer arrives through
// the opener's routing of onSendIntValue. Closing reports 0 to the opener, which then refreshes
// its own coin box. Purchases are credited by AppManager before the shop hears of them.
#pragma once

#include <cstdint>
#include <string>

#include "layers/CZorvLayer.h"

namespace eng {
class Sprite;
}

class CLayerShop : public CZorvLayer {
public:
    enum ShopState {
        STATE_WAIT_VIDEO = 11,     // the host plays the free video
        STATE_WAIT_PURCHASE = 12,  // the host runs a purchase, then its toast shows
    };
    static constexpr int kCoinBoxTag = 0;
    static constexpr int kVideoCoins = 10;
    static constexpr int kRowCount = 6;  // the free video, then the products 0..4
    static constexpr float kOpenDelay = 0.1f;
    static constexpr float kAnswerDelay = 0.5f;  // from the host's answer to its toast
    static constexpr float kReopenDelay = 1.5f;  // from a purchase toast to input again
    static constexpr float kToastY = 490.0f;
    static constexpr float kToastSeconds = 2.0f;
    // The button table: the back button, the free video, then one row per product.
    enum Entry { ENTRY_BACK = 0, ENTRY_VIDEO = 1, ENTRY_FIRST_PRODUCT = 2 };

    // Opens the shop over `opener` the standard way: whether the menu music is to come back
    // after the host's screens goes to AppManager, the opener waits in `waitingState`, the
    // shop is added with `tag`. Null when it could not be built (the opener's state unchanged).
    static CLayerShop* open(CZorvLayer* opener, bool inMenu, int tag, int waitingState);

    bool init() override;
    void Init_Var() {}
    void init_sprite_shop();
    void update_coin_box();
    void onVideoShop(int32_t value);
    void onPurchaseShop(int32_t value);

    void Move_Next() override;
    void onSendIntValue(int32_t value) override;

    // The toast text a purchase answer turns into: the coins for a real credit, the host's
    // failure otherwise.
    static std::string purchaseToastText(int32_t value);
    static bool isPurchaseCredit(int32_t value);  // 100, 200, 500, 1000 or 2000

protected:
    bool onTouchBegan(const eng::Touch& touch, eng::Event& event) override;
    void onTouchEnded(const eng::Touch& touch, eng::Event& event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event& event) override;
    // A purchase the host finishes after the player gave up is still credited by AppManager.
    bool waitsForHost() const override;
    void giveUpHost() override { Move_Next(); }

private:
    void onButton(int index);
    void startHostRequest(int waitingState);
    void onVideoAnswer(int32_t value);
    void onPurchaseAnswer(int32_t value);
    void restartMenuMusic();

    eng::Sprite* m_coinBox = nullptr;
    bool m_musicStopped = false;   // the shop stopped the music and has not restarted it
    bool m_purchaseHeard = false;  // the pending purchase has its answer; more are strays
};
