// The head of a full-screen page opened over a menu (the character book, the coin shop, the
// notebook's pages): the page's title at the top middle and the round back button in the top
// left corner, both cut from the page's own sheet; most sheets keep them in their first two
// cells. It only draws and appends the back button to the page's button table; what back does
// is the page's business.
#pragma once

#include "draw/CDraw.h"
#include "engine/core/Geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng
struct S_SELECT_MENU_TABLE;

class PageHeader {
public:
    // Cells of a page sheet.
    static inline const eng::Rect kTitleRect{0, 0, 204, 88};
    static inline const eng::Rect kBackRect{204, 0, 88, 88};
    // On the screen: the title, the back button and the corner a finger may touch for it.
    static inline const eng::Vec2 kTitleAt{270, 844};
    static inline const eng::Vec2 kBackAt{44, 916};
    static constexpr int kBackLeft = 0, kBackRight = 88, kBackBottom = 872, kBackTop = 960;

    // Draws the title and the back button of `sheet` on `page` and appends the back button to
    // `table`. Returns the back button (null when its picture could not be made).
    static eng::Sprite* make(eng::Node* page, TexturePtr sheet, S_SELECT_MENU_TABLE& table);
    // The back button alone, for a page whose sheet keeps it in another cell.
    static eng::Sprite* makeBackButton(eng::Node* page, TexturePtr sheet, const eng::Rect& rect,
                                       S_SELECT_MENU_TABLE& table);
};
