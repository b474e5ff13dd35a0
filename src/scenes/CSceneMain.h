// The main menu, the hub every scene returns to: the room with its crowd of 100 contestants,
// the logo, level and coins, the start button and four small buttons. Before it takes input it
// runs the chain of start checks (welcome, starting character, new characters, new place,
// level-up, review request or share event), each a popup whose closing leads to the next, and
// the chain ends in the opening animation. It plays nothing itself but the menu's own sounds.
#pragma once

#include <memory>

#include "layers/CZorvLayer.h"

class CSceneMain : public CZorvLayer {
public:
    // Child tags.
    enum {
        TAG_LOGO = 0,
        TAG_BG_ANI = 1,
        TAG_LEVEL_BOX = 2,
        TAG_COIN_BOX = 3,
        TAG_START = 4,
        TAG_RANKING = 5,
        TAG_SKIN = 6,
        TAG_RECORD = 7,
        TAG_OPTION = 8,
        TAG_BADGE = 9,
        TAG_CROWD = 1000,
        TAG_POPUP = 1001,
        TAG_SHOP = 1002,
    };
    // The button table.
    enum Entry { ENTRY_SHOP, ENTRY_RANKING, ENTRY_SKIN, ENTRY_RECORD, ENTRY_OPTION, ENTRY_START };
    // m_result: the next scene.
    enum { RESULT_SKIN = 2, RESULT_RECORD = 3, RESULT_OPTION = 4, RESULT_GAME = 5 };
    // Waiting states: which popup is open.
    enum {
        STATE_CHECK_POPUP = 10,
        STATE_REVIEW = 11,
        STATE_REVIEW_FOLLOW_UP = 12,
        STATE_SHARE_OFFER = 13,
        STATE_SHARE_REWARD = 14,
        STATE_START_CHARACTER = 15,
        STATE_QUIT = 16,
        STATE_SHOP = 17,
    };
    // The main menu's own popup numbering (openPopUp).
    enum {
        POPUP_SHOP = 0,
        POPUP_WELCOME = 7,
        POPUP_START_CHARACTER = 8,
        POPUP_CHARACTER_NOTICE = 9,
        POPUP_NEW_PLACE = 10,
        POPUP_LEVEL_UP = 11,
        POPUP_REVIEW = 12,
        POPUP_SHARE_OFFER = 13,
        POPUP_SHARE_REWARD = 14,
        POPUP_REVIEW_YES = 15,
        POPUP_REVIEW_NO = 16,
        POPUP_QUIT = 17,
    };
    static constexpr int kCharacterNoticeVersion = 35;
    static constexpr float kStartAniDelay = 0.5f;
    static constexpr float kTransitionSeconds = 0.3f;
    static constexpr int kLeaderBoard = 100;
    static constexpr int kNoiseSound = 13;

    static std::shared_ptr<eng::Scene> createScene();
    bool init() override;

    // --- Building ---
    void InitVar();
    void InitSpriteChar();
    void InitSpriteMain();
    // --- Start checks ---
    void proc_start_check();
    int _get_start_check(int from);
    // --- Popups ---
    void openPopUp(int type, int arg = 0);
    // --- Opening ---
    void start_ani();
    void onDoneStart();
    void onProcNormal() override;

    void Move_Next() override;
    void onSendIntValue(int32_t value) override;
    void onClosePopupValue(int value) override;

protected:
    bool onTouchBegan(const eng::Touch& touch, eng::Event& event) override;
    void onTouchEnded(const eng::Touch& touch, eng::Event& event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event& event) override;
    int keyButton(eng::KeyCode key) const override;
    void onKeyButton(int index) override { onButton(index); }

private:
    void makeBoxes();
    void makeButtons();
    eng::Node* makeMenuSprite(int tag, eng::Vec2 position, const eng::Rect& rect);
    void addBadge(eng::Node* button, float x, bool shown);
    void hideBadge(int buttonTag);
    void showShareReward();
    void rebuildMenu();
    void pressRanking();
    void onButton(int index);  // a button released, by a finger or its key
    eng::Node* crowd() const { return childByTag(TAG_CROWD); }

    int m_newCharLevel = 0;
    int m_newPlaceLevel = 0;
    int m_reviewLevel = 0;
    int m_eventChar = -1;
    eng::Node* m_coinBox = nullptr;
};
