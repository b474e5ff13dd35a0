// The game's application object: sets up the view and the design resolution at launch,
// creates AppManager, asks the host for its app information, loads the save record and runs
// the first scene; pauses and resumes the engine, the active scene layer and all audio when
// the app leaves and re-enters the foreground. It saves nothing itself and holds no data.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Scene.h"

class CGameApp : public eng::Application {
public:
    static constexpr const char* kViewName = "CTovrel";
    static constexpr float kFrameInterval = 1.0f / 60.0f;  // 0.016666668 as a float
    // The bars beside the picture in a window of another shape: the ink of our art.
    static constexpr eng::Color4B kLetterboxColor{0x2B, 0x23, 0x40, 255};

    CGameApp() = default;
    ~CGameApp() override;

    void initContextAttributes() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Steps 1 to 3 of the launch: the view, the frame interval and the design resolution.
    // Screen drivers call it too, so a screen on its own sees what it sees in the game.
    static void setUpView();
    // The ways between screens that a lower folder cannot name: the game's exits to the main
    // menu and the advertisement scene. The launch installs them, and so do screen drivers.
    static void connectScreens();

    // The scene the launch runs first; without one, the title. Start options of the desktop
    // game set it before the app is made.
    using SceneFactory = std::function<std::shared_ptr<eng::Scene>()>;
    static void setFirstScene(SceneFactory factory);

private:
    static SceneFactory& firstScene();
};
