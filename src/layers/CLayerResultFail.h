// The fail result: a popup the game scene opens when the player's own character is out. It
// shows the place reached, the coins of the game and why the answer was wrong, and, while the
// game still allows one, a revival offer that runs out after a short countdown: watch a video
// or pay coins (with the coin shop one popup away). Once no countdown runs, the review button
// opens the game's quizzes over the result. A revival reports back and closes the layer;
// otherwise the player leaves for the main menu, perhaps through an interstitial.
#pragma once

#include <cstdint>
#include <string>

#include "layers/CZorvLayer.h"
#include "layers/GameResult.h"

namespace eng {
class Node;
}

class CLayerResultFail : public CZorvLayer {
public:
    // Waiting states.
    static constexpr int STATE_WAIT_VIDEO = 10;   // the host's answer to the revival video
    static constexpr int STATE_POPUP_COINS = 11;  // the not-enough-coins popup is open
    static constexpr int STATE_SHOP = 12;         // the coin shop is open
    static constexpr int STATE_REVIEW = 13;       // the review of the game is open

    // The button table.
    enum Entry { ENTRY_MAIN = 0, ENTRY_VIDEO = 1, ENTRY_COINS = 2, ENTRY_REVIEW = 3 };

    // Children by tag; those from TAG_VIDEO_BUTTON on belong to the revival panel.
    enum {
        TAG_BLIND = 0,
        TAG_SPIRAL = 1,
        TAG_TITLE = 2,
        TAG_CHARACTER = 3,
        TAG_PLACE_BOX = 4,
        TAG_COIN_BOX = 5,
        TAG_EXPLANATION = 6,
        TAG_MAIN_BUTTON = 7,
        TAG_PANEL = 8,
        TAG_VIDEO_BUTTON = 9,
        TAG_COIN_BUTTON = 10,
        TAG_COUNTDOWN = 11,
        TAG_TOP_LEVEL = 12,
        TAG_TOP_COINS = 13,
    };
    // Children this layer opens.
    static constexpr int TAG_POPUP_COINS = 14;
    static constexpr int TAG_SHOP = 15;
    static constexpr int TAG_REVIEW_BUTTON = 16;
    static constexpr int TAG_REVIEW = 17;

    static constexpr int kMaxRevivals = 3;
    static constexpr int kOfferSeconds = 8;
    static constexpr int kFirstCountdown = 4;  // the countdown digit as the offer opens
    static constexpr float kTickSeconds = 0.1f;
    static constexpr float kOpeningWithOffer = 2.5f;
    static constexpr float kOpeningWithoutOffer = 2.0f;

    bool init() override;
    void onProcNormal() override;
    void Move_Next() override;
    void onSendIntValue(int32_t value) override;
    void onClosePopupValue(int value) override;

    int revivalPrice() const { return m_revivalPrice; }
    bool offerOpen() const { return m_offerOpen; }
    int remainingSeconds() const { return m_remaining; }

protected:
    bool onTouchBegan(const eng::Touch& touch, eng::Event& event) override;
    void onTouchEnded(const eng::Touch& touch, eng::Event& event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event& event) override;
    bool isButtonEnabled(int index) const override;
    // The revival video: given up as a video with nothing to report (the offer stays, frozen).
    bool waitsForHost() const override { return m_state == STATE_WAIT_VIDEO; }
    void giveUpHost() override { m_state = STATE_NORMAL; }

private:
    void InitVar();
    // The price of a revival for the game as it stands, -1 when none is offered.
    int get_rev_coin() const;
    void InitSpriteResultFail();
    void makeRevivalPanel();
    void makeAniRoll(eng::Node* spiral);
    void startAni();
    bool offered() const { return m_revivalPrice >= 0; }

    // The countdown: one chain of ticks 0.1 s apart while the offer runs.
    void proc_popup_time();
    void scheduleTick();
    void showCountdown(int shown);
    void closeOffer();
    void pauseTime();
    void resumeTime();

    void requestVideo();
    void proc_revival_coin();
    void openShop();
    void backToOffer();
    void moveMain();

    // The review of the game never takes time from a running revival offer: it opens once the
    // offer has run out or was never made, or while the countdown is frozen.
    bool reviewReachable() const { return !offered() || !m_offerOpen || m_paused; }
    void showReviewButton();
    void openReview();

    int64_t m_lastTick = 0;  // wall clock of the previous tick, 0 before the first
    int m_shownCount = kFirstCountdown;
    int m_remaining = kOfferSeconds;
    bool m_offerOpen = true;
    bool m_paused = false;
    int m_revivalPrice = -1;
};
