// The black stand-by screen on which the host shows a full-screen advertisement between a
// game or a menu and the main menu. It takes no input; any answer of the host leads on to the
// main menu 0.1 s later. It relies on the host answering also when no advertisement can show.
#pragma once

#include <memory>

#include "layers/CZorvLayer.h"

class CSceneAD : public CZorvLayer {
public:
    static constexpr float kLeaveDelay = 0.1f;

    static std::shared_ptr<eng::Scene> createScene();
    bool init() override;
    void Init_Var() {}
    void onEnterTransitionDidFinish() override;
    void onSendIntValue(int32_t value) override;
    void Move_Next() override;
};
