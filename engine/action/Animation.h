// A frame animation: texture rectangles shown one after another for a fixed delay each,
// repeated a number of times. Pure data; the animate action plays it on a sprite.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {

class Texture;

struct AnimationFrame {
    std::shared_ptr<Texture> texture;
    Rect rect;  // texture pixels, top-left origin
};

class Animation {
public:
    static std::shared_ptr<Animation> create(float delayPerFrame, int loops);

    void addFrame(std::shared_ptr<Texture> texture, Rect rect);
    const std::vector<AnimationFrame>& frames() const { return m_frames; }
    float delayPerFrame() const { return m_delay; }
    int loops() const { return m_loops; }
    float duration() const;  // frames × delay × loops (0 for an empty animation)

private:
    Animation(float delay, int loops) : m_delay(delay), m_loops(loops) {}
    std::vector<AnimationFrame> m_frames;
    float m_delay;
    int m_loops;
};

}  // namespace eng
