// Touch and key dispatch at scene-graph priority: a popup above its layer is asked first and
// swallows what it claims; unclaimed touches fall through; removed or paused nodes hear
// nothing, though a claimed touch still ends on a node paused meanwhile and is cancelled by a
// scene switch; the back key stops at the first listener that stops it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

struct Recorder {
    std::vector<std::string> events;
};

std::shared_ptr<TouchListener> touchListener(const std::string& name, Recorder& rec, bool claim,
                                             bool swallow = true) {
    auto l = TouchListener::create();
    l->swallowTouches = swallow;
    l->onBegan = [&rec, name, claim](const Touch&, Event&) {
        rec.events.push_back(name + " began");
        return claim;
    };
    l->onMoved = [&rec, name](const Touch&, Event&) { rec.events.push_back(name + " moved"); };
    l->onEnded = [&rec, name](const Touch&, Event&) { rec.events.push_back(name + " ended"); };
    l->onCancelled = [&rec, name](const Touch&, Event&) {
        rec.events.push_back(name + " cancelled");
    };
    return l;
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        layer = scene->addChild(Layer::create());
        Director::instance().runWithScene(scene);
        run.step(1);
    }
    EventDispatcher& dispatcher() { return Director::instance().eventDispatcher(); }
    HeadlessRunner run;
    std::shared_ptr<Scene> scene;
    Node* layer = nullptr;
    Recorder rec;
};

TEST_F(InputTest, PopupAboveItsLayerIsAskedFirstAndSwallows) {
    dispatcher().addListener(touchListener("layer", rec, true), layer);
    Node* popup = layer->addChild(Layer::create());
    dispatcher().addListener(touchListener("popup", rec, true), popup);
    run.touchDown(10, 10);
    run.touchMove(12, 12);
    run.touchUp(12, 12);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"popup began", "popup moved", "popup ended"}));
}

TEST_F(InputTest, UnclaimedOrUnswallowedTouchesReachTheLayerBelow) {
    struct Case {
        bool popupClaims, popupSwallows;
        std::vector<std::string> expected;
    };
    std::vector<Case> cases = {
        {false, true, {"popup began", "layer began", "layer ended"}},
        {true, false, {"popup began", "layer began", "popup ended", "layer ended"}},
    };
    for (auto& c : cases) {
        rec.events.clear();
        dispatcher().removeAll();
        layer->removeAllChildren();
        dispatcher().addListener(touchListener("layer", rec, true), layer);
        Node* popup = layer->addChild(Layer::create());
        dispatcher().addListener(touchListener("popup", rec, c.popupClaims, c.popupSwallows),
                                 popup);
        run.tap(5, 5);
        EXPECT_EQ(rec.events, c.expected);
    }
}

TEST_F(InputTest, HigherZSiblingIsAskedFirst) {
    Node* low = layer->addChild(Layer::create(), 1);
    Node* high = layer->addChild(Layer::create(), 2);
    dispatcher().addListener(touchListener("high", rec, false), high);
    dispatcher().addListener(touchListener("low", rec, false), low);
    high->setLocalZOrder(0);  // now drawn beneath
    run.tap(1, 1);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"low began", "high began"}));
}

TEST_F(InputTest, ListenersOfRemovedOrPausedNodesHearNothing) {
    auto popup = Layer::create();
    layer->addChild(popup);
    auto listener = touchListener("popup", rec, true);
    dispatcher().addListener(listener, popup.get());
    dispatcher().addListener(touchListener("layer", rec, true), layer);
    popup->removeFromParent();
    run.tap(1, 1);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"layer began", "layer ended"}));
    rec.events.clear();
    layer->pause();
    run.tap(1, 1);
    EXPECT_TRUE(rec.events.empty());
    layer->resume();
    popup.reset();  // the node is gone entirely
    run.tap(1, 1);
    EXPECT_EQ(rec.events.size(), 2u);
}

// What the node that claimed a touch hears when something changes before the finger lifts:
// a paused node misses the moves but still hears the end, so no press stays stuck; a scene
// switch cancels the touch, and the finger lifting later reaches nobody.
TEST_F(InputTest, AClaimedTouchAfterItsNodeOrSceneChanges) {
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"nothing changes", [] {}, {"layer began", "layer moved", "layer ended"}},
        {"its node is paused", [this] { layer->pause(); }, {"layer began", "layer ended"}},
        {"the scene is replaced",
         [this] {
             Director::instance().replaceScene(Scene::create());
             run.step(1);
         },
         {"layer began", "layer cancelled"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rec.events.clear();
        dispatcher().removeAll();
        scene = Scene::create();
        layer = scene->addChild(Layer::create());
        Director::instance().replaceScene(scene);
        run.step(1);
        dispatcher().addListener(touchListener("layer", rec, true), layer);
        run.touchDown(5, 5);
        c.change();
        run.touchMove(6, 6);
        run.touchUp(6, 6);
        EXPECT_EQ(rec.events, c.expected);
    }
}

TEST_F(InputTest, RemovedListenerStopsReceivingMidTouch) {
    auto l = touchListener("layer", rec, true);
    dispatcher().addListener(l, layer);
    run.touchDown(1, 1);
    dispatcher().removeListener(l);
    run.touchUp(1, 1);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"layer began"}));
}

