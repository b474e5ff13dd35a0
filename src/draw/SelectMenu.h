// The touch buttons of a layer: a fixed table of up to 20 entries whose index is the button's
// identity, with the hit test every layer uses. Builders of other classes append entries to a
// layer's table (popup buttons, the play node's halves). Records only: no input handling here.
// It lives in draw/, below both the interface builders of app/ and the layers that own a table.
#pragma once

namespace eng {
class Node;
}

// One touch button. Areas are in screen design points (origin bottom left), bounds inclusive.
struct S_SELECT_MENU {
    eng::Node* node = nullptr;  // the picture that gets the press feedback, may be absent
    int left = -1;
    int right = -1;
    int bottom = -1;
    int top = -1;
    int effect = 0;  // 0: scale feedback; negative: none
    float normalScale = 1.0f;
    float pressedScale = 0.9f;
};

struct S_SELECT_MENU_TABLE {
    static constexpr int kCapacity = 20;

    S_SELECT_MENU menu[kCapacity];
    int count = 0;
    int select = -1;  // the entry the current touch pressed, -1 when none

    // Appends a button with the standard feedback; returns its index, -1 when the table is full.
    int add(eng::Node* node, int left, int right, int bottom, int top) {
        if (count >= kCapacity) return -1;
        S_SELECT_MENU& entry = menu[count];
        entry = S_SELECT_MENU{};
        entry.node = node;
        entry.left = left;
        entry.right = right;
        entry.bottom = bottom;
        entry.top = top;
        return count++;
    }
    // Keeps the numbering of the buttons after it when one is not shown: nothing hits it.
    int addPlaceholder() { return add(nullptr, -1, -1, -1, -1); }

    // The first entry whose area holds (x, y), or -1. Placeholders are never hit.
    int hitTest(int x, int y) const {
        return hitTest(x, y, [](int) { return true; });
    }
    // The same, counting only the entries `enabled(index)` accepts (a button switched off
    // lets a later one under the same point be hit).
    template <class Enabled>
    int hitTest(int x, int y, Enabled enabled) const {
        for (int i = 0; i < count; ++i) {
            const S_SELECT_MENU& e = menu[i];
            if (e.left < 0 && e.right < 0 && e.bottom < 0 && e.top < 0) continue;
            if (e.left <= x && x <= e.right && e.bottom <= y && y <= e.top && enabled(i)) return i;
        }
        return -1;
    }

    // The middle of entry i's area, where a finger would press it; false for a placeholder.
    bool centre(int i, float& x, float& y) const {
        if (i < 0 || i >= count) return false;
        const S_SELECT_MENU& e = menu[i];
        if (e.right < 0 || e.top < 0) return false;
        x = static_cast<float>(e.left + e.right) / 2.0f;
        y = static_cast<float>(e.bottom + e.top) / 2.0f;
        return true;
    }

    void clear() {
        count = 0;
        select = -1;
    }
};
