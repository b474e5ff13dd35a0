// The input conventions every screen shares, driven by taps and keys on the stage: the press
// feedback and release-anywhere, the lower index winning an overlap, one finger at a time,
// a waiting opener deaf while its popup is open, the back key taken by the topmost layer only,
// one change of scene however fast the taps, and nothing reaching a popup once it has closed.
// Keys that press buttons follow the same rules as a finger.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScreenStage.h"
#include "engine/action/Act.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "layers/CZorvLayer.h"
#include "platform/HostCallbacks.h"

namespace {

std::vector<std::string>& journal() {
    static std::vector<std::string> events;
    return events;
}

// A popup that claims every touch: one button (200..340, 400..480) closing with 7, which Enter
// presses too; back closes with -1.
class TestPopup : public CZorvLayer {
public:
    bool init() override {
        button = addChild(eng::Sprite::create());
        m_menu.add(button, 200, 340, 400, 480);
        makeListeners();
        runAction(eng::Act::sequence(
            {eng::Act::delay(0.2f), eng::Act::call([this] { onProcNormal(); })}));
        return true;
    }
    eng::Node* button = nullptr;

protected:
    bool onTouchBegan(const eng::Touch& t, eng::Event&) override {
        pressButton(t);
        return m_state == STATE_NORMAL;
    }
    void onTouchEnded(const eng::Touch& t, eng::Event&) override {
        if (releaseButton(t) == 0) closePopup(7);
    }
    void onKeyReleased(eng::KeyCode key, eng::Event& e) override {
        if (takeBackKey(key, e)) closePopup(-1);
    }
    int keyButton(eng::KeyCode key) const override { return key == eng::KeyCode::Enter ? 0 : -1; }
    void onKeyButton(int) override { closePopup(7); }
};

// A scene layer with four buttons: 0 (100..200, 100..200), 1 overlapping it (150..250,
// 150..250), 2 opening the popup (300..400, 100..200), 3 leading to another scene
// (300..400, 600..700). Back is logged. Space presses button 0 and Enter button 2.
class TestScreen : public CZorvLayer {
public:
    enum { OPEN_STATE = 10 };
    static std::shared_ptr<eng::Scene> createScene() { return makeScene<TestScreen>(); }
    bool init() override {
        for (int i = 0; i < 4; ++i) buttons.push_back(addChild(eng::Sprite::create()));
        m_menu.add(buttons[0], 100, 200, 100, 200);
        m_menu.add(buttons[1], 150, 250, 150, 250);
        m_menu.add(buttons[2], 300, 400, 100, 200);
        m_menu.add(buttons[3], 300, 400, 600, 700);
        makeListeners();
        onProcNormal();
        return true;
    }
    void Move_Next() override {
        m_state = STATE_END;
        journal().push_back("scene change");
        eng::Director::instance().replaceScene(createScene());
    }
    void onSendIntValue(int32_t value) override {
        journal().push_back("host " + std::to_string(value));
        openPopup<TestPopup>(1000, 1001, OPEN_STATE);
    }
    void onClosePopupValue(int value) override {
        if (m_state != OPEN_STATE) return;
        journal().push_back("popup closed " + std::to_string(value));
        m_state = STATE_NORMAL;
    }
    std::vector<eng::Node*> buttons;

protected:
    bool onTouchBegan(const eng::Touch& t, eng::Event&) override {
        pressButton(t);
        return true;
    }
    void onTouchEnded(const eng::Touch& t, eng::Event&) override { onKeyButton(releaseButton(t)); }
    void onKeyReleased(eng::KeyCode key, eng::Event& e) override {
        if (takeBackKey(key, e)) journal().push_back("screen back");
    }
    int keyButton(eng::KeyCode key) const override {
        if (key == eng::KeyCode::Space) return 0;
        if (key == eng::KeyCode::Enter) return 2;
        return -1;
    }
    void onKeyButton(int index) override {
        if (index < 0) return;
        journal().push_back("button " + std::to_string(index));
        if (index == 2) openPopup<TestPopup>(1000, 1001, OPEN_STATE);
        if (index == 3) moveNextAfter(3);
    }
};

class ZorvLayerTest : public ScreenTest {
public:
    void SetUp() override {
        journal().clear();
        stage.run(TestScreen::createScene());
        screen = dynamic_cast<TestScreen*>(stage.activeLayer());
        ASSERT_NE(screen, nullptr);
    }
    void openPopup() {
        stage.tap(350, 150);
        stage.stepSeconds(0.5);  // past the popup's opening
    }
    TestScreen* screen = nullptr;
};

struct InputCase {
    const char* name;
    std::function<void(ZorvLayerTest&, ScreenStage&)> script;
    std::vector<std::string> expected;
};

void PrintTo(const InputCase& c, std::ostream* os) {
    *os << c.name;
}

eng::EventDispatcher& input() {
    return eng::Director::instance().eventDispatcher();
}

class ZorvLayerInput : public ZorvLayerTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(ZorvLayerInput, GivesTheExpectedActions) {
    GetParam().script(*this, stage);
    stage.step(2);
    EXPECT_EQ(journal(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Conventions, ZorvLayerInput,
    ::testing::Values(
        InputCase{"ReleaseAnywhereFires",
                  [](ZorvLayerTest&, ScreenStage& s) {
                      s.driver().touchDown(120, 120);
                      s.driver().touchUp(500, 900);
                  },
                  {"button 0"}},
        InputCase{"OverlapGoesToTheLowerIndex",
                  [](ZorvLayerTest&, ScreenStage& s) { s.tap(175, 175); },
                  {"button 0"}},
        InputCase{"MissHitsNothing", [](ZorvLayerTest&, ScreenStage& s) { s.tap(20, 900); }, {}},
        InputCase{"SecondFingerNeitherPressesNorSteals",
                  [](ZorvLayerTest&, ScreenStage& s) {
                      s.driver().touchDown(120, 120, 1);
                      s.driver().touchDown(240, 240, 2);
                      s.driver().touchUp(240, 240, 2);
                      s.driver().touchUp(120, 120, 1);
                  },
                  {"button 0"}},
        InputCase{"PressHeldWhileAPopupCameAndWentNeverFires",
                  [](ZorvLayerTest&, ScreenStage& s) {
                      s.driver().touchDown(120, 120, 1);  // button 0 held...
                      HostCallbacks::onSendIntValue(5);   // ...while a popup opens
                      s.stepSeconds(0.5);
                      s.tap(250, 450, 2);  // another finger closes it
                      s.step(1);
                      s.driver().touchUp(120, 120, 1);
                  },
                  {"host 5", "popup closed 7"}},
        InputCase{"WaitingOpenerIgnoresTouchesThePopupMisses",
                  [](ZorvLayerTest& t, ScreenStage& s) {
                      t.openPopup();
                      s.tap(120, 120);  // the opener's button 0, outside the popup's button
                  },
                  {"button 2"}},
        InputCase{"BackKeyGoesToThePopupOnly",
                  [](ZorvLayerTest& t, ScreenStage& s) {
                      t.openPopup();
                      s.key();
                  },
                  {"button 2", "popup closed -1"}},
        InputCase{"BackKeyDuringThePopupsOpeningReachesNobody",
                  [](ZorvLayerTest&, ScreenStage& s) {
                      s.tap(350, 150);
                      s.key();
                  },
                  {"button 2"}},
        InputCase{"PopupButtonReportsItsValue",
                  [](ZorvLayerTest& t, ScreenStage& s) {
                      t.openPopup();
                      s.tap(250, 450);
                  },
                  {"button 2", "popup closed 7"}},
        InputCase{"ClosedPopupHearsNothing",
                  [](ZorvLayerTest& t, ScreenStage& s) {
                      t.openPopup();
                      s.tap(250, 450);
                      s.step(1);
                      s.key();          // the screen's own back now
                      s.tap(120, 120);  // and its own button
                  },
                  {"button 2", "popup closed 7", "screen back", "button 0"}},
        InputCase{"DoubleTapChangesSceneOnce",
                  [](ZorvLayerTest&, ScreenStage& s) {
                      s.tap(350, 650);
                      s.tap(350, 650);
                      s.stepSeconds(0.1);
                      s.tap(350, 650);
                      s.stepSeconds(0.5);
                  },
                  {"button 3", "scene change"}},
        InputCase{"BackKeyInTheSceneItself",
                  [](ZorvLayerTest&, ScreenStage& s) { s.key(); },
                  {"screen back"}},
        InputCase{"KeyPressesItsButton",
                  [](ZorvLayerTest&, ScreenStage& s) { s.key(eng::KeyCode::Space); },
                  {"button 0"}},
        InputCase{"KeyWithoutAButtonDoesNothing",
                  [](ZorvLayerTest&, ScreenStage& s) { s.key(eng::KeyCode::Left); },
                  {}},
        InputCase{"KeyGoesToThePopupOnly",
                  [](ZorvLayerTest& t, ScreenStage& s) {
                      t.openPopup();
                      s.key(eng::KeyCode::Enter);  // the opener's Enter would open another
                  },
                  {"button 2", "popup closed 7"}},
        InputCase{"KeyDuringThePopupsOpeningReachesNobody",
                  [](ZorvLayerTest&, ScreenStage& s) {
                      s.key(eng::KeyCode::Enter);
                      s.key(eng::KeyCode::Enter);
                  },
                  {"button 2"}},
        InputCase{"KeyAndFingerOnePressAtATime",
                  [](ZorvLayerTest&, ScreenStage& s) {
                      input().keyPressed(eng::KeyCode::Space);  // button 0 held by its key...
                      s.tap(350, 650);                          // ...a finger cannot press 3
                      input().keyReleased(eng::KeyCode::Space);
                      s.driver().touchDown(350, 650);  // ...nor a key the finger's button
                      s.key(eng::KeyCode::Space);
                      s.driver().touchUp(350, 650);
                  },
                  {"button 0", "button 3"}},
        InputCase{"KeyHeldWhileAPopupCameAndWentNeverFires",
                  [](ZorvLayerTest&, ScreenStage& s) {
                      input().keyPressed(eng::KeyCode::Space);  // button 0 held...
                      HostCallbacks::onSendIntValue(5);         // ...while a popup opens
                      s.stepSeconds(0.5);
                      s.tap(250, 450);
                      s.step(1);
                      input().keyReleased(eng::KeyCode::Space);
                  },
                  {"host 5", "popup closed 7"}}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

TEST_F(ZorvLayerTest, PressScalesTheButtonAndReleaseRestoresIt) {
    stage.driver().touchDown(120, 120);
    EXPECT_FLOAT_EQ(screen->buttons[0]->scale(), 0.9f);
    EXPECT_FLOAT_EQ(screen->buttons[1]->scale(), 1.0f);
    stage.driver().touchUp(120, 120);
    EXPECT_FLOAT_EQ(screen->buttons[0]->scale(), 1.0f);
}

TEST_F(ZorvLayerTest, KeyPressScalesItsButtonUntilTheKeyIsReleased) {
    input().keyPressed(eng::KeyCode::Space);
    EXPECT_FLOAT_EQ(screen->buttons[0]->scale(), 0.9f);
    input().keyReleased(eng::KeyCode::Enter);  // another key's release lets go of nothing
    EXPECT_FLOAT_EQ(screen->buttons[0]->scale(), 0.9f);
    input().keyReleased(eng::KeyCode::Space);
    EXPECT_FLOAT_EQ(screen->buttons[0]->scale(), 1.0f);
}

TEST_F(ZorvLayerTest, PressThatOutlivesNormalLooksReleasedAndNeverFiresLater) {
    stage.driver().touchDown(120, 120, 1);  // button 0 held...
    HostCallbacks::onSendIntValue(5);       // ...when a host answer opens the popup
    stage.stepSeconds(0.5);
    stage.driver().touchUp(120, 120, 1);
    EXPECT_FLOAT_EQ(screen->buttons[0]->scale(), 1.0f);
    stage.tap(250, 450);  // the popup closes; the opener takes input again
    stage.step(1);
    stage.tap(20, 900);  // a miss must not fire what finger one pressed long ago
    stage.step(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"host 5", "popup closed 7"}));
}

TEST_F(ZorvLayerTest, ClosingPopupLeavesNoListenerAndRemovesOnlyItself) {
    const size_t before = eng::Director::instance().eventDispatcher().listenerCount();
    openPopup();
    // Another child with the popup's tag, as when the next popup opens under the same tag.
    screen->addChild(eng::Sprite::create(), 0, 1001);
    stage.tap(250, 450);
    stage.step(1);
    EXPECT_EQ(eng::Director::instance().eventDispatcher().listenerCount(), before);
    EXPECT_EQ(stage.find<TestPopup>(), nullptr);
    EXPECT_NE(screen->childByTag(1001), nullptr);
}

TEST_F(ZorvLayerTest, DelayedMoveNextIsCancelledWhenTheLayerLeaves) {
    stage.tap(350, 650);  // Move_Next due in 0.3 s
    stage.run(TestScreen::createScene());
    stage.stepSeconds(1.0);
    EXPECT_EQ(journal(), (std::vector<std::string>{"button 3"}));
}

}  // namespace
