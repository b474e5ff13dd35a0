// A scrolling column of quiz cards, first card at the top, for the review after a game and the
// notebook. The finger drags it; the arrow keys move it a card at a time.
#pragma once

#include <vector>

#include "draw/QuizCard.h"
#include "engine/core/Geometry.h"

namespace eng {
class Node;
class ScrollView;
}  // namespace eng

class CardList {
public:
    static constexpr float kStep = QuizCard::kHeight + 10;

    // The list in a view of viewSize whose bottom left corner is at corner; null when it
    // cannot be made.
    static eng::ScrollView* make(eng::Node* parent, const std::vector<QuizCard::Content>& cards,
                                 eng::Vec2 corner, eng::Size viewSize, int tag);
    // Moves the list by whole cards (positive: further down the list).
    static void scrollByCards(eng::ScrollView* view, int cards);
};
