// The win result: a popup the game scene opens over a won game. The golden bell rings, the
// level box shows the level gained and the coin box the coins of the game; one video may double
// those coins, a second win in a row on shows the streak, the review button opens the game's
// quizzes over the result, and the main-menu button (or the back key) tells the game scene to
// leave. The result was recorded before the layer opened: only the doubling changes the save.
#pragma once

#include <cstdint>

#include "layers/CZorvLayer.h"
#include "layers/GameResult.h"

namespace eng {
class Label;
class Node;
}  // namespace eng

class CLayerResultWin : public CZorvLayer {
public:
    // Waiting for the host's answer to the doubling video.
    static constexpr int STATE_WAIT_VIDEO = STATE_WAIT;

    // The button table.
    enum Entry { ENTRY_DOUBLE = 0, ENTRY_MAIN = 1, ENTRY_REVIEW = 2 };
    // The review of the game is open over the result.
    static constexpr int STATE_REVIEW = STATE_WAIT + 1;

    // Children by tag.
    enum {
        TAG_SHINE = 0,
        TAG_BELL = 1,
        TAG_TITLE = 2,
        TAG_CHARACTER = 3,
        TAG_LEVEL_BOX = 4,
        TAG_COIN_BOX = 5,
        TAG_COIN_COUNT = 6,  // inside the coin box
        TAG_DOUBLE_BUTTON = 7,
        TAG_MAIN_BUTTON = 8,
        TAG_TOP_LEVEL = 9,
        TAG_TOP_COINS = 10,
        TAG_REVIEW_BUTTON = 11,
        TAG_STREAK = 12,
        TAG_REVIEW = 13,  // the review, while it is open
    };

    static constexpr float kOpeningSeconds = 2.7f;
    static constexpr float kDoubleDelay = 0.5f;  // from the watched answer to the coins

    bool init() override;
    void onProcNormal() override;
    void Move_Next() override;
    void onSendIntValue(int32_t value) override;
    void onClosePopupValue(int value) override;

    bool doubleOffered() const { return m_doubleOffer; }

protected:
    bool onTouchBegan(const eng::Touch& touch, eng::Event& event) override;
    void onTouchEnded(const eng::Touch& touch, eng::Event& event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event& event) override;
    bool isButtonEnabled(int index) const override;
    // The doubling video: given up as a video with nothing to report, and the offer stands.
    bool waitsForHost() const override { return m_state == STATE_WAIT_VIDEO && !m_rewardPending; }
    void giveUpHost() override { m_state = STATE_NORMAL; }

private:
    void InitVar();
    void InitSpriteResultWin();
    void startAni();
    void onAniDoneBell(eng::Node* bell);
    void requestVideo();
    void proc_coin_double();
    void moveMain();
    void makeStreak();
    void openReview();

    bool m_doubleOffer = true;
    // A watched answer was taken and the coins follow shortly: further answers are not news.
    bool m_rewardPending = false;
};
