// A node that fills polygons and rectangles in its own coordinates (dimming blinds, bars).
// Polygons are filled as convex fans; a border is drawn as a band of quads along each edge.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace eng {

class DrawNode : public Node {
public:
    static std::shared_ptr<DrawNode> create();

    void drawPolygon(const std::vector<Vec2>& points, Color4F fill, float borderWidth,
                     Color4F border);
    void drawSolidRect(Vec2 origin, Vec2 corner, Color4F fill);
    void clear();
    size_t shapeCount() const { return m_shapes.size(); }

    void draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) override;

private:
    struct Shape {
        std::vector<Vec2> points;
        Color4B color;
    };
    std::vector<Shape> m_shapes;
};

}  // namespace eng
