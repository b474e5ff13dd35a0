// The desktop host: answers come later and on the main thread, scripted answers for videos
// and purchases, interstitials that load after a moment, the player's choices in the
// interactive panels (also by a real tap), the banner across scene changes, the leader board,
// the pages it can only describe, and the call log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/AppHostReceiver.h"
#include "app/AppManager.h"
#include "draw/CDraw.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyListener.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"
#include "host/DesktopHost.h"
#include "host/DesktopHostOverlay.h"
#include "host/HostPage.h"
#include "host/LeaderBoardFile.h"
#include "platform/IntValueListener.h"
#include "platform/PPlatformAddon.h"

namespace {

class RecordingLayer : public eng::Node, public CIntValueListener {
public:
    void onSendIntValue(int32_t value) override { values.push_back(value); }
    std::vector<int32_t> values;
};

// Mean of red, green and blue at pixel (x, y), rows from the top.
int brightness(const eng::Image& img, int x, int y) {
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return (p[0] + p[1] + p[2]) / 3;
}

class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        char templ[] = "/tmp/tovrel-dhost-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        m_dir = templ;
        eng::FileUtils::setWritableDir(m_dir);
        eng::FileUtils::setAssetsRoot(TOVREL_TEST_ASSETS);
        // The game's own screen: the pictures below are read in its design points.
        runner = std::make_unique<eng::HeadlessRunner>(static_cast<int>(CDraw::kDesignWidth),
                                                       static_cast<int>(CDraw::kDesignHeight));
        app = AppManager::GetInstance();
        AppHostReceiver::install();
        app->Init_Var();
        app->Load();
        runScene();
    }
    void TearDown() override {
        host.reset();
        runner.reset();
        std::filesystem::remove_all(m_dir);
    }

    void runScene(bool lightBackground = false) {
        auto scene = eng::Scene::create();
        auto layer = std::make_shared<RecordingLayer>();
        layer->setName("mainlayer");
        if (lightBackground) {  // so the host's dark shapes show in the frame
            auto background = eng::DrawNode::create();
            background->drawSolidRect({0, 0}, {540, 960}, eng::Color4F{0.9f, 0.9f, 0.9f, 1});
            layer->addChild(background);
        }
        m_layer = layer.get();
        scene->addChild(layer);
        if (eng::Director::instance().runningScene()) {
            eng::Director::instance().replaceScene(scene);
        } else {
            eng::Director::instance().runWithScene(scene);
        }
        runner->step();
    }

    void makeHost(HostMode mode) {
        host = std::make_unique<DesktopHost>(mode);
        host->install();
    }

    void stepSeconds(double s) { runner->stepSeconds(s); }

    std::string m_dir;
    std::unique_ptr<eng::HeadlessRunner> runner;
    std::unique_ptr<DesktopHost> host;
    AppManager* app = nullptr;
    RecordingLayer* m_layer = nullptr;
};

TEST_F(DesktopHostTest, ScriptedVideoAnswers) {
    makeHost(HostMode::Scripted);
    host->scriptVideoAnswers({0, 1, 10, 100, -3, DesktopHost::kNoAnswer});
    for (int expected : {0, 1, 10, 100, -3}) {
        m_layer->values.clear();
        PPlatformAddon::ShowVideoAD(1);
        EXPECT_TRUE(m_layer->values.empty()) << "never inside the call";
        stepSeconds(1.0);
        EXPECT_EQ(m_layer->values, (std::vector<int32_t>{expected}));
    }
    m_layer->values.clear();
    PPlatformAddon::ShowVideoAD(1);
    stepSeconds(10);
    EXPECT_TRUE(m_layer->values.empty()) << "a request the script never answers";
    PPlatformAddon::ShowVideoAD(1);  // the list is used up: the default (watched)
    stepSeconds(1.0);
    EXPECT_EQ(m_layer->values, (std::vector<int32_t>{0}));
}

