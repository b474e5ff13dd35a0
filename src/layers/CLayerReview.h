// The review of the game just played: a full-screen popup over a result layer listing every
// quiz asked, in order, with the side the player took, the right answer and the explanation;
// the quiz that ended the game is framed and the ones the player fell on and came back from are
// marked. It only reads the game's journal. The back button or key closes it and hands the
// result layer back as it was.
#pragma once

#include <vector>

#include "draw/QuizCard.h"
#include "layers/CZorvLayer.h"

namespace eng {
class ScrollView;
}
class GameJournal;

class CLayerReview : public CZorvLayer {
public:
    enum Entry { ENTRY_BACK = 0 };
    static constexpr int kListTag = 1;
    // What the opener hears when the review closes.
    static constexpr int RESULT_CLOSED = 0;

    bool init() override;

    // The cards of a game's journal, first quiz first.
    static std::vector<QuizCard::Content> cardsOf(const GameJournal& journal, bool won);
    eng::ScrollView* list() const { return m_list; }

protected:
    bool onTouchBegan(const eng::Touch& touch, eng::Event& event) override;
    void onTouchEnded(const eng::Touch& touch, eng::Event& event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event& event) override;
    void onWheel(int notches, eng::Vec2 at, eng::Event& event) override;

private:
    void close();

    eng::ScrollView* m_list = nullptr;
};
