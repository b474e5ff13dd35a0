// A renderer that draws nothing: frames run through the whole scene walk with no pixels, for
// benchmarks of the engine's own cost and for runs that need no picture. It counts what it was
// asked to draw and keeps the design size, but has no frame to read back.
#pragma once

#include <cstddef>

#include "engine/core/Program.h"
#include "engine/render/Renderer.h"

namespace eng {

class NullRenderer : public Renderer {
public:
    explicit NullRenderer(Size designSize = Program::current().designSize)
        : m_designSize(designSize) {}

    void beginFrame(Color4B) override {}
    void drawTexture(const Texture&, const Rect&, const Affine&, Size, bool, bool, Color3B,
                     uint8_t) override {
        ++m_textureDraws;
    }
    void fillPolygon(const std::vector<Vec2>&, Color4B) override { ++m_polygonFills; }
    void pushClip(const Rect&) override {}
    void popClip() override {}
    void endFrame() override {}
    bool readPixels(Image&) override { return false; }  // nothing was drawn
    Size designSize() const override { return m_designSize; }
    void setDesignSize(Size size) override { m_designSize = size; }
    void setPlacement(ResolutionPolicy, Color4B) override {}  // no pixels to place

    size_t textureDraws() const { return m_textureDraws; }  // since construction
    size_t polygonFills() const { return m_polygonFills; }

private:
    Size m_designSize;
    size_t m_textureDraws = 0;
    size_t m_polygonFills = 0;
};

}  // namespace eng
