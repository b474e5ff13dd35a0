// Node semantics the game relies on: z-order with stable insertion order, lookups, cascading
// opacity, enter/exit, removal with clean-up stopping actions and delayed calls, and pausing a
// node without pausing its children.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/action/Act.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace eng;

namespace {

class Probe : public Node {
public:
    std::vector<std::string>* log = nullptr;
    void onEnter() override {
        log->push_back("enter " + name());
        Node::onEnter();
    }
    void onExit() override {
        log->push_back("exit " + name());
        Node::onExit();
    }
};

std::shared_ptr<Probe> probe(const std::string& name, std::vector<std::string>& log) {
    auto p = std::make_shared<Probe>();
    p->setName(name);
    p->log = &log;
    return p;
}

class NodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        run.step(1);
    }
    HeadlessRunner run;
    std::shared_ptr<Scene> scene;
};

std::vector<int> drawOrderTags(Node* parent) {
    std::vector<int> tags;
    parent->forEachInDrawOrder([&](Node* n) {
        if (n != parent) tags.push_back(n->tag());
    });
    return tags;
}

TEST_F(NodeTest, ChildrenDrawByZThenInsertionOrder) {
    auto parent = Node::create();
    parent->addChild(Node::create(), 0, 1);
    parent->addChild(Node::create(), -1, 2);
    parent->addChild(Node::create(), 0, 3);
    parent->addChild(Node::create(), 5, 4);
    parent->addChild(Node::create(), 0, 5);
    EXPECT_EQ(drawOrderTags(parent.get()), (std::vector<int>{2, 1, 3, 5, 4}));
    parent->reorderChild(parent->childByTag(1), 0);  // same z, now the newest
    EXPECT_EQ(drawOrderTags(parent.get()), (std::vector<int>{2, 3, 5, 1, 4}));
}

TEST_F(NodeTest, LookupsByTagAndName) {
    auto parent = Node::create();
    auto child = Sprite::create();
    child->setName("mainlayer");
    parent->addChild(child, 0, 42);
    EXPECT_EQ(parent->childByTag(42), child.get());
    EXPECT_EQ(parent->childByName("mainlayer"), child.get());
    EXPECT_EQ(parent->childByTag(41), nullptr);
    EXPECT_EQ(parent->childByName("other"), nullptr);
    EXPECT_EQ(parent->childByTagAs<Sprite>(42), child.get());
    EXPECT_EQ(Node::create()->tag(), Node::kNoTag);
}

TEST_F(NodeTest, OpacityCascadesOnlyWhereEnabled) {
    auto outer = Node::create();
    auto middle = Node::create();
    auto inner = Node::create();
    outer->setOpacity(128);
    middle->setOpacity(128);
    outer->addChild(middle);
    middle->addChild(inner);
    EXPECT_EQ(inner->displayedOpacity(), 255);
    middle->setCascadeOpacity(true);
    EXPECT_EQ(inner->displayedOpacity(), 128);
    outer->setCascadeOpacity(true);
    EXPECT_EQ(inner->displayedOpacity(), 64);
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    std::vector<std::string> log;
    auto a = probe("a", log);
    a->addChild(probe("b", log));
    EXPECT_TRUE(log.empty());  // not in a running scene yet
    scene->addChild(a);
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "enter b"}));
    log.clear();
    a->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"exit a", "exit b"}));
    EXPECT_FALSE(a->isRunning());
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndDelayedCallsOfTheSubtree) {
    int calls = 0;
    auto parent = Node::create();
    Node* child = parent->addChild(Node::create());
    scene->addChild(parent);
    child->runAction(Act::sequence({Act::delay(0.5f), Act::call([&] { ++calls; })}));
    child->scheduleOnce([&](float) { ++calls; }, 0.5f, "later");
    run.step(10);
    parent->removeFromParent(true);
    EXPECT_EQ(child->runningActionCount(), 0u);
    EXPECT_FALSE(child->isScheduled("later"));
    scene->addChild(parent);  // even back in the scene nothing is left to fire
    run.step(60);
    EXPECT_EQ(calls, 0);
}

TEST_F(NodeTest, RemovalWithoutCleanupKeepsActionsForLater) {
    auto node = Node::create();
    scene->addChild(node);
    node->runAction(Act::moveBy(1.0f, {60, 0}));
    run.step(30);
    node->removeFromParent(false);
    run.step(30);  // outside the scene: frozen
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    scene->addChild(node);
    run.step(30);
    EXPECT_FLOAT_EQ(node->position().x, 60);
}

