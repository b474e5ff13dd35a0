// Scene replacement: a direct replace takes effect at the next frame; a fade keeps the
// transition as the running scene (with no "mainlayer" child) for its whole duration, then
// hands over to the new scene and tells it that its entering transition is over.
#include <gtest/gtest.h>

#include <array>

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"

using namespace eng;

namespace {

class CountingLayer : public Layer {
public:
    int entered = 0, exited = 0, finished = 0;
    void onEnter() override {
        Layer::onEnter();
        ++entered;
    }
    void onExit() override {
        Layer::onExit();
        ++exited;
    }
    void onEnterTransitionDidFinish() override {
        Layer::onEnterTransitionDidFinish();
        ++finished;
    }
};

std::shared_ptr<Scene> sceneWith(std::shared_ptr<CountingLayer>& layer) {
    auto scene = Scene::create();
    layer = std::make_shared<CountingLayer>();
    layer->setName("mainlayer");
    scene->addChild(layer);
    return scene;
}

TEST(SceneTest, ReplaceTakesEffectAtTheNextFrame) {
    HeadlessRunner run;
    std::shared_ptr<CountingLayer> a, b;
    Director& d = Director::instance();
    d.runWithScene(sceneWith(a));
    EXPECT_EQ(d.runningScene(), nullptr);
    run.step(1);
    ASSERT_NE(d.runningScene(), nullptr);
    EXPECT_EQ(a->entered, 1);
    EXPECT_EQ(a->finished, 1);
    d.replaceScene(sceneWith(b));
    run.step(1);
    EXPECT_EQ(d.runningScene()->childByName("mainlayer"), b.get());
    EXPECT_EQ(a->exited, 1);
}

TEST(SceneTest, FadeTransitionIsTheRunningSceneForItsDuration) {
    HeadlessRunner run;
    std::shared_ptr<CountingLayer> a, b;
    Director& d = Director::instance();
    d.runWithScene(sceneWith(a));
    run.step(1);
    d.replaceSceneWithFade(sceneWith(b), 0.5f);
    run.step(1);
    ASSERT_NE(dynamic_cast<TransitionFade*>(d.runningScene()), nullptr);
    EXPECT_EQ(d.runningScene()->childByName("mainlayer"), nullptr);
    EXPECT_EQ(b->entered, 1);
    EXPECT_EQ(b->finished, 0);
    run.step(28);  // 29 of the 30 frames
    EXPECT_NE(dynamic_cast<TransitionFade*>(d.runningScene()), nullptr);
    EXPECT_EQ(a->exited, 0);
    run.step(1);
    EXPECT_EQ(d.runningScene()->childByName("mainlayer"), b.get());
    EXPECT_EQ(b->finished, 1);
    EXPECT_EQ(a->exited, 1);
    EXPECT_EQ(b->entered, 1);  // not entered twice
}

// A node added to the incoming scene while the fade runs (an opening popup, a panel built by a
// timer) hears that the transition is over once, when it is, like the layer it joins.
TEST(SceneTest, NodeAddedDuringAFadeHearsTheEndOfTheTransitionOnce) {
    HeadlessRunner run;
    std::shared_ptr<CountingLayer> a, b;
    Director& d = Director::instance();
    d.runWithScene(sceneWith(a));
    run.step(1);
    d.replaceSceneWithFade(sceneWith(b), 0.5f);
    run.step(10);
    auto late = std::make_shared<CountingLayer>();
    b->addChild(late);
    EXPECT_EQ(late->entered, 1);
    EXPECT_EQ(late->finished, 0);
    run.step(20);
    ASSERT_EQ(d.runningScene()->childByName("mainlayer"), b.get());
    EXPECT_EQ(b->finished, 1);
    EXPECT_EQ(late->finished, 1);
    auto after = std::make_shared<CountingLayer>();
    b->addChild(after);  // once the scene has arrived, at once
    EXPECT_EQ(after->finished, 1);
}

TEST(SceneTest, EndReleasesTheScenes) {
    HeadlessRunner run;
    std::shared_ptr<CountingLayer> a;
    Director& d = Director::instance();
    d.runWithScene(sceneWith(a));
    run.step(1);
    d.end();
    EXPECT_TRUE(d.hasEnded());
    run.step(1);
    EXPECT_EQ(d.runningScene(), nullptr);
    EXPECT_EQ(a->exited, 1);
}

}  // namespace

namespace {

std::shared_ptr<Scene> filledScene(Color4F color) {
    auto scene = Scene::create();
    auto fill = DrawNode::create();
    fill->drawSolidRect({0, 0}, {540, 960}, color);
    scene->addChild(fill);
    return scene;
}

TEST(SceneTest, FadeGoesThroughBlackHalfway) {
    HeadlessRunner run;
    Director& d = Director::instance();
    d.runWithScene(filledScene({1, 1, 1, 1}));
    run.step(1);
    d.replaceSceneWithFade(filledScene({0, 0, 1, 1}), 1.0f);
    auto centre = [&] {
        Image f;
        run.readFrame(f);
        const uint8_t* p = f.pixel(270, 480);
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    run.step(15);  // a quarter: the white scene half dimmed
    EXPECT_NEAR(centre()[0], 128, 12);
    run.step(15);  // halfway: black
    EXPECT_LT(centre()[0], 10);
    EXPECT_LT(centre()[2], 10);
    run.step(15);  // three quarters: the blue scene half shown
    EXPECT_EQ(centre()[0], 0);
    EXPECT_NEAR(centre()[2], 128, 12);
    run.step(15);
    EXPECT_EQ(centre()[2], 255);
}

}  // namespace
