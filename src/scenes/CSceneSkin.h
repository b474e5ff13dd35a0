// Character selection: the characters as a strip of cards, one page each, paged by dragging, by
// a quick swipe that carries on by itself, or by two arrows. The button under the card does
// what the shown character allows: select it, buy it with coins, claim it by sharing the game,
// or tell at which level it opens. The coin box opens the shop, the book button the character
// book; leaving returns to the main menu, now and then through an interstitial.
#pragma once

#include <cstdint>
#include <memory>

#include "layers/CZorvLayer.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

class CSceneSkin : public CZorvLayer {
public:
    enum SkinState {
        STATE_BOOK = 11,      // the character book is open
        STATE_NO_COINS = 12,  // the popup telling that coins are lacking is open
        STATE_SHOP = 13,      // the coin shop is open
        STATE_SHARE = 14,     // sharing for a share-event character is under way
        STATE_FLING = 15,     // the strip carries on after a quick swipe
    };
    // The button table, in entry order (an overlap goes to the lower index).
    enum Entry {
        ENTRY_SHOP = 0,  // the coin box's plus button
        ENTRY_BOOK = 1,
        ENTRY_PREV = 2,
        ENTRY_NEXT = 3,
        ENTRY_ACTION = 4,  // the button under the card
        ENTRY_BACK = 5,
        ENTRY_TALK = 6,  // the speech icon of the shown card
        ENTRY_DRAG = 7,  // the drag area: its release ends a drag
    };
    enum Popup { POPUP_SHOP = 0, POPUP_BOOK = 1, POPUP_NO_COINS = 9 };
    enum Tag {
        TAG_CARD_FIGURE = 2,
        TAG_CARD_EVENT = 4,
        TAG_CARD_NEW = 5,
        TAG_PREV = 6,
        TAG_NEXT = 7,
        TAG_COIN_BOX = 8,
        TAG_LEVEL_BOX = 9,
        TAG_PAGE_LABEL = 10,
        TAG_ACTION = 11,
        TAG_PRICE = 12,
        TAG_BACK = 13,
        TAG_CARD_TALK = 14,
        TAG_BOOK_BUTTON = 16,
        TAG_BOOK_BADGE = 17,
        TAG_BOOK = 19,
        TAG_POPMENU = 20,
        TAG_SHOP = 21,
        TAG_FIRST_CARD = 10000,  // card of character i: 10000 + i
    };
    static constexpr int RESULT_MAIN_MENU = 5;
    static constexpr int kPageWidth = 444;
    static constexpr int kPageCount = 34;
    static constexpr int kMinListX = -(kPageCount - 1) * kPageWidth;
    static constexpr int kMaxListX = 0;
    static constexpr float kArrowMoveSeconds = 0.15f;
    static constexpr float kFlingStepSeconds = 0.03f;
    static constexpr float kShareSeconds = 0.5f;
    static constexpr int kFlingActionTag = 18;
    static constexpr int kArrowMoveActionTag = 0x5A02;

    static std::shared_ptr<eng::Scene> createScene() { return makeScene<CSceneSkin>(); }

    bool init() override;
    void Init_Var();

    int page() const { return m_page; }
    int listX() const { return m_listX; }
    eng::Node* list() const { return m_list; }
    eng::Node* card(int character) const;

    void Move_Next() override;
    void onSendIntValue(int32_t value) override;
    void onClosePopupValue(int value) override;

protected:
    bool onTouchBegan(const eng::Touch& touch, eng::Event& event) override;
    void onTouchMoved(const eng::Touch& touch, eng::Event& event) override;
    void onTouchEnded(const eng::Touch& touch, eng::Event& event) override;
    void onTouchCancelled(const eng::Touch& touch, eng::Event& event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event& event) override;
    int keyButton(eng::KeyCode key) const override;
    void onKeyButton(int index) override;
    void onWheel(int notches, eng::Vec2 at, eng::Event& event) override;
    bool isButtonEnabled(int index) const override;

private:
    void init_sprite_skin();
    void makeSkinScroll(eng::Node* parent);
    void makeCard(int character);
    void updatePage();
    void setTalkIconScale(int character, float scale);

    void initScroll(int x);
    bool setFixPosition(int max, int min);
    void placeList();
    void touch_end_scroll();
    void func_move_list();
    void movePage(float duration, int page);
    void onTouchEndedList(const eng::Touch& touch);
    void stopScrolling();
    bool isArrowMoving() const;

    void onButton(int index);
    void selectButton();
    void proc_buy_character(int character);
    void onEndShare(int character);
    void _eff_ani_message(int character);
    void openPopUp(int type, int arg = 0);

    eng::Node* m_list = nullptr;  // the strip of cards
    eng::Sprite* m_coinBox = nullptr;
    int m_page = 0;
    int m_listX = 0;
    int m_lastX = 0;
    int64_t m_touchTime = 0;
    int m_touchX = 0;
    int m_flingSpeed = 0;
    bool m_scrolling = false;
    int m_talkCount = 0;
    int m_dragTouch = -1;    // the finger that drags the strip
    int m_shownPage = -1;    // the page whose button updatePage last drew
    int m_pressedPage = -1;  // the page the action button or speech icon was pressed on
};
