// A practice round: the notebook's quizzes not learned yet, one at a time, on the game's quiz
// board with its two answer halves, and nothing else of a game: no contestants, no timer, no
// coins, no eliminations and nothing written into the save record. A tap on a half (or the
// left and right keys) answers; the answer shows the explanation with a right or wrong mark, and
// the notebook hears it (two right answers apart make a quiz learned). The next button (Enter)
// goes on; after the last quiz, or on the back button or key, the popup closes.
#pragma once

#include <cstdint>
#include <vector>

#include "layers/CZorvLayer.h"

namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng

class CLayerPractice : public CZorvLayer {
public:
    enum Entry { ENTRY_BACK = 0, ENTRY_LEFT = 1, ENTRY_RIGHT = 2, ENTRY_NEXT = 3 };
    enum {
        TAG_BOARD = 1,
        TAG_ANSWER_LEFT = 2,
        TAG_ANSWER_RIGHT = 3,
        TAG_EXPLANATION = 4,
        TAG_MARK = 5,
        TAG_NEXT = 6,
        TAG_LEARNED = 7,
    };
    // What the opener hears: the round ended after its last quiz, or was left early.
    static constexpr int RESULT_FINISHED = 1;
    static constexpr int RESULT_LEFT = 0;

    bool init() override;

    int quizNumber() const { return m_current; }  // 0-based position in the round
    int quizCount() const { return static_cast<int>(m_quizzes.size()); }
    int32_t currentQuiz() const;
    int rightSide() const { return m_rightSide; }
    int rightAnswers() const { return m_rightCount; }
    int learnedNow() const { return m_learnedCount; }
    // The current quiz is answered and its explanation shown; the next button goes on.
    bool answered() const { return m_answered; }

protected:
    bool onTouchBegan(const eng::Touch& touch, eng::Event& event) override;
    void onTouchEnded(const eng::Touch& touch, eng::Event& event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event& event) override;
    bool isButtonEnabled(int index) const override;

private:
    void buildScreen();
    void showQuiz();
    void answer(int side);
    void next();
    void leave(int result);

    std::vector<int32_t> m_quizzes;
    int m_current = 0;
    int m_rightSide = 0;
    bool m_answered = false;
    int m_answeredCount = 0;
    int m_rightCount = 0;
    int m_learnedCount = 0;
    eng::Label* m_question = nullptr;
    eng::Label* m_answers[2] = {nullptr, nullptr};
    eng::Label* m_explanation = nullptr;
    eng::Label* m_progress = nullptr;
};
