// The host's answers: hand-off to the main thread (also from a second thread while frames
// run), purchase crediting before the layer hears, dropped values without a "mainlayer",
// absent texts, odd app-information strings and the value queries.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "MainLayerStage.h"
#include "platform/HostCallbacks.h"
#include "platform/HostReceiver.h"
#include "platform/Utf8.h"

namespace {

class HostCallbacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_stage.setUp("tovrel-host"));
        app = m_stage.app;
        m_scene = m_stage.scene;
        m_layer = m_stage.layer;
    }
    void TearDown() override { m_stage.tearDown(); }
    static void stepFrame() { MainLayerStage::stepFrame(); }

    MainLayerStage m_stage;
    AppManager* app = nullptr;
    std::shared_ptr<eng::Scene> m_scene;
    RecordingLayer* m_layer = nullptr;
    const std::thread::id m_mainThread = std::this_thread::get_id();
};

TEST_F(HostCallbacksTest, NothingHappensInsideTheCallOnlyAtTheNextFrame) {
    HostCallbacks::endPurchase(2, 1, std::string("receipt"), true);
    HostCallbacks::onSendIntValue(0);
    EXPECT_EQ(app->coinCount, 0);
    EXPECT_TRUE(m_layer->values.empty());
    stepFrame();
    EXPECT_EQ(app->coinCount, 500);
    EXPECT_EQ(m_layer->values, (std::vector<int32_t>{500, 0}));
    EXPECT_EQ(m_layer->coinsWhenHeard[0], 500) << "credited before the layer hears";
}

TEST_F(HostCallbacksTest, PurchaseResults) {
    struct Case {
        int32_t product, result, coinsAdded, forwarded;
    };
    const Case cases[] = {{0, 1, 100, 100},
                          {1, 1, 200, 200},
                          {2, 1, 500, 500},
                          {3, 1, 1000, 1000},
                          {4, 1, 2000, 2000},
                          {7, 1, 0, -1},
                          {-1, 1, 0, -1},
                          {2, -1, 0, -1},
                          {2, -103, 0, -103},
                          {2, -110, 0, -110},
                          {2, -300, 0, -300},
                          // Failure codes that are not negative would read as coins gained.
                          {2, 0, 0, AppManager::kPurchaseFailed},
                          {2, 500, 0, AppManager::kPurchaseFailed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.product << " " << c.result);
        const int32_t before = app->coinCount;
        m_layer->values.clear();
        HostCallbacks::endPurchase(c.product, c.result, std::nullopt, false);  // absent text
        stepFrame();
        EXPECT_EQ(app->coinCount, before + c.coinsAdded);
        EXPECT_EQ(m_layer->values, (std::vector<int32_t>{c.forwarded}));
    }
}

TEST_F(HostCallbacksTest, WithoutAMainLayerThePurchaseIsStillCreditedAndSaved) {
    m_scene->removeAllChildren();
    HostCallbacks::endPurchase(4, 1, std::nullopt, false);
    HostCallbacks::onSendIntValue(1);
    stepFrame();
    EXPECT_EQ(app->coinCount, 2000);
    app->Init_Var();
    app->Load();
    EXPECT_EQ(app->coinCount, 2000) << "the credit reached the file";
}

