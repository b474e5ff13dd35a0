// The general popup: a dialog box over a darkened screen with a title band, a body text, up to
// two buttons and a close button as its kind's row says, plus the extra content of a few kinds
// (new characters, a new place, review stars, the event character, the coin shop button, the
// choice of the starting character). The opener picks the kind and its parameter and hears the
// chosen value in its onClosePopupValue; what that value leads to is the opener's business.
#pragma once

#include "layers/CZorvLayer.h"

namespace eng {
class Sprite;
}

class CLayerPopMenu : public CZorvLayer {
public:
    enum Kind {
        KIND_QUIT = 0,           // quit question of the main menu
        KIND_WELCOME = 1,        // welcome and rules, first start
        KIND_NEW_CHARS = 2,      // new characters were added (parameter: their open level)
        KIND_LEVEL_CHARS = 3,    // level reached, characters unlocked (parameter: the level)
        KIND_LEVEL_PLACE = 4,    // level reached, a new place opened (parameter: the level)
        KIND_REVIEW_ASK = 5,     // does the player like the game?
        KIND_REVIEW_STORE = 6,   // thanks, asks for a store review
        KIND_REVIEW_THANKS = 7,  // thanks for the feedback
        KIND_EVENT_SHARE = 8,    // share the game for a character (parameter: the character)
        KIND_EVENT_REWARD = 9,   // event character received (parameter: the character)
        KIND_NO_COINS = 10,      // not enough coins, with the way to the coin shop
        KIND_START_CHAR = 11,    // choose the starting character (parameter: the choice, 0 or 1)
        KIND_PAUSE = 12,         // quit question during a game
        KIND_COUNT = 13,
    };
    // Fixed numbering of the button table, the same for every kind. What the popup reports to
    // its opener is the entry chosen (ENTRY_CLOSE also when it closes without a choice), apart
    // from the quit question's RESULT_QUIT_APP.
    enum Entry {
        ENTRY_CLOSE = 0,   // the close button, or a placeholder; the back key acts as this too
        ENTRY_FIRST = 1,   // the first button, or a placeholder
        ENTRY_SECOND = 2,  // the second button, the shop button of KIND_NO_COINS, or a placeholder
        ENTRY_CHAR0 = 3,   // KIND_START_CHAR: the two characters to choose from
        ENTRY_CHAR1 = 4,
    };
    static constexpr int RESULT_QUIT_APP = 6;      // KIND_QUIT's second button: leave the game
    static constexpr int kMarkTag = 15;            // the choice mark of KIND_START_CHAR on the box
    static constexpr float kHostCallDelay = 0.5f;  // a choice that opens a host page closes later

    // Opens a popup of `kind` over `opener` the standard way: the kind and its parameter go to
    // AppManager, the opener waits in `waitingState`, the popup is added with z and tag.
    // Returns the popup, or null when it could not be built (the opener's state is unchanged).
    static CLayerPopMenu* open(CZorvLayer* opener, int kind, int param, int z, int tag,
                               int waitingState);

    bool init() override;
    void Init_Var();
    void Move_Next() override;

    int kind() const { return m_kind; }
    int param() const { return m_param; }

protected:
    bool onTouchBegan(const eng::Touch& touch, eng::Event& event) override;
    void onTouchEnded(const eng::Touch& touch, eng::Event& event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event& event) override;
    int keyButton(eng::KeyCode key) const override;
    void onKeyButton(int entry) override { selectAction(entry); }

private:
    void init_sprite_pop();
    void make_header_title();
    void make_default_txt();
    void make_default_button();
    void _make_new_char();
    void _make_get_new_place();
    void _make_review_star();
    void _make_event_char();
    void _make_shop_button();
    void _make_sel_char();
    void _update_sel_char();
    void playOpenSounds();
    void openDone();
    void selectAction(int entry);

    void addText(const char* text, eng::Vec2 at, float size, eng::Color4B colour);
    // The character standing on (x, y) with its name below; returns the character's sprite.
    eng::Sprite* addCharacterWithName(int character, int frameKind, float x, float y, float nameY,
                                      float scale);
    bool knownKind() const { return m_kind >= 0 && m_kind < KIND_COUNT; }
    bool eventCharValid() const;

    eng::Sprite* m_box = nullptr;  // the dialog box, parent of all the content
    int m_kind = 0;
    int m_param = 0;
};