TEST_F(NodeTest, PauseFreezesTheNodeButNotItsChildrenAndResumeContinues) {
    auto layer = Node::create();
    Node* child = layer->addChild(Node::create());
    scene->addChild(layer);
    int ticks = 0;
    layer->schedule([&](float) { ++ticks; }, 0, "tick");
    layer->runAction(Act::moveBy(1.0f, {60, 0}));
    child->runAction(Act::moveBy(1.0f, {60, 0}));
    run.step(30);
    layer->pause();
    run.step(30);
    EXPECT_EQ(ticks, 30);
    EXPECT_NEAR(layer->position().x, 30, 1e-3);
    EXPECT_FLOAT_EQ(child->position().x, 60);  // the child kept running
    layer->resume();
    run.step(30);
    EXPECT_EQ(ticks, 60);
    EXPECT_FLOAT_EQ(layer->position().x, 60);
}

TEST_F(NodeTest, DirectorPauseFreezesEverythingAndKeepsTheQueue) {
    auto node = Node::create();
    scene->addChild(node);
    node->runAction(Act::moveBy(1.0f, {60, 0}));
    Director::instance().pause();
    bool ran = false;
    Director::instance().runOnMainThread([&] { ran = true; });
    run.step(30);
    EXPECT_TRUE(ran);
    EXPECT_EQ(node->position().x, 0);
    Director::instance().resume();
    run.step(60);
    EXPECT_FLOAT_EQ(node->position().x, 60);
}

TEST_F(NodeTest, TimersRepeatAtTheirIntervalAndOnceFiresOnce) {
    auto node = Node::create();
    scene->addChild(node);
    int every = 0, once = 0;
    node->schedule([&](float) { ++every; }, 0.25f, "every");
    node->scheduleOnce([&](float) { ++once; }, 0.5f, "once");
    run.step(60);
    EXPECT_EQ(every, 4);
    EXPECT_EQ(once, 1);
    node->unschedule("every");
    run.step(60);
    EXPECT_EQ(every, 4);
}

TEST_F(NodeTest, WorldTransformAppliesAnchorScaleAndRotation) {
    auto parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    auto child = Sprite::create();
    child->setContentSize({10, 20});  // centred anchor by default
    child->setPosition(5, 5);
    parent->addChild(child);
    Vec2 centre = child->convertToWorldSpace({5, 10});
    EXPECT_FLOAT_EQ(centre.x, 110);
    EXPECT_FLOAT_EQ(centre.y, 110);
    child->setRotation(90);  // clockwise: local +x points down
    Vec2 right = child->convertToWorldSpace({10, 10});
    EXPECT_NEAR(right.x, 110, 1e-4);
    EXPECT_NEAR(right.y, 100, 1e-4);
    Vec2 back = child->convertToNodeSpace(right);
    EXPECT_NEAR(back.x, 10, 1e-4);
    EXPECT_NEAR(back.y, 10, 1e-4);
}

}  // namespace

namespace {

TEST_F(NodeTest, ACallbackMayRemoveAndDropNodesStillWaitingForTheirStep) {
    int stepsOfB = 0;
    auto a = Node::create();
    auto b = Node::create();
    Node* bRaw = b.get();
    scene->addChild(a);
    scene->addChild(b);
    a->runAction(Act::call([&] { scene->removeChild(bRaw); }));
    b->runAction(Act::repeat(Act::call([&] { ++stepsOfB; }), 3));
    b->schedule([&](float) { ++stepsOfB; }, 0, "tick");
    b.reset();  // the scene holds the only reference now
    run.step(1);
    EXPECT_EQ(scene->childCount(), 1u);
    run.step(5);
    EXPECT_LE(stepsOfB, 1);  // its timer may have fired before the removal, nothing after
}

}  // namespace

