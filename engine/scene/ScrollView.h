// A vertical scroll view: a clipped window of viewSize onto an inner container that the finger
// drags up and down, with a little inertia, no bounce (the container never leaves its range)
// and a scroll bar. It takes the touches that its parent's listeners (the buttons) leave
// unclaimed inside its area, and swallows them.
#pragma once

#include <memory>

#include "engine/scene/ClippingRectNode.h"

namespace eng {

class TouchListener;

class ScrollView : public ClippingRectNode {
public:
    static std::shared_ptr<ScrollView> create(Size viewSize);
    ScrollView();
    ~ScrollView() override;

    Node* innerContainer() const { return m_inner.get(); }
    void setViewSize(Size size);
    Size viewSize() const { return contentSize(); }
    void setInnerContainerSize(Size size);  // at least the view size
    Size innerContainerSize() const;
    void setInnerContainerPosition(Vec2 position);  // clamped to the scrollable range
    Vec2 innerContainerPosition() const;
    float minOffsetY() const;  // viewHeight - innerHeight (<= 0): the top of the list in view
    void setScrollBarEnabled(bool on) { m_scrollBar = on; }
    bool isScrollBarEnabled() const { return m_scrollBar; }
    void setBounceEnabled(bool) {}  // never bounces; kept so callers can state it
    void jumpToTop();
    void jumpToBottom();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;  // inertia after a fling
    void visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) override;

private:
    bool touchBegan(Vec2 world);
    void touchMoved(Vec2 world, Vec2 previousWorld);
    void touchEnded();
    void scrollBy(float dy);

    std::shared_ptr<Node> m_inner;
    std::shared_ptr<TouchListener> m_listener;
    bool m_scrollBar = true;
    bool m_dragging = false;
    float m_velocity = 0;  // design points per second
    float m_lastDy = 0;
};

}  // namespace eng
