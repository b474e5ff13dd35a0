#include "launch/CGameApp.h"

#include "app/AppHostReceiver.h"
#include "app/AppManager.h"
#include "app/GameNotes.h"
#include "draw/CDraw.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/scene/Scene.h"
#include "platform/ActiveLayer.h"
#include "platform/PPlatformAddon.h"
#include "play/CSceneGame.h"
#include "scenes/CSceneAD.h"
#include "scenes/CSceneIntro.h"
#include "scenes/CSceneMain.h"

CGameApp::~CGameApp() {
    eng::AudioPlayer::instance().end();
}

void CGameApp::initContextAttributes() {
    eng::ContextAttributes attrs;
    attrs.red = 8;
    attrs.green = 8;
    attrs.blue = 8;
    attrs.alpha = 8;
    attrs.depth = 24;
    attrs.stencil = 8;
    eng::View::setContextAttributes(attrs);
}

void CGameApp::setUpView() {
    eng::Director& director = eng::Director::instance();
    // A process that survived an earlier launch keeps its view.
    if (!director.view()) director.setView(eng::View::create(kViewName));
    eng::View* view = director.view();
    view->setStatsDisplay(false);
    director.setFrameInterval(kFrameInterval);
    // The picture keeps its shape in a window of any size: stretched, every screen would be
    // squashed or thinned; the bars take the art's ink.
    view->setDesignResolution(CDraw::kDesignWidth, CDraw::kDesignHeight,
                              eng::ResolutionPolicy::ShowAll);
    view->setBorderColor(kLetterboxColor);
}

void CGameApp::connectScreens() {
    CSceneGame::setExits(&CSceneMain::createScene, &CSceneAD::createScene);
}

bool CGameApp::applicationDidFinishLaunching() {
    eng::Director& director = eng::Director::instance();
    setUpView();
    connectScreens();

    AppManager* app = AppManager::GetInstance();
    AppHostReceiver::install();     // before the first call, so its answer has somewhere to go
    PPlatformAddon::CallAppInfo();  // answered whenever the host is ready; nothing waits
    app->Load();
    GameNotes::GetInstance()->load();
    const SceneFactory& first = firstScene();
    director.runWithScene(first ? first() : CSceneIntro::createScene());
    return true;
}

CGameApp::SceneFactory& CGameApp::firstScene() {
    static SceneFactory factory;
    return factory;
}

void CGameApp::setFirstScene(SceneFactory factory) {
    firstScene() = std::move(factory);
}

void CGameApp::applicationDidEnterBackground() {
    eng::Director& director = eng::Director::instance();
    director.stopAnimation();
    if (eng::Node* layer = ActiveLayer::node()) layer->pause();
    director.pause();
    eng::AudioPlayer::instance().pauseMusic();
    eng::AudioPlayer::instance().pauseAllEffects();
}

void CGameApp::applicationWillEnterForeground() {
    eng::Director& director = eng::Director::instance();
    director.startAnimation();
    director.resume();
    if (eng::Node* layer = ActiveLayer::node()) layer->resume();
    eng::AudioPlayer::instance().resumeMusic();
    eng::AudioPlayer::instance().resumeAllEffects();
}
