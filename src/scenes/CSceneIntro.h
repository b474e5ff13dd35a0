// The first scene of every start: the title picture fades in over a white screen with the intro
// sound, and the game goes on to the main menu 2 s later or at the first tap above the bottom
// strip, exactly once. There is no back key here: there is nowhere to go back to.
#pragma once

#include <memory>

#include "layers/CZorvLayer.h"

class CSceneIntro : public CZorvLayer {
public:
    static constexpr float kFadeInSeconds = 1.0f;
    static constexpr float kAutoLeaveSeconds = 2.0f;
    static constexpr float kTransitionSeconds = 0.5f;
    static constexpr int kIntroSound = 6;
    enum { RESULT_MAIN_MENU = 0 };  // m_result: -1 once the scene is left

    static std::shared_ptr<eng::Scene> createScene();
    bool init() override;
    void Move_Next() override;

    void Init_Var();
    void Init_sprite_intro();
    void proc_normal();

protected:
    bool onTouchBegan(const eng::Touch& touch, eng::Event& event) override;
    void onTouchEnded(const eng::Touch& touch, eng::Event& event) override;
};
