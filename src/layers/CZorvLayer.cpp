// The layer base: making layers and scenes, the shared input conventions, popups.
//
// [SECTION] Input
// [SECTION] Popups
#include "layers/CZorvLayer.h"

#include <cmath>

#include "app/AppManager.h"
#include "draw/CDraw.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "platform/ActiveLayer.h"

CZorvLayer::CZorvLayer() : m_draw(CDraw::GetInstance()), m_app(AppManager::GetInstance()) {}

CZorvLayer::~CZorvLayer() = default;

void CZorvLayer::attachAsMainLayer(eng::Scene& scene, std::shared_ptr<CZorvLayer> layer) {
    layer->setName(ActiveLayer::kName);
    scene.addChild(std::move(layer));
}

CZorvLayer* CZorvLayer::activeLayer() {
    return dynamic_cast<CZorvLayer*>(ActiveLayer::node());
}

void CZorvLayer::onExit() {
    eng::Layer::onExit();
    stopAllActionsByTag(kMoveNextActionTag);
    unregisterListeners();
    onExitLayer();
}

void CZorvLayer::unregisterListeners() {
    eng::EventDispatcher& dispatcher = eng::Director::instance().eventDispatcher();
    if (m_touchListener) dispatcher.removeListener(m_touchListener);
    if (m_keyListener) dispatcher.removeListener(m_keyListener);
}

// [SECTION] Input ---------------------------------------------------------------------------------

void CZorvLayer::makeListeners(bool withKeys) {
    eng::EventDispatcher& dispatcher = eng::Director::instance().eventDispatcher();
    m_touchListener = eng::TouchListener::create();
    m_touchListener->swallowTouches = true;
    m_touchListener->onBegan = [this](const eng::Touch& t, eng::Event& e) {
        return onTouchBegan(t, e);
    };
    m_touchListener->onMoved = [this](const eng::Touch& t, eng::Event& e) { onTouchMoved(t, e); };
    m_touchListener->onEnded = [this](const eng::Touch& t, eng::Event& e) { onTouchEnded(t, e); };
    m_touchListener->onCancelled = [this](const eng::Touch& t, eng::Event& e) {
        onTouchCancelled(t, e);
    };
    dispatcher.addListener(m_touchListener, this);
    if (!withKeys) return;
    m_keyListener = eng::KeyListener::create();
    m_keyListener->onPressed = [this](eng::KeyCode k, eng::Event& e) { pressKeyButton(k, e); };
    m_keyListener->onReleased = [this](eng::KeyCode k, eng::Event& e) {
        if (!releaseKeyButton(k, e)) onKeyReleased(k, e);
    };
    m_keyListener->onWheel = [this](int n, eng::Vec2 at, eng::Event& e) { onWheel(n, at, e); };
    dispatcher.addListener(m_keyListener, this);
}

void CZorvLayer::setPressedLook(int index, bool pressed) {
    if (index < 0 || index >= m_menu.count) return;
    const S_SELECT_MENU& entry = m_menu.menu[index];
    if (!entry.node || entry.effect < 0) return;
    entry.node->setScale(pressed ? entry.pressedScale : entry.normalScale);
}

int CZorvLayer::pressButton(const eng::Touch& touch) {
    if (m_state != STATE_NORMAL) return -1;
    // One press at a time: a second finger neither presses nor clears the first one's button,
    // nor does a finger the button a key holds down.
    if ((m_pressingTouch >= 0 || m_pressingKey != eng::KeyCode::None) && m_menu.select >= 0) {
        return -1;
    }
    const int x = static_cast<int>(std::trunc(touch.location.x));
    const int y = static_cast<int>(std::trunc(touch.location.y));
    m_menu.select = m_menu.hitTest(x, y, [this](int i) { return isButtonEnabled(i); });
    m_pressingTouch = m_menu.select >= 0 ? touch.id : -1;
    if (m_menu.select < 0) return -1;
    setPressedLook(m_menu.select, true);
    m_app->PlayDefaultButton();
    return m_menu.select;
}

int CZorvLayer::releaseButton(const eng::Touch& touch) {
    if (m_menu.select < 0 || touch.id != m_pressingTouch) return -1;
    const int index = m_menu.select;
    m_menu.select = -1;
    m_pressingTouch = -1;
    setPressedLook(index, false);
    // A press that outlived STATE_NORMAL (a popup opened meanwhile) or its button (an offer
    // ran out meanwhile) looks released, acts not.
    return m_state == STATE_NORMAL && isButtonEnabled(index) ? index : -1;
}

void CZorvLayer::cancelPress(const eng::Touch& touch) {
    if (touch.id == m_pressingTouch) dropPress();
}

void CZorvLayer::dropPress() {
    if (m_menu.select < 0) return;
    setPressedLook(m_menu.select, false);
    m_menu.select = -1;
    m_pressingTouch = -1;
    m_pressingKey = eng::KeyCode::None;
}

void CZorvLayer::pressKeyButton(eng::KeyCode key, eng::Event& event) {
    if (m_state != STATE_NORMAL || m_menu.select >= 0) return;
    const int index = keyButton(key);
    if (index < 0 || index >= m_menu.count || !isButtonEnabled(index)) return;
    m_menu.select = index;
    m_pressingKey = key;
    setPressedLook(index, true);
    m_app->PlayDefaultButton();
    event.stopPropagation();
}

// True when the key was this layer's button press (then nothing else hears its release).
bool CZorvLayer::releaseKeyButton(eng::KeyCode key, eng::Event& event) {
    if (key == eng::KeyCode::None || key != m_pressingKey || m_menu.select < 0) return false;
    const int index = m_menu.select;
    m_menu.select = -1;
    m_pressingKey = eng::KeyCode::None;
    setPressedLook(index, false);
    event.stopPropagation();
    if (m_state == STATE_NORMAL && isButtonEnabled(index)) onKeyButton(index);
    return true;
}

bool CZorvLayer::takeBackKey(eng::KeyCode key, eng::Event& event) {
    if (key != eng::KeyCode::Back) return false;
    const bool normal = m_state == STATE_NORMAL;
    if (!normal && !waitsForHost()) return false;
    m_app->PlayDefaultButton();
    event.stopPropagation();
    if (!normal) giveUpHost();
    return normal;
}

void CZorvLayer::moveNextAfter(int result, float delay) {
    m_result = result;
    m_state = STATE_NEXT;
    if (eng::Action* call = CDraw::delay_and_callfunc(this, delay, [this] { Move_Next(); })) {
        call->setTag(kMoveNextActionTag);
    }
}

void CZorvLayer::leaveNow(int result) {
    m_result = result;
    m_state = STATE_NEXT;
    Move_Next();
}

// [SECTION] Popups --------------------------------------------------------------------------------

CZorvLayer* CZorvLayer::opener() const {
    return dynamic_cast<CZorvLayer*>(parent());
}

CZorvLayer* CZorvLayer::popup(int tag) const {
    return childByTagAs<CZorvLayer>(tag);
}

void CZorvLayer::closePopup(int value) {
    m_state = STATE_END;
    // The opener may open its next popup (with this same tag) before this one is gone.
    std::shared_ptr<eng::Node> keep = self();
    if (CZorvLayer* parentLayer = opener()) parentLayer->onClosePopupValue(value);
    removeFromParent(true);
}
