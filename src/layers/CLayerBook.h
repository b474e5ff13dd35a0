// The character book: a full-screen popup over character selection listing all characters in
// groups by the level that makes them available. Each group tells whether the player's level
// has reached it, which of its characters the player owns and how many. The list scrolls; the
// back button or key closes the book, which also marks the newly unlocked characters as seen.
#pragma once

#include "layers/CZorvLayer.h"

namespace eng {
class Node;
class ScrollView;
}  // namespace eng

class CLayerBook : public CZorvLayer {
public:
    static constexpr int kGroupCount = 11;
    static constexpr int kGroupSlots = 5;  // empty slots hold -1
    struct BookGroup {
        int level;
        int chars[kGroupSlots];
    };
    static const BookGroup BOOK_GROUP[kGroupCount];

    static constexpr int kScrollViewTag = 1;
    enum Entry { ENTRY_BACK = 0 };
    static constexpr float kScrollStep = 120;  // a notch of the wheel or ↑ / ↓: half a group

    bool init() override;
    void Init_Var() {}
    void init_sprite_book();
    void _make_book_view();
    void makeBookBox(int group, float x, float y);
    void remove_book();

    eng::ScrollView* scrollView() const { return m_scrollView; }
    eng::Node* content() const { return m_content; }

protected:
    bool onTouchBegan(const eng::Touch& touch, eng::Event& event) override;
    void onTouchEnded(const eng::Touch& touch, eng::Event& event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event& event) override;
    void onWheel(int notches, eng::Vec2 at, eng::Event& event) override;

private:
    void scrollList(int stepsDown, eng::Event& event);

    eng::ScrollView* m_scrollView = nullptr;
    eng::Node* m_content = nullptr;  // the scrolled list of group boxes
};
