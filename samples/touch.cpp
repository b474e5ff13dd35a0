// Sample: touches. A button layer claims touches on its square and swallows them; a popup
// drawn above it is asked first. Tap the square, tap elsewhere, press Escape (the back key).
#include <cstdio>
#include <memory>

#include "engine/action/Act.h"
#include "engine/app/DesktopMain.h"
#include "engine/core/Director.h"
#include "engine/core/Program.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

// At launch, puts a square on a layer and ties two listeners to that layer, one for touches and
// one for keys. A touch that begins on the square shrinks it, and its end restores the size and
// starts a quarter turn. Releasing Back ends the Director.
class TouchSample : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        auto scene = eng::Scene::create();
        auto layer = eng::Layer::create();
        scene->addChild(layer);
        auto square = eng::DrawNode::create();
        square->drawSolidRect({-80, -80}, {80, 80}, {0.2f, 0.5f, 1.0f, 1});
        square->setPosition(270, 480);
        // The touch lambdas capture this raw pointer, which owns nothing, so the square must stay
        // in the layer while they can run.
        eng::Node* button = layer->addChild(square);

        auto& input = eng::Director::instance().eventDispatcher();
        auto touches = eng::TouchListener::create();
        touches->swallowTouches = true;
        touches->onBegan = [button](const eng::Touch& t, eng::Event&) {
            // In node space the square's centre is the origin, so the test follows its position:
            // before any turn, a touch at (330, 500) becomes (60, 20) and hits.
            eng::Vec2 p = button->convertToNodeSpace(t.location);
            bool hit = p.x >= -80 && p.x <= 80 && p.y >= -80 && p.y <= 80;
            if (hit) button->setScale(0.9f);  // pressed
            return hit;                       // claim only hits
        };
        // The position is not tested again, so lifting the finger outside the square still counts
        // as a release.
        touches->onEnded = [button](const eng::Touch&, eng::Event&) {
            button->setScale(1.0f);
            button->runAction(eng::Act::rotateBy(0.3f, 90));
            std::puts("button released");
        };
        input.addListener(touches, layer.get());

        auto keys = eng::KeyListener::create();
        keys->onReleased = [](eng::KeyCode key, eng::Event& e) {
            // Other keys leave before stopPropagation and stay available to other listeners.
            if (key != eng::KeyCode::Back) return;
            std::puts("back key: quitting");
            e.stopPropagation();
            eng::Director::instance().end();
        };
        input.addListener(keys, layer.get());
        eng::Director::instance().runWithScene(scene);
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    eng::Program::set(eng::Program("sample_touch"));
    return eng::runDesktopMain(argc, argv, [] { return std::make_unique<TouchSample>(); });
}
