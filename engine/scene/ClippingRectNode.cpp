#include "engine/scene/ClippingRectNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace eng {

std::shared_ptr<ClippingRectNode> ClippingRectNode::create(Rect clip) {
    auto node = std::make_shared<ClippingRectNode>();
    node->setClippingRegion(clip);
    return node;
}

void ClippingRectNode::visit(Renderer& renderer, const Affine& parentToWorld,
                             uint8_t parentOpacity) {
    if (!isVisible()) return;
    if (!m_enabled) return Node::visit(renderer, parentToWorld, parentOpacity);
    Affine t = parentToWorld * nodeToParent();
    Vec2 c[4] = {t.apply({m_clip.x, m_clip.y}), t.apply({m_clip.x + m_clip.width, m_clip.y}),
                 t.apply({m_clip.x, m_clip.y + m_clip.height}),
                 t.apply({m_clip.x + m_clip.width, m_clip.y + m_clip.height})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    renderer.pushClip({x0, y0, x1 - x0, y1 - y0});
    Node::visit(renderer, parentToWorld, parentOpacity);
    renderer.popClip();
}

}  // namespace eng