TEST_F(DesktopHostTest, ScriptedPurchaseResults) {
    makeHost(HostMode::Scripted);
    struct Case {
        int result, coinsAdded, forwarded;
    };
    const Case cases[] = {{DesktopHost::kPurchaseSuccess, 500, 500},
                          {-1, 0, -1},
                          {-103, 0, -103},
                          {-110, 0, -110},
                          {-300, 0, -300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        host->scriptPurchaseResults({c.result});
        m_layer->values.clear();
        const int32_t before = app->coinCount;
        PPlatformAddon::Purchase(2);
        stepSeconds(1.0);
        EXPECT_EQ(app->coinCount, before + c.coinsAdded);
        EXPECT_EQ(m_layer->values, (std::vector<int32_t>{c.forwarded}));
    }
    host->scriptPurchaseResults({DesktopHost::kNoAnswer});
    m_layer->values.clear();
    PPlatformAddon::Purchase(0);
    stepSeconds(10);
    EXPECT_TRUE(m_layer->values.empty());
}

TEST_F(DesktopHostTest, InterstitialLoadsAfterAMomentAndIsUsedOnce) {
    makeHost(HostMode::Scripted);
    EXPECT_FALSE(PPlatformAddon::isADFront());
    PPlatformAddon::LoadADFront();
    stepSeconds(DesktopHost::kAdLoadSeconds / 2);
    EXPECT_FALSE(PPlatformAddon::isADFront());
    stepSeconds(DesktopHost::kAdLoadSeconds);
    EXPECT_TRUE(PPlatformAddon::isADFront());
    app->userLevel = 12;
    EXPECT_TRUE(app->chkDisplayAD()) << "pacing sees the loaded interstitial";

    PPlatformAddon::ShowADFront();
    EXPECT_FALSE(PPlatformAddon::isADFront());
    stepSeconds(1.0);
    EXPECT_EQ(m_layer->values, (std::vector<int32_t>{0})) << "closed";
}

TEST_F(DesktopHostTest, WithoutInterstitialsNothingIsEverReady) {
    makeHost(HostMode::Scripted);
    host->setInterstitialsAvailable(false);
    PPlatformAddon::LoadADFront();
    stepSeconds(5);
    EXPECT_FALSE(PPlatformAddon::isADFront());
    app->userLevel = 12;
    EXPECT_FALSE(app->chkDisplayAD());
    PPlatformAddon::ShowADFront();  // a waiting screen still hears back
    stepSeconds(1.0);
    EXPECT_EQ(m_layer->values, (std::vector<int32_t>{-1}));
}

TEST_F(DesktopHostTest, PlayerClosesTheInterstitial) {
    makeHost(HostMode::Interactive);
    PPlatformAddon::LoadADFront();
    stepSeconds(2);
    PPlatformAddon::ShowADFront();
    stepSeconds(3);
    EXPECT_TRUE(host->overlay().modalOpen());
    EXPECT_TRUE(m_layer->values.empty()) << "waits for the player";
    EXPECT_TRUE(host->overlay().press("닫기"));
    stepSeconds(0.1);
    EXPECT_FALSE(host->overlay().modalOpen());
    EXPECT_EQ(m_layer->values, (std::vector<int32_t>{0}));
}

TEST_F(DesktopHostTest, PlayerWatchesOrCancelsTheVideo) {
    makeHost(HostMode::Interactive);
    PPlatformAddon::ShowVideoAD(1);  // nothing loaded yet
    stepSeconds(0.5);
    EXPECT_EQ(m_layer->values, (std::vector<int32_t>{10}));
    stepSeconds(DesktopHost::kAdLoadSeconds);
    ASSERT_TRUE(host->videoReady()) << "asking loads one";

    m_layer->values.clear();
    PPlatformAddon::ShowVideoAD(1);
    stepSeconds(1);
    EXPECT_FALSE(host->overlay().press("보상 받기")) << "no reward before the end";
    EXPECT_TRUE(host->overlay().press("취소"));
    stepSeconds(0.1);
    EXPECT_EQ(m_layer->values, (std::vector<int32_t>{1}));

    m_layer->values.clear();
    PPlatformAddon::LoadVideoAD(1);
    stepSeconds(DesktopHost::kAdLoadSeconds + 0.1);
    PPlatformAddon::ShowVideoAD(1);
    stepSeconds(DesktopHost::kVideoSeconds / 2);
    runner->saveFrame(std::string(TOVREL_BINARY_DIR) + "/desktop-host-video.png");
    stepSeconds(DesktopHost::kVideoSeconds / 2 + 0.1);
    EXPECT_TRUE(m_layer->values.empty());
    EXPECT_FALSE(host->overlay().press("취소"));
    EXPECT_TRUE(host->overlay().press("보상 받기"));
    stepSeconds(0.1);
    EXPECT_EQ(m_layer->values, (std::vector<int32_t>{0}));
}

// A player who has just watched or cancelled one video finds the next one ready, as a phone's
// advertising library loads the next as soon as one is shown.
TEST_F(DesktopHostTest, TheNextVideoLoadsAsSoonAsOneEnds) {
    struct {
        const char* how;
        const char* button;
        double wait;
        int answer;
    } cases[] = {
        {"cancelled", "취소", 1, 1},
        {"watched", "보상 받기", DesktopHost::kVideoSeconds + 0.1, 0},
    };
    makeHost(HostMode::Interactive);
    PPlatformAddon::LoadVideoAD(1);
    stepSeconds(DesktopHost::kAdLoadSeconds + 0.1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        m_layer->values.clear();
        PPlatformAddon::ShowVideoAD(1);
        stepSeconds(c.wait);
        ASSERT_TRUE(host->overlay().press(c.button));
        stepSeconds(DesktopHost::kAdLoadSeconds + 0.1);
        EXPECT_TRUE(host->videoReady()) << "without the game asking";
        EXPECT_EQ(m_layer->values, (std::vector<int32_t>{c.answer}));
    }
    m_layer->values.clear();
    PPlatformAddon::ShowVideoAD(1);
    stepSeconds(0.5);
    EXPECT_TRUE(m_layer->values.empty()) << "it plays instead of answering that it is loading";
    EXPECT_TRUE(host->overlay().modalOpen());
}

TEST_F(DesktopHostTest, PlayerConfirmsAPurchaseByTapping) {
    makeHost(HostMode::Interactive);
    PPlatformAddon::Purchase(3);
    stepSeconds(0.1);
    ASSERT_TRUE(host->overlay().modalOpen());
    eng::Rect confirm;
    for (const auto& b : host->overlay().buttons()) {
        if (b.label == "구매") confirm = b.rect;
    }
    runner->tap(confirm.x + confirm.width / 2, confirm.y + confirm.height / 2);
    stepSeconds(0.1);
    EXPECT_FALSE(host->overlay().modalOpen());
    EXPECT_EQ(app->coinCount, 1000);
    EXPECT_EQ(m_layer->values, (std::vector<int32_t>{1000}));

    m_layer->values.clear();
    PPlatformAddon::Purchase(4);
    stepSeconds(0.1);
    EXPECT_TRUE(host->overlay().press("취소"));
    stepSeconds(0.1);
    EXPECT_EQ(app->coinCount, 1000);
    EXPECT_EQ(m_layer->values, (std::vector<int32_t>{-1}));
}

// A full-screen ad, the store or the leader board covers the game on a phone and gets the back
// key; the open panel does the same here, so the layer below never reacts to it.
TEST_F(DesktopHostTest, AnOpenPanelTakesTheBackKeyAsItsWayOut) {
    makeHost(HostMode::Interactive);
    int keysHeard = 0;
    auto keys = eng::KeyListener::create();
    keys->onReleased = [&keysHeard](eng::KeyCode, eng::Event&) { ++keysHeard; };
    eng::Director::instance().eventDispatcher().addListener(keys, m_layer);
    stepSeconds(0.1);
    runner->key(eng::KeyCode::Back);
    ASSERT_EQ(keysHeard, 1) << "without a panel the game has the key";

    PPlatformAddon::LoadVideoAD(1);
    PPlatformAddon::LoadADFront();
    stepSeconds(DesktopHost::kAdLoadSeconds + 0.1);
    struct Case {
        const char* label;
        std::function<void()> open;
        std::vector<int32_t> answered;
    };
    const Case cases[] = {
        {"purchase", [] { PPlatformAddon::Purchase(2); }, {-1}},
        {"video", [] { PPlatformAddon::ShowVideoAD(1); }, {1}},
        {"interstitial", [] { PPlatformAddon::ShowADFront(); }, {0}},
        {"leader board", [] { PPlatformAddon::CallLeaderBoard(100); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        m_layer->values.clear();
        c.open();
        stepSeconds(0.1);
        ASSERT_TRUE(host->overlay().modalOpen());
        runner->key(eng::KeyCode::Back);
        stepSeconds(0.1);
        EXPECT_FALSE(host->overlay().modalOpen());
        EXPECT_EQ(m_layer->values, c.answered);
        EXPECT_EQ(keysHeard, 1);
    }
    EXPECT_EQ(app->coinCount, 0);
    eng::Director::instance().eventDispatcher().removeListener(keys);
}

TEST_F(DesktopHostTest, BannerStaysOnTopAcrossSceneChanges) {
    makeHost(HostMode::Interactive);
    app->setBannerAD(true);
    stepSeconds(0.1);
    EXPECT_TRUE(host->bannerVisible());
    eng::Scene* scene = eng::Director::instance().runningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(host->overlay().root()->parent(), scene);
    EXPECT_EQ(scene->children().back().get(), host->overlay().root());

    runScene(true);
    stepSeconds(0.1);
    EXPECT_EQ(host->overlay().root()->parent(), eng::Director::instance().runningScene());
    EXPECT_TRUE(host->overlay().bannerShown());
    EXPECT_NE(eng::Director::instance().runningScene()->childByName("mainlayer"), nullptr);

    eng::Image frame;
    ASSERT_TRUE(runner->readFrame(frame));
    EXPECT_LT(brightness(frame, 5, 955), 60) << "the strip is drawn at the bottom";
    EXPECT_GT(brightness(frame, 5, 5), 60) << "the scene above is not covered";

    app->setBannerAD(false);
    EXPECT_FALSE(host->bannerVisible());
    EXPECT_FALSE(host->overlay().bannerShown());
}

TEST_F(DesktopHostTest, LeaderBoardShowsTheLevelsSentByName) {
    makeHost(HostMode::Interactive);
    EXPECT_EQ(host->leaderBoardScore(0), -1);
    for (long long level : {2, 5, 3}) PPlatformAddon::SendLeaderBoard(0, level);
    EXPECT_EQ(host->leaderBoardScore(0), 5);
    PPlatformAddon::CallLeaderBoard(100);
    EXPECT_TRUE(host->overlay().modalOpen());
    EXPECT_EQ(host->lastNotice(), "최고 레벨: 5\n") << "a name, not the board's number";
    EXPECT_TRUE(host->overlay().press("닫기"));
    EXPECT_FALSE(host->overlay().modalOpen());
}

std::string readText(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST_F(DesktopHostTest, LeaderBoardOutlivesTheRunBesideTheSave) {
    const std::string file = m_dir + "/" + LeaderBoardFile::kFileName;
    makeHost(HostMode::Interactive);
    PPlatformAddon::SendLeaderBoard(0, 4);
    PPlatformAddon::SendLeaderBoard(7, 12);
    EXPECT_EQ(readText(file),
              "# 보르밀 토브렐: best scores sent to the leader board\n"
              "level 4\nboard7 12\n");

    makeHost(HostMode::Interactive);  // the next run
    EXPECT_EQ(host->leaderBoardScore(0), 4);
    PPlatformAddon::SendLeaderBoard(0, 3);  // not a better one: the file keeps the best
    EXPECT_EQ(host->leaderBoardScore(0), 4);
    PPlatformAddon::CallLeaderBoard(100);
    EXPECT_EQ(host->lastNotice(), "최고 레벨: 4\n기록 7: 12\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(m_dir + "/uTovrel.100")) << "the save's folder";
}

TEST_F(DesktopHostTest, ALeaderBoardFileThatIsNotOursKeepsOnlyWhatReads) {
    const std::string file = m_dir + "/" + LeaderBoardFile::kFileName;
    struct {
        const char* what;
        std::string text;
        int64_t level;
    } cases[] = {
        {"lines around the good one",
         "level 9\nlevel\nlevel -3\nlevel 99999999999999999999\n"
         "board 4\nboardx 4\nlevel 2 extra\n\x01\xff\n",
         9},
        {"a later, lower line", "level 9\nlevel 6\n", 9},
        {"too big to be a leader board", "level 9\n" + std::string(8000, '#'), -1},
        {"a folder in its place", "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(file);
        if (c.text.empty())
            std::filesystem::create_directory(file);
        else
            writeText(file, c.text);
        makeHost(HostMode::Interactive);
        EXPECT_EQ(host->leaderBoardScore(0), c.level);
        EXPECT_EQ(host->leaderBoards().size(), c.level < 0 ? 0u : 1u);
    }
}

TEST_F(DesktopHostTest, PagesItCannotOpenAreDescribed) {
    makeHost(HostMode::Interactive);
    std::vector<std::string> said;
    for (auto call : {&PPlatformAddon::CallAppShare, &PPlatformAddon::CallMarketBrowser,
                      &PPlatformAddon::CallPrivacy, &PPlatformAddon::CallNotice,
                      &PPlatformAddon::CallCrossPop}) {
        call();
        said.push_back(host->overlay().toastText());
        EXPECT_FALSE(said.back().empty());
    }
    std::sort(said.begin(), said.end());
    EXPECT_EQ(std::unique(said.begin(), said.end()), said.end()) << "each says what it opens";
    stepSeconds(DesktopHost::kToastSeconds + 0.5);
    EXPECT_TRUE(host->overlay().toastText().empty());
    EXPECT_EQ(PPlatformAddon::GetCrossID(), -1);
    host->setCrossId(2);
    EXPECT_EQ(PPlatformAddon::GetCrossID(), 2);
}

TEST_F(DesktopHostTest, ScriptTextIsReadWholeOrNotAtAll) {
    makeHost(HostMode::Scripted);
    const struct {
        const char* text;
        bool read;
    } cases[] = {
        {"video=0", true},
        {"video=1/none/0,purchase=-110", true},
        {"ads=0", true},
        {"video=", false},
        {"video=abc", false},
        {"video=1x", false},
        {"video=99999999999", false},
        {"purchase=1,sound=1", false},
        {"video", false},
        {"video=1//0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(host->scriptFromText(c.text), c.read);
    }
    // A text that fails changes nothing: the answer set before still holds.
    ASSERT_TRUE(host->scriptFromText("video=1"));
    EXPECT_FALSE(host->scriptFromText("video=0,purchase=oops"));
    PPlatformAddon::ShowVideoAD(1);
    stepSeconds(1.0);
    EXPECT_EQ(m_layer->values, (std::vector<int32_t>{1}));
}

// A page around the game (a browser's) that records what it was asked to do.
class RecordingPage : public HostPage {
public:
    void share() override { done.push_back("share"); }
    void vibrate(int ms) override { done.push_back("vibrate " + std::to_string(ms)); }
    void open(PageLink link) override {
        done.push_back(link == PageLink::Store ? "open store" : "open privacy");
    }
    void answerLater(const std::string& text) { tell(text); }

    std::vector<std::string> done;
};

TEST_F(DesktopHostTest, WithAPageWhatTheBrowserCanDoIsDoneForReal) {
    makeHost(HostMode::Interactive);
    RecordingPage page;
    host->setPage(&page);
    const struct {
        const char* name;
        std::function<void()> call;
        const char* done;
    } cases[] = {
        {"share", [] { PPlatformAddon::CallAppShare(); }, "share"},
        {"store", [] { PPlatformAddon::CallMarketBrowser(); }, "open store"},
        {"privacy", [] { PPlatformAddon::CallPrivacy(); }, "open privacy"},
        {"vibration", [] { PPlatformAddon::Vibrate(10); }, "vibrate 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        page.done.clear();
        c.call();
        EXPECT_EQ(page.done, (std::vector<std::string>{c.done}));
        EXPECT_TRUE(host->overlay().toastText().empty()) << "nothing to describe: it was done";
    }
    // What the page answers later (a copied link) reaches the player as a toast.
    page.answerLater("게임 주소를 복사했습니다");
    EXPECT_EQ(host->overlay().toastText(), "게임 주소를 복사했습니다");
    host.reset();
    page.answerLater("아무도 듣지 않습니다");  // the host is gone: nobody to tell, no crash
}

TEST_F(DesktopHostTest, AppInfoArrivesWithTheVersionText) {
    makeHost(HostMode::Scripted);
    PPlatformAddon::CallAppInfo();
    EXPECT_EQ(app->appInfo.text[3], "");
    stepSeconds(1);
    EXPECT_EQ(app->appInfo.text[3], DesktopHost::kVersionText);
}

TEST_F(DesktopHostTest, CallLogKeepsEveryCallWithItsArguments) {
    makeHost(HostMode::Scripted);
    PPlatformAddon::Purchase(3);
    PPlatformAddon::SendLeaderBoard(0, 7);
    app->PlayDefaultButton();  // vibration is off on a first run
    app->optVibration = 1;
    app->PlayDefaultButton();
    PPlatformAddon::isADFront();
    const std::vector<HostCall> expected = {{"StartPurchase", "(I)V", {3}},
                                            {"SendLeaderBoard", "(IJ)V", {0, 7}},
                                            {"Vibrate", "(I)V", {10}},
                                            {"isADFront", "()Z", {}}};
    EXPECT_EQ(host->calls(), expected);
}

// Every request the game can make reaches the desktop host: a method missing from its table
// would be a silent no-op, and a screen waiting for its answer would wait forever.
TEST_F(DesktopHostTest, EveryRequestOfTheGameReachesTheDesktopHost) {
    makeHost(HostMode::Scripted);
    const std::vector<std::pair<const char*, std::function<void()>>> requests = {
        {"CallAppInfo", [] { PPlatformAddon::CallAppInfo(); }},
        {"StartPurchase", [] { PPlatformAddon::Purchase(1); }},
        {"Vibrate", [] { PPlatformAddon::Vibrate(10); }},
        {"LoadADFront", [] { PPlatformAddon::LoadADFront(); }},
        {"isADFront", [] { PPlatformAddon::isADFront(); }},
        {"ShowADFront", [] { PPlatformAddon::ShowADFront(); }},
        {"LoadVideoAD", [] { PPlatformAddon::LoadVideoAD(1); }},
        {"ShowVideoAD", [] { PPlatformAddon::ShowVideoAD(1); }},
        {"ShowBannerAd", [] { PPlatformAddon::ShowBannerAD(); }},
        {"HideBannerAd", [] { PPlatformAddon::HideBannerAD(); }},
        {"SendLeaderBoard", [] { PPlatformAddon::SendLeaderBoard(0, 1); }},
        {"CallLeaderBoard", [] { PPlatformAddon::CallLeaderBoard(0); }},
        {"CallAppShare", [] { PPlatformAddon::CallAppShare(); }},
        {"CallMarketBrowser", [] { PPlatformAddon::CallMarketBrowser(); }},
        {"CallPrivacy", [] { PPlatformAddon::CallPrivacy(); }},
        {"CallNotice", [] { PPlatformAddon::CallNotice(); }},
        {"GetCrossID", [] { PPlatformAddon::GetCrossID(); }},
        {"CallCrossPop", [] { PPlatformAddon::CallCrossPop(); }},
    };
    for (const auto& [method, request] : requests) {
        host->clearCalls();
        request();
        EXPECT_EQ(host->callNames(), (std::vector<std::string>{method}));
    }
}

// A director reset (a second launch in one process) drops what the host had scheduled: an
// answer still pending belongs to the old launch, but the next request is answered again.
TEST_F(DesktopHostTest, AfterADirectorResetOldAnswersAreDroppedAndNewOnesArrive) {
    makeHost(HostMode::Scripted);
    host->scriptVideoAnswers({1, 0});
    PPlatformAddon::ShowVideoAD(1);
    eng::Director::instance().reset();
    runScene();
    stepSeconds(1.0);
    EXPECT_TRUE(m_layer->values.empty()) << "the answer of the earlier launch";
    PPlatformAddon::ShowVideoAD(1);
    stepSeconds(1.0);
    EXPECT_EQ(m_layer->values, (std::vector<int32_t>{0}));
}

TEST_F(DesktopHostTest, NoAnswersAfterTheHostIsGone) {
    makeHost(HostMode::Scripted);
    PPlatformAddon::ShowVideoAD(1);
    host->uninstall();
    stepSeconds(1);
    EXPECT_TRUE(m_layer->values.empty());
    PPlatformAddon::ShowVideoAD(1);  // no host: a silent no-op
    host.reset();
    stepSeconds(1);
    EXPECT_TRUE(m_layer->values.empty());
}

}  // namespace