namespace {

// A node's transform is kept between frames; every kind of move must reach what is drawn and
// converted, even after the old transform was used.
TEST_F(NodeTest, AMoveAfterTheTransformWasUsedIsSeen) {
    struct Move {
        const char* what;
        std::function<void(Sprite&)> apply;
    };
    const std::vector<Move> moves = {
        {"position", [](Sprite& s) { s.setPosition(40, 70); }},
        {"position x", [](Sprite& s) { s.setPositionX(-12); }},
        {"position y", [](Sprite& s) { s.setPositionY(300); }},
        {"scale", [](Sprite& s) { s.setScale(0.5f); }},
        {"scale x and y", [](Sprite& s) { s.setScale(2, 3); }},
        {"scale x", [](Sprite& s) { s.setScaleX(-1); }},
        {"scale y", [](Sprite& s) { s.setScaleY(4); }},
        {"rotation", [](Sprite& s) { s.setRotation(33); }},
        {"anchor",
         [](Sprite& s) {
             s.setAnchorPoint({0, 1});
         }},
        {"content size",
         [](Sprite& s) {
             s.setContentSize({7, 9});
         }},
    };
    for (const Move& m : moves) {
        auto used = Sprite::create();
        used->setContentSize({10, 20});
        used->setPosition(5, 5);
        used->convertToWorldSpace({1, 1});  // the transform is worked out and kept
        m.apply(*used);
        auto fresh = Sprite::create();
        fresh->setContentSize({10, 20});
        fresh->setPosition(5, 5);
        m.apply(*fresh);
        for (Vec2 p : {Vec2{0, 0}, Vec2{3, 17}}) {
            EXPECT_FLOAT_EQ(used->convertToWorldSpace(p).x, fresh->convertToWorldSpace(p).x)
                << m.what;
            EXPECT_FLOAT_EQ(used->convertToWorldSpace(p).y, fresh->convertToWorldSpace(p).y)
                << m.what;
        }
    }
}

// The director steps only subtrees that hold work; work that appears anywhere, however it
// got there, must still be stepped.
TEST_F(NodeTest, WorkAnywhereInTheTreeIsStepped) {
    struct Case {
        const char* what;
        // Builds the tree under the scene; returns the node whose action or timer should run.
        std::function<Node*(Scene&)> build;
    };
    auto chain = [](Node& root, int depth) {
        Node* n = &root;
        for (int i = 0; i < depth; ++i) n = n->addChild(Node::create());
        return n;
    };
    const std::vector<Case> cases = {
        {"deep in a static subtree already running", [&](Scene& s) { return chain(s, 4); }},
        {"a busy subtree added under a static one",
         [&](Scene& s) {
             Node* leaf = chain(s, 2);
             auto sub = Node::create();
             Node* busy = chain(*sub, 3);
             busy->runAction(Act::forever(Act::moveBy(1, {1, 0})));
             leaf->addChild(sub);
             return busy;
         }},
        {"moved to another parent without clean-up",
         [&](Scene& s) {
             Node* a = chain(s, 2);
             Node* b = chain(s, 3);
             auto sub = Node::create();
             sub->runAction(Act::forever(Act::moveBy(1, {1, 0})));
             Node* raw = a->addChild(sub);
             raw->removeFromParent(false);
             b->addChild(sub);
             return raw;
         }},
        {"a second action after the first one ended",
         [&](Scene& s) {
             Node* n = chain(s, 3);
             n->runAction(Act::moveBy(0.05f, {1, 0}));
             return n;
         }},
    };
    for (const Case& c : cases) {
        scene->removeAllChildren();
        Node* node = c.build(*scene);
        run.step(10);  // whatever was there has run (or ended)
        int ticks = 0;
        node->schedule([&](float) { ++ticks; }, 0, "tick");
        const float x = node->position().x;
        node->runAction(Act::moveBy(1, {60, 0}));
        run.step(30);
        EXPECT_EQ(ticks, 30) << c.what;
        EXPECT_GT(node->position().x, x + 20) << c.what;
        node->unschedule("tick");
        node->stopAllActions();
        run.step(5);
        EXPECT_EQ(ticks, 30) << c.what;
    }
}

// Timers change each other from their own callbacks: what is removed never fires again, what is
// added waits for the next frame, and the list holds no dead entries afterwards.
TEST_F(NodeTest, TimersAddedOrRemovedByACallbackTakeEffectAtOnce) {
    auto node = Node::create();
    scene->addChild(node);
    int a = 0, b = 0, c = 0;
    node->schedule(
        [&](float) {
            ++a;
            node->unschedule("b");
            node->scheduleOnce([&](float) { ++c; }, 0, "c");
            EXPECT_FALSE(node->isScheduled("b"));
            EXPECT_TRUE(node->isScheduled("c"));
        },
        0, "a");
    node->schedule([&](float) { ++b; }, 0, "b");
    run.step(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);  // removed by "a" earlier in the same frame
    EXPECT_EQ(c, 0);  // added during the frame: from the next one on
    node->unschedule("a");
    run.step(1);
    EXPECT_EQ(c, 1);
    EXPECT_FALSE(node->isScheduled("c"));
    node->schedule([&](float) { node->unscheduleAll(); }, 0, "all");
    node->schedule([&](float) { ++b; }, 0, "b");
    run.step(3);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(node->hasFrameWork());
}

}  // namespace
