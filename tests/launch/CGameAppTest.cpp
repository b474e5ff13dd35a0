// The application object: what launch sets up, a second launch in the same process, the ways
// out of a game it gives the game scene, and the background/foreground cycle freezing and
// resuming the active layer, the engine and audio.
#include "AppTestFixture.h"
#include "engine/action/Act.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/scene/Scene.h"
#include "host/DesktopHost.h"
#include "launch/CGameApp.h"
#include "layers/GameResult.h"
#include "play/CSceneGame.h"
#include "scenes/CSceneAD.h"
#include "scenes/CSceneIntro.h"
#include "scenes/CSceneMain.h"

namespace {

// Launches the real application object against a scripted host, stepping the director directly
// with no runner around it.
class CGameAppTest : public AppTestFixture {
protected:
    void SetUp() override {
        AppTestFixture::SetUp();
        // The director is shared by the whole process, so a scene or pause left by another test is
        // cleared here, and again in TearDown.
        eng::Director::instance().reset();
        host.install();
    }
    void TearDown() override {
        host.uninstall();
        eng::Director::instance().reset();
        AppTestFixture::TearDown();
    }
    // At the launch's frame interval of 1/60 second, 60 frames are one second.
    static void step(int frames) { eng::Director::instance().stepFrames(frames); }
    // Needs a running scene, so at least one frame must have passed since launch. The result is
    // null when the scene has no child of that name.
    static eng::Node* mainLayer() {
        return eng::Director::instance().runningScene()->childByName("mainlayer");
    }
    std::vector<std::string> audioOps() const { return audio->ops(); }

