#include "engine/action/TimedAction.h"

#include <algorithm>

namespace eng {

void TimedAction::start(Node* target) {
    Action::start(target);
    m_elapsed = 0;
    m_done = false;
}

void TimedAction::step(float dt) {
    if (m_done || !m_target) return;
    m_elapsed += dt;
    if (m_elapsed + kEndSlack >= m_duration) {
        m_done = true;
        update(1.0f);
        return;
    }
    update(static_cast<float>(std::clamp(m_elapsed / m_duration, 0.0, 1.0)));
}

}  // namespace eng
