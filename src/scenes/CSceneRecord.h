// The records scene: the player's lifetime statistics from the save record (wins of games
// played, win rate, correct-answer rate, correct and wrong answers in all), read once when the
// scene is built, with the best win streak under them; the way to the notebook of missed
// quizzes, and one way back to the main menu, sometimes through an interstitial.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/AppManager.h"
#include "layers/CZorvLayer.h"

class CSceneRecord : public CZorvLayer {
public:
    static constexpr float kTransitionSeconds = 0.3f;
    enum Entry { ENTRY_BACK = 0, ENTRY_NOTEBOOK = 1 };
    // What Move_Next does by m_result.
    enum { RESULT_MAIN_MENU = 0, RESULT_NOTEBOOK = 1 };

    static std::shared_ptr<eng::Scene> createScene();
    bool init() override;
    void Init_Var();
    void init_sprite_record();
    void Move_Next() override;

    // "33.33%": n of d in hundredths of a percent, truncated; 0.00% without a denominator.
    // Computed in 64 bits; negative counters (a save taken byte for byte) count as 0.
    static std::string rateText(int64_t numerator, int64_t denominator);
    // The value shown in row 0..4.
    static std::string rowValue(int row, const S_SAVE_RECORD& record);
    // "최고 연승 5회": the best win streak, 0 for a damaged counter.
    static std::string bestStreakText(const S_SAVE_RECORD& record);

protected:
    bool onTouchBegan(const eng::Touch& touch, eng::Event& event) override;
    void onTouchEnded(const eng::Touch& touch, eng::Event& event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event& event) override;
};
