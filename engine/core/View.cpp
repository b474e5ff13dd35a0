#include "engine/core/View.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Program.h"

namespace eng {

namespace {
ContextAttributes& recordedAttributes() {
    static ContextAttributes attrs;
    return attrs;
}
}  // namespace

View::View(std::string name)
    : m_name(std::move(name)),
      m_design(Program::current().designSize),
      m_frame(Program::current().designSize) {}

std::shared_ptr<View> View::create(const std::string& name) {
    return std::shared_ptr<View>(new View(name));
}

void View::setDesignResolution(float width, float height, ResolutionPolicy policy) {
    if (width > 0 && height > 0) m_design = {width, height};
    m_policy = policy;
}

bool View::insideViewport(float px, float py) const {
    Rect vp = viewport();
    return px >= vp.x && py >= vp.y && px < vp.x + vp.width && py < vp.y + vp.height;
}

Rect View::fit(Size design, Size frame, ResolutionPolicy policy) {
    // A frame not known yet (or gone to nothing while minimised) is taken as the design size.
    float fw = frame.width > 0 ? frame.width : design.width;
    float fh = frame.height > 0 ? frame.height : design.height;
    if (policy == ResolutionPolicy::StretchToFill || design.width <= 0 || design.height <= 0)
        return {0, 0, fw, fh};
    float scale = std::min(fw / design.width, fh / design.height);
    // Whole pixels, so the picture's edge is sharp and the bars are even; the side that fills the
    // frame takes all of it, the other never leaves less than one pixel.
    float w = std::max(1.0f, std::min(fw, std::round(design.width * scale)));
    float h = std::max(1.0f, std::min(fh, std::round(design.height * scale)));
    if (fw / design.width <= fh / design.height)
        w = fw;
    else
        h = fh;
    return {std::floor((fw - w) / 2), std::floor((fh - h) / 2), w, h};
}

Vec2 View::toDesign(const Rect& viewport, Size design, float px, float py) {
    float w = viewport.width > 0 ? viewport.width : design.width;
    float h = viewport.height > 0 ? viewport.height : design.height;
    return {(px - viewport.x) * design.width / w,
            design.height - (py - viewport.y) * design.height / h};
}

void View::setContextAttributes(const ContextAttributes& attrs) {
    recordedAttributes() = attrs;
}
ContextAttributes View::contextAttributes() {
    return recordedAttributes();
}

}  // namespace eng
