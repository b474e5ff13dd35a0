// The drawing view: its name, the design resolution with its resolution policy, the frame size
// of the surface, the colour of the bars a kept shape leaves, and the recorded context
// attributes. It only describes the surface; the back end that owns the window or the offscreen
// target reads it. Where the design area lands on a surface is decided here, once, for drawing
// and for turning pointer positions back into design points alike.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace eng {

enum class ResolutionPolicy {
    StretchToFill,  // scale x and y independently: nothing cropped, no borders, aspect not kept
    ShowAll,        // one scale for both: the whole design area in its own shape, bars around it
};

struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class View {
public:
    static std::shared_ptr<View> create(const std::string& name);

    const std::string& name() const { return m_name; }

    void setDesignResolution(float width, float height, ResolutionPolicy policy);
    Size designSize() const { return m_design; }
    ResolutionPolicy policy() const { return m_policy; }

    // Pixel size of the window or offscreen target; set by the back end.
    void setFrameSize(Size size) { m_frame = size; }
    Size frameSize() const { return m_frame; }
    // Both policies show the whole design area.
    Size visibleSize() const { return m_design; }
    Vec2 visibleOrigin() const { return {}; }

    // The rectangle of frame pixels the design area is drawn into (origin top left, y down).
    Rect viewport() const { return fit(m_design, m_frame, m_policy); }
    // Frame pixel (origin top left, y down) -> design point (origin bottom left). Pixels in the
    // bars map outside the design area.
    Vec2 toDesign(float px, float py) const { return toDesign(viewport(), m_design, px, py); }
    bool insideViewport(float px, float py) const;

    // The bars around a kept shape; the game gives its own colour.
    void setBorderColor(Color4B color) { m_border = color; }
    Color4B borderColor() const { return m_border; }

    // The placement itself, for back ends that know only their own pixel size. ShowAll keeps
    // whole pixels and centres the area, the odd pixel of a bar going to the right or bottom.
    static Rect fit(Size design, Size frame, ResolutionPolicy policy);
    static Vec2 toDesign(const Rect& viewport, Size design, float px, float py);

    void setStatsDisplay(bool on) { m_stats = on; }
    bool statsDisplay() const { return m_stats; }

    // Recorded before the surface is created; the SDL back end requests them for GL windows.
    static void setContextAttributes(const ContextAttributes& attrs);
    static ContextAttributes contextAttributes();

private:
    explicit View(std::string name);
    std::string m_name;
    Size m_design;
    Size m_frame;
    ResolutionPolicy m_policy = ResolutionPolicy::StretchToFill;
    Color4B m_border{0, 0, 0, 255};
    bool m_stats = false;
};

}  // namespace eng