    DesktopHost host{HostMode::Scripted};
    CGameApp game;
};

TEST_F(CGameAppTest, LaunchSetsUpTheViewLoadsTheRecordAndRunsTheFirstScene) {
    game.initContextAttributes();
    const eng::ContextAttributes attrs = eng::View::contextAttributes();
    EXPECT_EQ(std::vector<int>(
                  {attrs.red, attrs.green, attrs.blue, attrs.alpha, attrs.depth, attrs.stencil}),
              std::vector<int>({8, 8, 8, 8, 24, 8}));

    ASSERT_TRUE(game.applicationDidFinishLaunching());
    eng::Director& director = eng::Director::instance();
    ASSERT_NE(director.view(), nullptr);
    EXPECT_EQ(director.view()->name(), "CTovrel");
    EXPECT_EQ(director.view()->designSize(), eng::Size(540, 960));
    EXPECT_EQ(director.view()->policy(), eng::ResolutionPolicy::ShowAll);
    EXPECT_FALSE(director.view()->statsDisplay());
    // The interval is compared as a float: 1/60 rounds to 0.016666668f, so exact equality holds.
    EXPECT_EQ(static_cast<float>(director.frameInterval()), 0.016666668f);
    EXPECT_EQ(app->launchCount, 1);
    // The file is already there when launch returns, before the first frame.
    EXPECT_EQ(readSaveFile().size(), 2816u);
    // The app information first; the intro asks for a video to be ready later.
    EXPECT_EQ(host.callNames(), (std::vector<std::string>{"CallAppInfo", "LoadVideoAD"}));

    step(1);
    ASSERT_NE(director.runningScene(), nullptr);
    EXPECT_NE(dynamic_cast<CSceneIntro*>(mainLayer()), nullptr);
    step(60);
    EXPECT_EQ(app->appInfo.text[3], DesktopHost::kVersionText) << "the host answered later";
}

TEST_F(CGameAppTest, ASecondLaunchReusesTheViewAndCountsOneLaunch) {
    game.applicationDidFinishLaunching();
    const eng::View* first = eng::Director::instance().view();
    // A trip to the background between the launches must not be counted; the total below is 2 and
    // not 3.
    game.applicationDidEnterBackground();
    game.applicationWillEnterForeground();
    eng::Director::instance().reset();  // the process survives, the engine starts over
    // Resets the values in memory, so the count of 2 has to come from the save file.
    app->Init_Var();
    game.applicationDidFinishLaunching();
    EXPECT_EQ(eng::Director::instance().view(), first);
    EXPECT_EQ(app->launchCount, 2);
}

// The game scene cannot name the scenes above it: the launch hands it its two ways out. Here no
// screen driver wires them, so a launch that forgot would leave a finished game on its last frame.
TEST_F(CGameAppTest, LaunchGivesTheGameItsWaysToTheMenuAndTheAdvertisement) {
    // The lambdas capture nothing and so convert to plain function pointers. They test the type of
    // the layer, since every main layer has the same name.
    const struct {
        int next;
        const char* leadsTo;
        bool (*isIt)(eng::Node*);
    } exits[] = {
        {RESULT_TO_MENU, "the main menu",
         [](eng::Node* n) { return dynamic_cast<CSceneMain*>(n) != nullptr; }},
        {RESULT_TO_MENU_WITH_AD, "the advertisement",
         [](eng::Node* n) { return dynamic_cast<CSceneAD*>(n) != nullptr; }},
    };
    for (const auto& exit : exits) {
        SCOPED_TRACE(exit.leadsTo);
        // The exits are static and outlast a launch, so they are cleared in each round; only the
        // launch below can have set them again.
        CSceneGame::setExits(nullptr, nullptr);  // what an earlier stage installed goes
        eng::Director::instance().reset();
        app->Init_Var();
        game.applicationDidFinishLaunching();
        step(1);
        eng::Director::instance().replaceScene(CSceneGame::createScene());
        step(1);
        auto* played = dynamic_cast<CSceneGame*>(mainLayer());
        ASSERT_NE(played, nullptr);
        // Called directly, as at the end of a game, so none has to be played.
        played->onMoveNext(exit.next);
        step(1);
        // The layer is looked up again, because the played one belongs to the scene just replaced.
        EXPECT_TRUE(exit.isIt(mainLayer()));
    }
}

TEST_F(CGameAppTest, BackgroundFreezesTheActiveLayerAndForegroundResumesIt) {
    game.applicationDidFinishLaunching();
    step(1);
    eng::Node* layer = mainLayer();
    ASSERT_NE(layer, nullptr);
    // 100 points in one second: after 30 frames the layer is near 50. The tolerance of 2 covers
    // one frame of movement, about 1.7 points.
    layer->runAction(eng::Act::moveBy(1.0f, {100, 0}));
    int ticks = 0;
    // An interval of 0 runs the callback on every frame.
    layer->schedule([&ticks](float) { ++ticks; }, 0, "count");
    auto child = eng::Node::create();  // children are not paused by the layer's pause
    eng::Node* childPtr = layer->addChild(child);
    step(30);
    const float x = layer->position().x;
    const int ticksBefore = ticks;
    EXPECT_NEAR(x, 50, 2);

    // Forgets what launch and the intro played, leaving the pause calls alone in the list.
    audio->clear();
    game.applicationDidEnterBackground();
    EXPECT_TRUE(layer->isPaused());
    EXPECT_FALSE(childPtr->isPaused());
    EXPECT_TRUE(eng::Director::instance().isPaused());
    EXPECT_FALSE(eng::Director::instance().isAnimating());
    // A full second would finish the movement if anything still ran. The position is therefore
    // compared exactly.
    step(60);
    EXPECT_EQ(layer->position().x, x);
    EXPECT_EQ(ticks, ticksBefore);
    EXPECT_EQ(audioOps(), (std::vector<std::string>{"pauseMusic", "pauseAllEffects"}));

    audio->clear();
    game.applicationWillEnterForeground();
    EXPECT_FALSE(layer->isPaused());
    EXPECT_EQ(audioOps(), (std::vector<std::string>{"resumeMusic", "resumeAllEffects"}));
    // 15 frames are a quarter of a second, so 25 points more: from about 50 to about 75.
    step(15);
    EXPECT_NEAR(layer->position().x, x + 25, 2) << "continues from where it stopped";
    EXPECT_GT(ticks, ticksBefore);
    EXPECT_EQ(app->launchCount, 1) << "a foreground return is not a launch";
}

TEST_F(CGameAppTest, WithoutAMainLayerOnlyTheEngineAndAudioArePaused) {
    game.applicationDidFinishLaunching();
    step(1);
    // A scene with no "mainlayer" child, so the lookup finds nothing to pause. The scene itself
    // must not be paused in its place.
    auto bare = eng::Scene::create();
    eng::Director::instance().replaceScene(bare);
    step(1);
    audio->clear();
    game.applicationDidEnterBackground();
    EXPECT_FALSE(bare->isPaused());
    game.applicationWillEnterForeground();
    // The log is not cleared between the two calls, so this one list also checks that pausing
    // comes before resuming.
    EXPECT_EQ(audioOps(), (std::vector<std::string>{"pauseMusic", "pauseAllEffects", "resumeMusic",
                                                    "resumeAllEffects"}));
    EXPECT_FALSE(eng::Director::instance().isPaused());
    EXPECT_TRUE(eng::Director::instance().isAnimating());
}

}  // namespace
