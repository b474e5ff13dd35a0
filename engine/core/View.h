// The drawing view: its name (the window title), the design resolution with its resolution
// policy, the frame size of the surface and the recorded context attributes. It only describes
// the surface; the back end that owns the window or the offscreen target reads it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace eng {

enum class ResolutionPolicy {
    StretchToFill,  // scale x and y independently: nothing cropped, no borders, aspect not kept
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
    // With stretch-to-fill the whole design area is visible.
    Size visibleSize() const { return m_design; }
    Vec2 visibleOrigin() const { return {}; }
    // Window pixel -> design point (window origin top left, y down).
    Vec2 toDesign(float px, float py) const;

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
    bool m_stats = false;
};

}  // namespace eng