TEST_F(InputTest, BackKeyStopsAtTheTopmostListenerThatStopsIt) {
    struct Case {
        bool popupStops;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{true, {"popup back"}}, Case{false, {"popup back", "layer back"}}}) {
        SCOPED_TRACE(c.popupStops ? "the popup stops the key" : "the popup lets it pass");
        dispatcher().removeAll();
        layer->removeAllChildren();
        std::vector<std::string> heard;
        auto keyListener = [&](const std::string& name, bool stop) {
            auto l = KeyListener::create();
            l->onReleased = [&heard, name, stop](KeyCode k, Event& e) {
                heard.push_back(name + (k == KeyCode::Back ? " back" : " other"));
                if (stop) e.stopPropagation();
            };
            return l;
        };
        Node* popup = layer->addChild(Layer::create());
        dispatcher().addListener(keyListener("layer", true), layer);
        dispatcher().addListener(keyListener("popup", c.popupStops), popup);
        run.key(KeyCode::Back);
        EXPECT_EQ(heard, c.expected);
    }
    EXPECT_EQ(static_cast<int>(KeyCode::Back), 6);
}

TEST_F(InputTest, WheelGoesWhereTheKeysGoWithItsNotchesAndPointer) {
    std::vector<std::string> heard;
    auto wheelListener = [&](const std::string& name, bool stop) {
        auto l = KeyListener::create();
        l->onWheel = [&heard, name, stop](int notches, Vec2 at, Event& e) {
            heard.push_back(name + " " + std::to_string(notches) + " at " +
                            std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
            if (stop) e.stopPropagation();
        };
        return l;
    };
    Node* popup = layer->addChild(Layer::create());
    Node* top = layer->addChild(Layer::create());
    dispatcher().addListener(wheelListener("layer", true), layer);
    dispatcher().addListener(wheelListener("popup", true), popup);
    dispatcher().addListener(KeyListener::create(), top);  // keys only: passed over
    run.wheel(-2, 100, 700);
    run.wheel(0, 100, 700);  // a touchpad's nothing
    popup->pause();
    run.wheel(1, 5, 6);
    EXPECT_EQ(heard, (std::vector<std::string>{"popup -2 at 100,700", "layer 1 at 5,6"}));
}

// A popup closes itself from its own handler: it leaves its parent there and then, but its
// object must outlive the handler that is still running on it.
TEST_F(InputTest, PopupClosingItselfFromItsHandlerLivesUntilTheHandlerReturns) {
    struct Case {
        const char* name;
        bool byKey;
    };
    for (const Case& c : {Case{"touch", false}, Case{"back key", true}}) {
        SCOPED_TRACE(c.name);
        auto popup = Layer::create();
        Node* raw = layer->addChild(popup);
        std::weak_ptr<Node> watch = popup;
        popup.reset();  // the opener holds the only reference, as in the game
        bool aliveAfterRemoval = false;
        auto close = [&] {
            raw->removeFromParent(true);
            aliveAfterRemoval = !watch.expired();
        };
        if (c.byKey) {
            auto l = KeyListener::create();
            l->onReleased = [&](KeyCode, Event&) { close(); };
            dispatcher().addListener(l, raw);
            run.key(KeyCode::Back);
        } else {
            auto l = TouchListener::create();
            l->onBegan = [&](const Touch&, Event&) { return true; };
            l->onEnded = [&](const Touch&, Event&) { close(); };
            dispatcher().addListener(l, raw);
            run.tap(5, 5);
        }
        EXPECT_TRUE(aliveAfterRemoval);
        EXPECT_EQ(layer->childCount(), 0u);
        run.step(1);
        EXPECT_TRUE(watch.expired());  // and is gone once the frame is over
    }
}

// The popup's back handler closes the popup and removes a sibling panel; the panel's own
// back listener, asked next, must not hear the key from outside the scene.
TEST_F(InputTest, KeyListenerOfANodeRemovedByAnEarlierListenerIsSkipped) {
    std::vector<std::string> heard;
    Node* panel = layer->addChild(Layer::create(), 1);
    Node* popup = layer->addChild(Layer::create(), 2);
    auto panelKeys = KeyListener::create();
    panelKeys->onReleased = [&](KeyCode, Event&) { heard.push_back("panel"); };
    auto popupKeys = KeyListener::create();
    popupKeys->onReleased = [&](KeyCode, Event&) {
        heard.push_back("popup");
        panel->removeFromParent(true);
    };
    dispatcher().addListener(panelKeys, panel);
    dispatcher().addListener(popupKeys, popup);
    run.key(KeyCode::Back);
    EXPECT_EQ(heard, (std::vector<std::string>{"popup"}));
}

TEST_F(InputTest, NoInputDuringAFadeTransition) {
    dispatcher().addListener(touchListener("layer", rec, true), layer);
    auto next = Scene::create();
    Director::instance().replaceSceneWithFade(next, 0.5f);
    run.step(1);
    run.tap(1, 1);
    EXPECT_TRUE(rec.events.empty());
}

}  // namespace

TEST_F(InputTest, ListenersOfANodeNotYetOwnedAreRefusedNotSilentlyDeaf) {
    // "Make, init, then hand over": a listener registered from init, before any shared
    // pointer holds the node, could never be asked. The dispatcher says no instead.
    Layer unowned;
    const size_t before = dispatcher().listenerCount();
    EXPECT_FALSE(dispatcher().addListener(touchListener("early", rec, true), &unowned));
    EXPECT_FALSE(dispatcher().addListener(KeyListener::create(), &unowned));
    EXPECT_EQ(dispatcher().listenerCount(), before);

    auto owned = Layer::create();
    EXPECT_TRUE(dispatcher().addListener(touchListener("owned", rec, true), owned.get()));
    layer->addChild(owned);
    run.tap(100, 100);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"owned began", "owned ended"}));
}
