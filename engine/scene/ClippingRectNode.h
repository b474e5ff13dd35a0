// A node whose children are drawn only inside a rectangle of its own coordinates. The clip is
// axis-aligned on screen (the bounding box of the rectangle if the node is rotated).
#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace eng {

class ClippingRectNode : public Node {
public:
    static std::shared_ptr<ClippingRectNode> create(Rect clip);

    void setClippingRegion(Rect clip) { m_clip = clip; }
    Rect clippingRegion() const { return m_clip; }
    void setClippingEnabled(bool on) { m_enabled = on; }
    bool isClippingEnabled() const { return m_enabled; }

    void visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) override;

private:
    Rect m_clip;
    bool m_enabled = true;
};

}  // namespace eng
