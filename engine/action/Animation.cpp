#include "engine/action/Animation.h"

#include <algorithm>

namespace eng {

std::shared_ptr<Animation> Animation::create(float delayPerFrame, int loops) {
    return std::shared_ptr<Animation>(new Animation(std::max(0.0f, delayPerFrame), loops));
}

void Animation::addFrame(std::shared_ptr<Texture> texture, Rect rect) {
    m_frames.push_back({std::move(texture), rect});
}

float Animation::duration() const {
    return static_cast<float>(m_frames.size()) * m_delay * static_cast<float>(std::max(1, m_loops));
}

}  // namespace eng
