// An action of fixed duration, driven by progress t from 0 to 1. Subclasses implement
// update(t); stepping, the end point (update(1) exactly once at the end) and zero-length
// actions are handled here. Composites (sequence, spawn, repeat, eases) build on update(t).
#pragma once

#include "engine/action/Action.h"

namespace eng {

class TimedAction : public Action {
public:
    explicit TimedAction(float duration) : m_duration(duration > 0 ? duration : 0) {}

    float duration() const { return m_duration; }
    void start(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }
    virtual void update(float t) = 0;  // t in [0, 1]; 1 is reached exactly at the end
    // Time stepped past the end (carried into the next round of a repeat-forever).
    double overshoot() const { return m_elapsed > m_duration ? m_elapsed - m_duration : 0; }

    // Time within a few microseconds of the end counts as the end, so that a 0.3 s action at a
    // 1/60 s step ends on its 18th frame despite float rounding.
    static constexpr double kEndSlack = 1e-5;

protected:
    float m_duration;
    double m_elapsed = 0;
    bool m_done = false;
};

using TimedActionPtr = std::shared_ptr<TimedAction>;

}  // namespace eng
