#include "engine/app/PlaceholderApp.h"

#include <string>

#include "engine/action/Act.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

std::shared_ptr<Label> text(const std::string& s, float size) {
    auto label = Label::create(s, "font/font.ttf", size);
    return label ? label : Label::createWithSystemFont(s, "", size);
}

}  // namespace

bool PlaceholderApp::applicationDidFinishLaunching() {
    Director& d = Director::instance();
    if (!d.view()) d.setView(View::create("CTovrel"));
    d.view()->setDesignResolution(540, 960, ResolutionPolicy::StretchToFill);
    d.setFrameInterval(1.0 / 60.0);

    auto scene = Scene::create();
    auto layer = Layer::create();
    layer->setName("mainlayer");
    scene->addChild(layer);

    auto square = DrawNode::create();
    square->drawSolidRect({-60, -60}, {60, 60}, {0.95f, 0.6f, 0.1f, 1});
    square->setPosition(270, 420);
    square->runAction(Act::forever(Act::rotateBy(1.0f, 90)));
    layer->addChild(square);

    if (auto title = text("보르밀 토브렐", 48)) {
        title->setPosition(270, 700);
        layer->addChild(title);
    }
    auto counter = text("화면을 눌러 보세요", 24);
    if (counter) {
        counter->setPosition(270, 220);
        layer->addChild(counter);
    }
    auto listener = TouchListener::create();
    auto taps = std::make_shared<int>(0);
    Label* counterRaw = counter.get();
    listener->onBegan = [taps, counterRaw](const Touch&, Event&) {
        if (counterRaw) counterRaw->setString("누른 횟수: " + std::to_string(++*taps));
        return true;
    };
    d.eventDispatcher().addListener(listener, layer.get());
    auto keys = KeyListener::create();
    keys->onReleased = [](KeyCode key, Event&) {
        if (key == KeyCode::Back) Director::instance().end();
    };
    d.eventDispatcher().addListener(keys, layer.get());
    d.runWithScene(scene);
    return true;
}

}  // namespace eng
