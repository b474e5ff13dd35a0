// A scrolling column of quiz cards, first card at the top, for the review after a game and the
// notebook. The finger drags it; the arrow keys move it a card at a time. A notebook holds up to
// 300 quizzes, each card several text pictures, so only the cards near the window the view shows
// are built: the rest are made as they scroll near and let go once they are far away.
#pragma once

#include <memory>
#include <vector>

#include "draw/QuizCard.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"

namespace eng {
class Node;
class ScrollView;
}  // namespace eng

class CardList : public eng::Layer {
public:
    static constexpr float kStep = QuizCard::kHeight + 10;

    // The list in a view of viewSize whose bottom left corner is at corner; null when it
    // cannot be made.
    static eng::ScrollView* make(eng::Node* parent, const std::vector<QuizCard::Content>& cards,
                                 eng::Vec2 corner, eng::Size viewSize, int tag);
    // Moves the list by whole cards (positive: further down the list).
    static void scrollByCards(eng::ScrollView* view, int cards);

    CardList(std::vector<QuizCard::Content> cards, eng::ScrollView* view, float height);
    void onEnter() override;
    void update(float dt) override;
    // How many cards are built now (the rest wait until they scroll near).
    int builtCount() const;

private:
    // Builds the cards within reach of the window and lets go of those beyond it.
    void buildAroundWindow();
    float cardCentreY(size_t index) const;

    std::vector<QuizCard::Content> m_cards;
    std::vector<eng::Node*> m_built;  // per card, null while not built
    eng::ScrollView* m_view;
    float m_height;
};
