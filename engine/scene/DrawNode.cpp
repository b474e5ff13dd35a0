#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace eng {

namespace {

uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

Color4B toBytes(Color4F c) {
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

}  // namespace

std::shared_ptr<DrawNode> DrawNode::create() {
    return std::make_shared<DrawNode>();
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, Color4F fill, float borderWidth,
                           Color4F border) {
    if (points.size() < 3) return;
    m_shapes.push_back({points, toBytes(fill)});
    if (borderWidth <= 0) return;
    float half = borderWidth / 2;
    for (size_t i = 0; i < points.size(); ++i) {
        Vec2 a = points[i], b = points[(i + 1) % points.size()];
        Vec2 d = b - a;
        float len = std::hypot(d.x, d.y);
        if (len <= 0) continue;
        Vec2 n{-d.y / len * half, d.x / len * half};
        m_shapes.push_back({{a - n, b - n, b + n, a + n}, toBytes(border)});
    }
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 corner, Color4F fill) {
    drawPolygon({origin, {corner.x, origin.y}, corner, {origin.x, corner.y}}, fill, 0, fill);
}

void DrawNode::clear() {
    m_shapes.clear();
}

void DrawNode::draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) {
    std::vector<Vec2> world;
    for (auto& shape : m_shapes) {
        world.clear();
        for (Vec2 p : shape.points) world.push_back(toWorld.apply(p));
        Color4B c = shape.color;
        c.r = static_cast<uint8_t>(c.r * color().r / 255);
        c.g = static_cast<uint8_t>(c.g * color().g / 255);
        c.b = static_cast<uint8_t>(c.b * color().b / 255);
        c.a = static_cast<uint8_t>(unsigned(c.a) * opacity / 255);
        renderer.fillPolygon(world, c);
    }
}

}  // namespace eng
