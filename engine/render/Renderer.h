// What a render back end must do for the scene graph: clear, draw a transformed texture
// rectangle, fill a convex polygon, clip to a rectangle, and read the frame back. Positions are
// design points (origin bottom left); each back end places the design area on its pixels as the
// view's policy says (View::fit), filling any bars around it with the border colour.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/View.h"
#include "engine/render/Image.h"

namespace eng {

class Texture;

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(Color4B clear) = 0;
    // Draws src (texture pixels, top-left origin) onto the local rectangle (0,0)-(size) mapped
    // to the world by toWorld. Colour and opacity tint the pixels.
    virtual void drawTexture(const Texture& texture, const Rect& src, const Affine& toWorld,
                             Size size, bool flipX, bool flipY, Color3B color, uint8_t opacity) = 0;
    virtual void fillPolygon(const std::vector<Vec2>& worldPoints, Color4B color) = 0;
    // Clip rectangles nest: each push intersects with the current one (world coordinates).
    virtual void pushClip(const Rect& worldRect) = 0;
    virtual void popClip() = 0;
    virtual void endFrame() = 0;  // presents on a window; nothing offscreen
    virtual bool readPixels(Image& out) = 0;
    virtual Size designSize() const = 0;
    virtual void setDesignSize(Size size) = 0;
    // Set before each frame, like the design size.
    virtual void setPlacement(ResolutionPolicy policy, Color4B border) = 0;
};

}  // namespace eng
