#include "engine/core/View.h"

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

Vec2 View::toDesign(float px, float py) const {
    float fw = m_frame.width > 0 ? m_frame.width : m_design.width;
    float fh = m_frame.height > 0 ? m_frame.height : m_design.height;
    return {px * m_design.width / fw, m_design.height - py * m_design.height / fh};
}

void View::setContextAttributes(const ContextAttributes& attrs) {
    recordedAttributes() = attrs;
}
ContextAttributes View::contextAttributes() {
    return recordedAttributes();
}

}  // namespace eng