// A host value goes to the running scene's direct child named "mainlayer", whatever else the
// scene holds (the desktop host's overlay, a second listener added above or below it).
TEST_F(HostCallbacksTest, OnlyTheSceneChildNamedMainLayerHearsTheValue) {
    struct Case {
        const char* name;
        const char* otherName;
        int otherZ;
    };
    const Case cases[] = {
        {"an overlay above", "desktophost", 1000000},
        {"a listener below", "background", -1},
        {"a second listener added later at the same depth", "popup", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_scene->removeAllChildren();
        auto main = std::make_shared<RecordingLayer>();
        main->setName("mainlayer");
        auto other = std::make_shared<RecordingLayer>();
        other->setName(c.otherName);
        if (c.otherZ < 0) {
            m_scene->addChild(other, c.otherZ);
            m_scene->addChild(main);
        } else {
            m_scene->addChild(main);
            m_scene->addChild(other, c.otherZ);
        }
        HostCallbacks::onSendIntValue(7);
        stepFrame();
        EXPECT_EQ(main->values, (std::vector<int32_t>{7}));
        EXPECT_TRUE(other->values.empty());
    }
    m_scene->removeAllChildren();
    auto stray = std::make_shared<RecordingLayer>();
    stray->setName("layer");
    m_scene->addChild(stray);
    EXPECT_FALSE(HostCallbacks::deliverToMainLayer(7)) << "no child named mainlayer";
    EXPECT_TRUE(stray->values.empty());
}

TEST_F(HostCallbacksTest, WithoutARunningSceneValuesAreDropped) {
    eng::Director::instance().reset();
    EXPECT_FALSE(HostCallbacks::deliverToMainLayer(5));
    HostCallbacks::endPurchase(0, 1, std::nullopt, false);
    stepFrame();
    EXPECT_EQ(app->coinCount, 100);
}

TEST_F(HostCallbacksTest, CallbacksFromASecondThreadWhileFramesRun) {
    constexpr int kPurchases = 200;
    std::atomic<bool> done{false};
    std::atomic<int32_t> queriesAnswered{0};
    std::thread host([&] {
        for (int i = 0; i < kPurchases; ++i) {
            HostCallbacks::endPurchase(0, 1, std::string("r"), false);
            HostCallbacks::onSendIntValue(i);
            queriesAnswered += HostCallbacks::getIntValue(1) == 0 ? 1 : 0;
        }
        done = true;
    });
    // The main loop keeps running frames (and game code) while the host thread calls in.
    for (int frame = 0; frame < 100000 && !(done && m_layer->values.size() == 2 * kPurchases);
         ++frame) {
        app->PlayDefaultButton();
        stepFrame();
        std::this_thread::yield();
    }
    host.join();
    stepFrame();
    EXPECT_EQ(app->coinCount, kPurchases * 100);
    ASSERT_EQ(m_layer->values.size(), 2u * kPurchases);
    for (int i = 0; i < kPurchases; ++i) {
        EXPECT_EQ(m_layer->values[2 * i], 100);
        EXPECT_EQ(m_layer->values[2 * i + 1], i) << "in the order the host sent them";
    }
    EXPECT_TRUE(m_layer->heardOnlyOn(m_mainThread));
    EXPECT_EQ(queriesAnswered, kPurchases);
}

TEST_F(HostCallbacksTest, ValueQueries) {
    EXPECT_EQ(HostCallbacks::getIntValue(0), 0);
    app->winCount = 1;
    app->Save();
    EXPECT_EQ(HostCallbacks::getIntValue(0), 1);
    EXPECT_EQ(HostCallbacks::getIntValue(1), 0);
    EXPECT_EQ(app->getIntValue(0), 1);
    EXPECT_EQ(HostCallbacks::getInt64Value(0), 0);
    EXPECT_EQ(HostCallbacks::getStringValue(5), "");
}

TEST_F(HostCallbacksTest, AppInformationStrings) {
    S_APP_INFO info;
    info.text[0] = "";
    info.text[1] = std::string(1 << 20, 'x');
    info.text[2] = "\xFF\xFE bad \xC3";
    info.text[3] = "v1.2 한국어";
    info.text[4] = std::string("a\0b", 3);
    info.value[0] = -4;
    HostCallbacks::callAppInfo(info);
    stepFrame();
    EXPECT_EQ(app->appInfo.text[0], "");
    EXPECT_EQ(app->appInfo.text[1].size(), 1u << 20);
    EXPECT_EQ(app->appInfo.text[2], "\xEF\xBF\xBD\xEF\xBF\xBD bad \xEF\xBF\xBD");
    EXPECT_EQ(app->appInfo.text[3], "v1.2 한국어");
    EXPECT_EQ(app->appInfo.text[4], std::string("a\0b", 3));
    EXPECT_EQ(app->appInfo.value[0], -4);

    info.text[3] = "later";
    HostCallbacks::callAppInfo(info);
    stepFrame();
    EXPECT_EQ(app->appInfo.text[3], "later") << "a later call replaces the strings";
}

// A host may answer before the game has launched and installed its receiver: nothing may
// crash, the answers are dropped and the queries answer empty.
TEST_F(HostCallbacksTest, AnswersBeforeTheReceiverIsInstalledAreDropped) {
    app->winCount = 1;
    app->Save();
    HostReceiver::install(nullptr);
    const int32_t coins = app->coinCount;
    HostCallbacks::endPurchase(2, 1, std::string("r"), false);
    S_APP_INFO info;
    info.text[3] = "early";
    HostCallbacks::callAppInfo(info);
    HostCallbacks::googleLoginSuccess();
    EXPECT_EQ(HostCallbacks::getIntValue(0), 0);
    EXPECT_EQ(HostCallbacks::getInt64Value(0), 0);
    EXPECT_EQ(HostCallbacks::getStringValue(0), "");
    stepFrame();
    EXPECT_EQ(app->coinCount, coins);
    EXPECT_NE(app->appInfo.text[3], "early");

    AppHostReceiver::install();
    EXPECT_EQ(HostCallbacks::getIntValue(0), 1);
}

TEST_F(HostCallbacksTest, FinishEndsTheEngineOnTheMainThread) {
    HostCallbacks::googleLoginSuccess();
    HostCallbacks::appFinish();
    EXPECT_FALSE(eng::Director::instance().hasEnded());
    stepFrame();
    EXPECT_TRUE(eng::Director::instance().hasEnded());
}

TEST(Utf8Test, SanitizeKeepsValidTextAndReplacesTheRest) {
    struct Case {
        std::string in, out;
    };
    const std::string r = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"보르밀 토브렐", "보르밀 토브렐"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\x80", r},
        {"\xC0\xAF", r + r},                  // overlong '/'
        {"\xED\xA0\x80", r + r + r},          // an encoded surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},  // above U+10FFFF
        {"ab\xE1\x84", "ab" + r + r},         // cut short
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8::sanitize(c.in), c.out);
}

TEST(Utf8Test, Utf16RoundTrip) {
    const uint16_t units[] = {0xBCF4, 0xD83D, 0xDE00, 0xDC00, 'z'};
    EXPECT_EQ(Utf8::fromUtf16(units, 5), "보\xF0\x9F\x98\x80\xEF\xBF\xBDz");
    EXPECT_EQ(Utf8::fromUtf16(nullptr, 3), "");
    const std::u16string back = Utf8::toUtf16("보\xF0\x9F\x98\x80z");
    EXPECT_EQ(back, (std::u16string{0xBCF4, 0xD83D, 0xDE00, 'z'}));
}

}  // namespace
