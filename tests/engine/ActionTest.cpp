// Action timing and end points: every action lands exactly on its end value on the frame its
// time is up, composites hand time on without losing or doubling it, eases keep their ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/action/Act.h"
#include "engine/action/Animation.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Director.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace eng;

namespace {

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        node = scene->addChild(Sprite::create());
        Director::instance().runWithScene(scene);
        run.step(1);  // the scene enters
    }
    // Frames of 1/60 s until pred holds, at most limit; returns the count.
    template <class Pred>
    int framesUntil(Pred pred, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            run.step(1);
            if (pred()) return i;
        }
        return -1;
    }
    HeadlessRunner run;
    std::shared_ptr<Scene> scene;
    Node* node = nullptr;
};

TEST_F(ActionTest, TimedActionsEndExactlyOnTheirLastFrame) {
    struct Case {
        const char* name;
        TimedActionPtr action;
        int frames;  // at 60 fps
    };
    std::vector<Case> cases = {
        {"move 0.3 s", Act::moveTo(0.3f, {100, 200}), 18},
        {"scale 0.5 s", Act::scaleTo(0.5f, 2.0f), 30},
        {"rotate 1.0 s", Act::rotateBy(1.0f, 90), 60},
        {"fade 0.25 s", Act::fadeOut(0.25f), 15},
        {"sequence 0.2 + 0.3 s", Act::sequence({Act::delay(0.2f), Act::moveBy(0.3f, {10, 0})}), 30},
        {"spawn of 0.2 and 0.5 s",
         Act::spawn({Act::moveBy(0.2f, {1, 1}), Act::scaleTo(0.5f, 3.0f)}), 30},
        {"repeat 3 × 0.1 s", Act::repeat(Act::moveBy(0.1f, {1, 0}), 3), 18},
        {"ease in-out 0.6 s", Act::easeInOut(Act::scaleTo(0.6f, 1.0f), 2), 36},
        {"elastic 0.8 s", Act::elasticOut(Act::scaleTo(0.8f, 1.0f), 1.0f), 48},
        {"bounce 0.8 s", Act::bounceOut(Act::scaleTo(0.8f, 1.0f)), 48},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        node->stopAllActions();
        node->runAction(c.action);
        EXPECT_EQ(framesUntil([&] { return node->runningActionCount() == 0; }), c.frames);
    }
}

TEST_F(ActionTest, EndValuesAreExact) {
    node->setPosition(3, 7);
    node->runAction(Act::moveTo(0.37f, {101.3f, -55.7f}));
    node->runAction(Act::scaleTo(0.41f, 0.9f, 1.7f));
    node->runAction(Act::fadeTo(0.33f, 80));
    node->runAction(Act::rotateBy(0.29f, 350));
    run.step(40);
    EXPECT_EQ(node->position(), Vec2(101.3f, -55.7f));
    EXPECT_EQ(node->scaleX(), 0.9f);
    EXPECT_EQ(node->scaleY(), 1.7f);
    EXPECT_EQ(node->opacity(), 80);
    EXPECT_EQ(node->rotation(), 350.0f);
}

TEST_F(ActionTest, RepeatAddsEveryRoundAndSpeedScalesTime) {
    node->runAction(Act::repeat(Act::moveBy(0.25f, {10, 0}), 4));
    run.step(30);  // 0.5 s: two rounds
    EXPECT_NEAR(node->position().x, 20.0f, 1e-3);
    run.step(30);
    EXPECT_FLOAT_EQ(node->position().x, 40.0f);

    node->runAction(Act::speed(Act::moveBy(1.0f, {0, 60}), 2.0f));
    EXPECT_EQ(framesUntil([&] { return node->runningActionCount() == 0; }), 30);
    EXPECT_FLOAT_EQ(node->position().y, 60.0f);
}

TEST_F(ActionTest, ForeverKeepsItsRhythmAcrossRounds) {
    node->runAction(Act::forever(Act::rotateBy(0.1f, 8)));
    run.step(60);  // 10 rounds of 8 degrees
    EXPECT_NEAR(node->rotation(), 80.0f, 1e-3);
    EXPECT_EQ(node->runningActionCount(), 1u);
}

