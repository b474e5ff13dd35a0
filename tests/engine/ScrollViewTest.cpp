// The scroll view: opens where it is put, drags without leaving its range (no bounce), takes
// only the touches its parent's buttons leave, and ignores touches outside its area.
#include <gtest/gtest.h>

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"

using namespace eng;

namespace {

class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto scene = Scene::create();
        layer = scene->addChild(Layer::create());
        auto view = ScrollView::create({540, 700});
        view->setPosition(0, 100);
        view->setInnerContainerSize({540, 2640});
        view->setInnerContainerPosition({0, -1940});
        scroll = view.get();
        layer->addChild(view);
        // A button at the top left, as in a book layer: claims touches on it only.
        auto buttons = TouchListener::create();
        buttons->swallowTouches = true;
        buttons->onBegan = [this](const Touch& t, Event&) {
            bool hit = t.location.x <= 88 && t.location.y >= 700;
            if (hit) ++buttonPresses;
            return hit;
        };
        Director::instance().eventDispatcher().addListener(buttons, layer);
        Director::instance().runWithScene(scene);
        run.step(1);
    }
    void drag(float x, float fromY, float toY) {
        run.touchDown(x, fromY);
        for (int i = 1; i <= 10; ++i) run.touchMove(x, fromY + (toY - fromY) * i / 10);
        run.touchUp(x, toY);
        run.step(120);  // let any inertia die out
    }
    HeadlessRunner run;
    Node* layer = nullptr;
    ScrollView* scroll = nullptr;
    int buttonPresses = 0;
};

TEST_F(ScrollViewTest, OpensAtTheTopAndCannotBePulledBeyondIt) {
    EXPECT_FLOAT_EQ(scroll->innerContainerPosition().y, -1940);
    drag(270, 500, 200);  // pulling down at the top
    EXPECT_FLOAT_EQ(scroll->innerContainerPosition().y, -1940);
}

TEST_F(ScrollViewTest, DragsUpAndStopsAtTheBottomEnd) {
    drag(270, 200, 500);
    float y = scroll->innerContainerPosition().y;
    EXPECT_GE(y, -1940 + 300);
    EXPECT_LE(y, 0);
    for (int i = 0; i < 10; ++i) drag(270, 150, 750);
    EXPECT_FLOAT_EQ(scroll->innerContainerPosition().y, 0);
}

TEST_F(ScrollViewTest, ADragThatStartsOnAButtonDoesNotScroll) {
    drag(44, 750, 790);  // the button's area is inside the view
    EXPECT_EQ(buttonPresses, 1);
    EXPECT_FLOAT_EQ(scroll->innerContainerPosition().y, -1940);
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewAreNotTaken) {
    drag(270, 50, 90);  // below the view (y < 100)
    EXPECT_FLOAT_EQ(scroll->innerContainerPosition().y, -1940);
}

TEST_F(ScrollViewTest, RemovedViewStopsListening) {
    auto keep = scroll->self();
    scroll->removeFromParent();
    EXPECT_EQ(Director::instance().eventDispatcher().listenerCount(), 1u);  // the buttons only
}

}  // namespace
