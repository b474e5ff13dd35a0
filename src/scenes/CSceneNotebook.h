// The notebook screen, reached from the records: every quiz the player missed, newest first,
// each with its right answer and explanation and how often it was missed, a count of how many
// are learned, and the practice button that opens a round of the quizzes not learned yet. The
// back button or key returns to the records.
#pragma once

#include <memory>
#include <vector>

#include "draw/QuizCard.h"
#include "layers/CZorvLayer.h"

namespace eng {
class ScrollView;
}
class Notebook;

class CSceneNotebook : public CZorvLayer {
public:
    static constexpr float kTransitionSeconds = 0.3f;
    enum Entry { ENTRY_BACK = 0, ENTRY_PRACTICE = 1 };
    enum { RESULT_RECORDS = 0 };
    static constexpr int kListTag = 1;
    static constexpr int kPracticeTag = 20;
    static constexpr int STATE_PRACTICE = STATE_WAIT;

    static std::shared_ptr<eng::Scene> createScene();
    bool init() override;
    void Move_Next() override;
    void onClosePopupValue(int value) override;

    // The cards of the notebook, newest miss first.
    static std::vector<QuizCard::Content> cardsOf(const Notebook& notebook);
    eng::ScrollView* list() const { return m_list; }

protected:
    bool onTouchBegan(const eng::Touch& touch, eng::Event& event) override;
    void onTouchEnded(const eng::Touch& touch, eng::Event& event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event& event) override;
    void onWheel(int notches, eng::Vec2 at, eng::Event& event) override;
    bool isButtonEnabled(int index) const override;

private:
    void showNotebook();
    void openPractice();

    eng::ScrollView* m_list = nullptr;
    eng::Node* m_practiceButton = nullptr;
};
