#include "app/CTitlePlaceholder.h"

#include "draw/CDraw.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

std::shared_ptr<eng::Scene> CTitlePlaceholder::createScene() {
    auto scene = eng::Scene::create();
    auto layer = std::make_shared<CTitlePlaceholder>();
    layer->init();
    layer->setName("mainlayer");
    scene->addChild(layer);
    return scene;
}

bool CTitlePlaceholder::init() {
    // The title picture when the art is there; the plain title below when it is not.
    if (TexturePtr intro = CDraw::GetInstance()->GetTexture("pzImage/menu/", "intro.jpg")) {
        CDraw::GetInstance()->createSpriteWithTexture(this, intro, eng::Rect(0, 0, 540, 960),
                                                      eng::Vec2(270, 480), ALIGN_CENTER);
        return true;
    }
    auto background = eng::DrawNode::create();
    background->drawSolidRect({0, 0}, {540, 960}, eng::Color4F{0.12f, 0.36f, 0.62f, 1});
    addChild(background);
    auto title = eng::Label::create("보르밀 토브렐", eng::FileUtils::fullPath("font/font.ttf"), 56,
                                    {}, eng::TextHAlign::Center, eng::TextVAlign::Center);
    if (title) {
        title->setAnchorPoint({0.5f, 0.5f});
        title->setPosition(270, 520);
        addChild(title);
    }
    return true;
}