TEST_F(ActionTest, SequenceCallsFireOnceInOrderAfterTheirDelay) {
    std::vector<int> calls;
    node->runAction(
        Act::sequence({Act::delay(0.5f), Act::call([&] { calls.push_back(1); }),
                       Act::call([&] { calls.push_back(2); }), Act::delay(0.1f),
                       Act::callN([&](Node* n) { calls.push_back(n == node ? 3 : -1); })}));
    run.step(29);
    EXPECT_TRUE(calls.empty());
    run.step(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    run.step(6);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    run.step(10);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(ActionTest, EaseCurvesKeepEndPointsAndShape) {
    EXPECT_FLOAT_EQ(Act::easeInOutCurve(0, 2), 0);
    EXPECT_FLOAT_EQ(Act::easeInOutCurve(0.5f, 2), 0.5f);
    EXPECT_FLOAT_EQ(Act::easeInOutCurve(1, 2), 1);
    EXPECT_LT(Act::easeInOutCurve(0.25f, 2), 0.25f);
    EXPECT_FLOAT_EQ(Act::elasticOutCurve(0, 1), 0);
    EXPECT_FLOAT_EQ(Act::elasticOutCurve(1, 1), 1);
    EXPECT_GT(Act::elasticOutCurve(0.15f, 0.3f), 1.0f);  // overshoots
    EXPECT_FLOAT_EQ(Act::bounceOutCurve(0), 0);
    EXPECT_NEAR(Act::bounceOutCurve(1), 1, 1e-6);
}

// An elastic ease swings past the target before it settles; the node must follow the swing,
// not clip it at the end value.
TEST_F(ActionTest, ElasticOutCarriesTheNodePastItsTargetAndBack) {
    node->setPosition(0, 0);
    node->runAction(Act::elasticOut(Act::moveTo(1.0f, {100, 0}), 0.3f));
    node->runAction(Act::elasticOut(Act::scaleTo(1.0f, 2.0f), 0.3f));
    float farthest = 0, largest = 0, peak = 0;
    for (int f = 1; f <= 60; ++f) {
        run.step(1);
        farthest = std::max(farthest, node->position().x);
        largest = std::max(largest, node->scale());
        peak = std::max(peak, Act::elasticOutCurve(f / 60.0f, 0.3f));
    }
    ASSERT_GT(peak, 1.3f);
    EXPECT_NEAR(farthest, 100 * peak, 0.5f);
    EXPECT_NEAR(largest, 1 + peak, 0.01f);
    EXPECT_EQ(node->position(), Vec2(100, 0));
    EXPECT_EQ(node->scale(), 2.0f);
}

TEST_F(ActionTest, StopByTagStopsOnlyThatAction) {
    auto move = Act::moveBy(1.0f, {100, 0});
    move->setTag(7);
    node->runAction(move);
    node->runAction(Act::scaleTo(1.0f, 2.0f));
    run.step(30);
    node->stopActionByTag(7);
    float x = node->position().x;
    run.step(30);
    EXPECT_EQ(node->position().x, x);
    EXPECT_FLOAT_EQ(node->scale(), 2.0f);
}

TEST_F(ActionTest, RemoveSelfInsideASequenceStopsTheRest) {
    bool after = false;
    auto keep = node->self();
    node->runAction(
        Act::sequence({Act::delay(0.1f), Act::removeSelf(), Act::call([&] { after = true; })}));
    run.step(10);
    EXPECT_EQ(keep->parent(), nullptr);
    EXPECT_FALSE(after);
    EXPECT_EQ(keep->runningActionCount(), 0u);
}

}  // namespace

namespace {

TEST_F(ActionTest, FrameAnimationShowsEachFrameForItsDelayAndLoops) {
    Image img;
    img.resize(180, 100);
    auto sheet = Texture::create(img);
    auto anim = Animation::create(0.1f, 2);
    for (int i = 0; i < 3; ++i) anim->addFrame(sheet, {float(60 * i), 0, 60, 100});
    EXPECT_FLOAT_EQ(anim->duration(), 0.6f);
    auto* sprite = static_cast<Sprite*>(node);
    sprite->runAction(Act::animate(anim));
    std::vector<float> shown;
    for (int f = 0; f < 36; ++f) {
        run.step(1);
        shown.push_back(sprite->textureRect().x);
    }
    // 6 frames of 1/60 s per picture: 0, 60, 120, then the second loop.
    EXPECT_EQ(shown[0], 0);
    EXPECT_EQ(shown[5], 60);
    EXPECT_EQ(shown[11], 120);
    EXPECT_EQ(shown[17], 0);
    EXPECT_EQ(shown[35], 120);  // the last frame stays
    EXPECT_EQ(sprite->texture(), sheet);
    EXPECT_EQ(sprite->runningActionCount(), 0u);
    EXPECT_EQ(sprite->contentSize(), Size(60, 100));
}

}  // namespace
