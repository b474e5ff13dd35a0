// Sample: timed actions. A box drops in with a bounce, waits, spins and fades while moving,
// then calls back and starts again, for ever.
#include <cstdio>
#include <memory>

#include "engine/action/Act.h"
#include "engine/app/DesktopMain.h"
#include "engine/core/Director.h"
#include "engine/core/Program.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"

namespace {

class ActionSample : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        auto scene = eng::Scene::create();
        auto box = eng::DrawNode::create();
        box->drawSolidRect({-50, -50}, {50, 50}, {0.3f, 0.8f, 0.4f, 1});
        box->setPosition(270, 900);
        scene->addChild(box);

        using eng::Act;
        auto round = Act::sequence({
            Act::bounceOut(Act::moveTo(1.0f, {270, 480})),
            Act::delay(0.5f),
            Act::spawn(
                {Act::rotateBy(1.0f, 360), Act::moveBy(1.0f, {0, -200}), Act::fadeOut(1.0f)}),
            Act::call([] { std::puts("one round done"); }),
            Act::moveTo(0, {270, 900}),
            Act::fadeIn(0),
        });
        box->runAction(Act::forever(round));
        eng::Director::instance().runWithScene(scene);
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    eng::Program::set(eng::Program("sample_action_sequence"));
    return eng::runDesktopMain(argc, argv, [] { return std::make_unique<ActionSample>(); });
}
