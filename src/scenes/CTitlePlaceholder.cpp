#include "scenes/CTitlePlaceholder.h"

#include "draw/CDraw.h"
#include "engine/action/Act.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"

namespace {

CTitlePlaceholder::SceneFactory& nextScene() {
    static CTitlePlaceholder::SceneFactory factory;
    return factory;
}

}  // namespace

std::shared_ptr<eng::Scene> CTitlePlaceholder::createScene() {
    return makeScene<CTitlePlaceholder>();
}

void CTitlePlaceholder::setNextScene(SceneFactory factory) {
    nextScene() = std::move(factory);
}

bool CTitlePlaceholder::init() {
    if (!CZorvLayer::init()) return false;
    InitVar();
    makeTitle();
    m_menu.add(nullptr, 0, 539, 0, 959);
    makeListeners(false);  // a title has no back key: there is nothing to go back to
    runOpening();
    return true;
}

void CTitlePlaceholder::InitVar() {
    m_state = STATE_INIT;
    m_result = -1;
    m_menu.clear();
}

void CTitlePlaceholder::makeTitle() {
    // The title picture when the art is there; the plain title below when it is not.
    if (TexturePtr intro = m_draw->GetTexture("pzImage/menu/", "intro.jpg")) {
        m_draw->createSpriteWithTexture(this, intro, eng::Rect(0, 0, 540, 960), eng::Vec2(270, 480),
                                        ALIGN_CENTER);
        return;
    }
    auto background = eng::DrawNode::create();
    background->drawSolidRect({0, 0}, {540, 960}, eng::Color4F{0.12f, 0.36f, 0.62f, 1});
    addChild(background);
    auto title = eng::Label::create("보르밀 토브렐", eng::FileUtils::fullPath(CDraw::kGameFont), 56,
                                    {}, eng::TextHAlign::Center, eng::TextVAlign::Center);
    if (title) {
        title->setAnchorPoint({0.5f, 0.5f});
        title->setPosition(270, 520);
        addChild(title);
    }
}

void CTitlePlaceholder::runOpening() {
    setCascadeOpacity(true);
    setOpacity(0);
    runAction(eng::Act::sequence(
        {eng::Act::fadeIn(kOpeningSeconds), eng::Act::call([this] { onProcNormal(); })}));
}

bool CTitlePlaceholder::onTouchBegan(const eng::Touch& touch, eng::Event&) {
    pressButton(touch);
    return true;
}

void CTitlePlaceholder::onTouchEnded(const eng::Touch& touch, eng::Event&) {
    if (releaseButton(touch) == BUTTON_SCREEN) moveNextAfter(BUTTON_SCREEN);
}

void CTitlePlaceholder::Move_Next() {
    m_state = STATE_END;
    std::shared_ptr<eng::Scene> next = nextScene() ? nextScene()() : createScene();
    eng::Director::instance().replaceSceneWithFade(std::move(next), kFadeSeconds);
}
