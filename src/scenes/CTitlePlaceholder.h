// The first scene until the intro scene exists, and the smallest complete screen on the layer
// base: the title picture fades in (input is ignored until it has), a tap anywhere presses the
// one full-screen button, and the release leads on after the usual delay, once however often
// the player taps. It leads to the scene `setNextScene` names, or to the title again.
#pragma once

#include <functional>
#include <memory>

#include "layers/CZorvLayer.h"

class CTitlePlaceholder : public CZorvLayer {
public:
    static constexpr float kOpeningSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.5f;
    enum { BUTTON_SCREEN = 0 };

    static std::shared_ptr<eng::Scene> createScene();
    using SceneFactory = std::function<std::shared_ptr<eng::Scene>()>;
    static void setNextScene(SceneFactory factory);

    bool init() override;
    void Move_Next() override;

protected:
    bool onTouchBegan(const eng::Touch& touch, eng::Event& event) override;
    void onTouchEnded(const eng::Touch& touch, eng::Event& event) override;

private:
    void InitVar();
    void makeTitle();
    void runOpening();
};
