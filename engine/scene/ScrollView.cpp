#include "engine/scene/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {
constexpr float kDeceleration = 2400;  // design points per second² after a fling
constexpr float kMaxVelocity = 4000;
constexpr float kBarWidth = 6;
constexpr float kBarMargin = 2;
constexpr float kMinBarHeight = 24;
}  // namespace

std::shared_ptr<ScrollView> ScrollView::create(Size viewSize) {
    auto view = std::make_shared<ScrollView>();
    view->setViewSize(viewSize);
    return view;
}

ScrollView::ScrollView() : m_inner(Node::create()), m_listener(TouchListener::create()) {
    Node::addChild(m_inner);
    m_listener->swallowTouches = true;
    m_listener->onBegan = [this](const Touch& t, Event&) { return touchBegan(t.location); };
    m_listener->onMoved = [this](const Touch& t, Event&) { touchMoved(t.location, t.previous); };
    m_listener->onEnded = [this](const Touch&, Event&) { touchEnded(); };
    m_listener->onCancelled = [this](const Touch&, Event&) { touchEnded(); };
}

ScrollView::~ScrollView() {
    Director::instance().eventDispatcher().removeListener(m_listener);
}

void ScrollView::setViewSize(Size size) {
    setContentSize(size);
    setClippingRegion({0, 0, size.width, size.height});
    setInnerContainerSize(m_inner->contentSize());
}

void ScrollView::setInnerContainerSize(Size size) {
    Size view = contentSize();
    m_inner->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    setInnerContainerPosition(m_inner->position());
}

Size ScrollView::innerContainerSize() const {
    return m_inner->contentSize();
}

float ScrollView::minOffsetY() const {
    return std::min(0.0f, contentSize().height - m_inner->contentSize().height);
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    m_inner->setPosition(0, std::clamp(position.y, minOffsetY(), 0.0f));
}

Vec2 ScrollView::innerContainerPosition() const {
    return m_inner->position();
}

void ScrollView::jumpToTop() {
    setInnerContainerPosition({0, minOffsetY()});
}
void ScrollView::jumpToBottom() {
    setInnerContainerPosition({0, 0});
}

void ScrollView::onEnter() {
    ClippingRectNode::onEnter();
    // Registered below the parent, so the parent's buttons are asked first.
    Node* owner = parent() ? parent() : this;
    Director::instance().eventDispatcher().addListener(m_listener, owner, owner != this);
}

void ScrollView::onExit() {
    Director::instance().eventDispatcher().removeListener(m_listener);
    m_dragging = false;
    m_velocity = 0;
    unscheduleUpdate();
    ClippingRectNode::onExit();
}

bool ScrollView::touchBegan(Vec2 world) {
    if (!isRunning() || isPaused() || !isVisible()) return false;
    Vec2 local = convertToNodeSpace(world);
    Size view = contentSize();
    if (local.x < 0 || local.y < 0 || local.x > view.width || local.y > view.height) return false;
    m_dragging = true;
    m_velocity = 0;
    m_lastDy = 0;
    unscheduleUpdate();
    return true;
}

void ScrollView::touchMoved(Vec2 world, Vec2 previousWorld) {
    if (!m_dragging) return;
    float dy = convertToNodeSpace(world).y - convertToNodeSpace(previousWorld).y;
    m_lastDy = dy;
    scrollBy(dy);
}

void ScrollView::touchEnded() {
    if (!m_dragging) return;
    m_dragging = false;
    float frame = static_cast<float>(Director::instance().frameInterval());
    m_velocity = std::clamp(m_lastDy / frame, -kMaxVelocity, kMaxVelocity);
    if (std::fabs(m_velocity) > 1) scheduleUpdate();
}

void ScrollView::scrollBy(float dy) {
    setInnerContainerPosition({0, m_inner->position().y + dy});
}

void ScrollView::update(float dt) {
    float before = m_inner->position().y;
    scrollBy(m_velocity * dt);
    float slow = kDeceleration * dt;
    m_velocity = std::fabs(m_velocity) <= slow ? 0 : m_velocity - std::copysign(slow, m_velocity);
    if (m_velocity == 0 || m_inner->position().y == before) {
        m_velocity = 0;
        unscheduleUpdate();
    }
}

void ScrollView::visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) {
    ClippingRectNode::visit(renderer, parentToWorld, parentOpacity);
    if (!isVisible() || !m_scrollBar) return;
    Size view = contentSize();
    float inner = m_inner->contentSize().height;
    if (inner <= view.height || view.height <= 0) return;
    float barH = std::max(kMinBarHeight, view.height * view.height / inner);
    float range = minOffsetY();                               // negative
    float t = range < 0 ? m_inner->position().y / range : 0;  // 1 at the top, 0 at the bottom
    float y0 = (view.height - barH) * t;
    float x1 = view.width - kBarMargin, x0 = x1 - kBarWidth;
    Affine toWorld = parentToWorld * nodeToParent();
    auto alpha = static_cast<uint8_t>(140u * displayedOpacity() / 255);
    renderer.fillPolygon({toWorld.apply({x0, y0}), toWorld.apply({x1, y0}),
                          toWorld.apply({x1, y0 + barH}), toWorld.apply({x0, y0 + barH})},
                         {220, 220, 220, alpha});
}

}  // namespace eng
