// The pieces the win and the fail result layers have in common: the pictures they cut from the
// result sheet and the title sheet, the two boxes that slide in from the left with a number
// inside, and the main-menu button. Builders add to the node they are given and return it;
// they decide nothing about input or state.
#pragma once

#include <cstdint>
#include <string>

#include "draw/CDraw.h"
#include "engine/core/Geometry.h"

namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng
struct S_SELECT_MENU_TABLE;

class ResultArt {
public:
    static constexpr const char* kFolder = CDraw::kGameFolder;
    static constexpr const char* kSheet = "result.png";
    static constexpr const char* kTitleSheet = "result_title.png";

    // Pictures of the result sheet, in texture pixels.
    static inline const eng::Rect kRevivalPanelRect{0, 0, 540, 168};
    static inline const eng::Rect kNumberBoxRect{0, 168, 228, 48};  // level (win) or place (fail)
    static inline const eng::Rect kCoinBoxRect{228, 168, 228, 48};
    static inline const eng::Rect kDoubleCoinRect{0, 216, 360, 120};
    static inline const eng::Rect kVideoRevivalRect{0, 336, 184, 86};
    static inline const eng::Rect kCoinRevivalRect{184, 336, 184, 86};

    // The two boxes start left of their place and slide to the centre line.
    static constexpr float kBoxStartX = 220;
    static constexpr float kBoxEndX = 270;
    static constexpr float kNumberBoxY = 430;
    static constexpr float kCoinBoxY = 374;
    static constexpr float kBoxSlideSeconds = 0.5f;

    // The player's level and coins across the top, the coin box wide or narrow.
    static void makeTopBar(eng::Node* parent, int levelTag, int coinTag, bool wideCoins);
    // The main-menu button, hidden, appended to the table.
    static eng::Sprite* makeMainButton(eng::Node* parent, S_SELECT_MENU_TABLE& table, int tag);
    // The review button beside the main-menu button (from the notebook's sheet), hidden,
    // appended to the table.
    static eng::Sprite* makeReviewButton(eng::Node* parent, S_SELECT_MENU_TABLE& table, int tag);
    // One of the ten titles of a column (0 wins, 1 losses), picked by the wall clock.
    static eng::Sprite* makeTitle(eng::Node* parent, int column, float y, int tag);
    // A picture of the result sheet centred at `at`, with the tag.
    static eng::Sprite* makePicture(eng::Node* parent, eng::Rect rect, eng::Vec2 at, int tag,
                                    bool visible);
    // A hidden box of the result sheet at its start place, passing its opacity on to what is
    // drawn inside it.
    static eng::Sprite* makeBox(eng::Node* parent, eng::Rect rect, float y, int tag);
    // The coins earned, white, centred in a coin box.
    static eng::Label* makeCoinCount(eng::Node* box, int32_t coins, int tag);
    // The number picture of the level or the place, centred in a number box.
    static void putNumber(eng::Node* box, int64_t value);
    static void setCoinCount(eng::Label* label, int32_t coins);
};
