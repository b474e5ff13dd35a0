// Concrete actions behind the Act factories. They are small and only reachable through Act,
// so they live here instead of a header each.
//
// [SECTION] Instant actions
// [SECTION] Property actions
// [SECTION] Composites
// [SECTION] Eases
// [SECTION] Frame animation
// [SECTION] Factories
#include "engine/action/Act.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/action/Animation.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;

// [SECTION] Instant actions -----------------------------------------------------------------------

class Instant : public TimedAction {
public:
    Instant() : TimedAction(0) {}
    void start(Node* target) override {
        TimedAction::start(target);
        m_fired = false;
    }
    void update(float t) override {
        if (t < 1 || m_fired || !m_target) return;
        m_fired = true;
        fire(m_target);
    }
    virtual void fire(Node* target) = 0;

private:
    bool m_fired = false;
};

class CallAction : public Instant {
public:
    explicit CallAction(std::function<void(Node*)> fn) : m_fn(std::move(fn)) {}
    void fire(Node* target) override {
        if (m_fn) m_fn(target);
    }

private:
    std::function<void(Node*)> m_fn;
};

class VisibilityAction : public Instant {
public:
    explicit VisibilityAction(bool visible) : m_visible(visible) {}
    void fire(Node* target) override { target->setVisible(m_visible); }

private:
    bool m_visible;
};

class RemoveSelfAction : public Instant {
public:
    void fire(Node* target) override { target->removeFromParent(true); }
};

// [SECTION] Property actions ----------------------------------------------------------------------
//
// Progress 1 is the end and sets the exact end value. An elastic ease passes progress above 1
// on its way there: that is the swing past the target, so it is interpolated like any other.

constexpr bool atEnd(float t) {
    return t == 1.0f;
}

class DelayAction : public TimedAction {
public:
    using TimedAction::TimedAction;
    void update(float) override {}
};

class MoveAction : public TimedAction {
public:
    MoveAction(float d, Vec2 value, bool relative)
        : TimedAction(d), m_value(value), m_relative(relative) {}
    void start(Node* target) override {
        TimedAction::start(target);
        m_from = target->position();
        m_to = m_relative ? m_from + m_value : m_value;
    }
    void update(float t) override {
        if (!m_target) return;
        m_target->setPosition(atEnd(t) ? m_to : m_from + (m_to - m_from) * t);
    }

private:
    Vec2 m_value, m_from, m_to;
    bool m_relative;
};

class ScaleAction : public TimedAction {
public:
    ScaleAction(float d, float sx, float sy) : TimedAction(d), m_toX(sx), m_toY(sy) {}
    void start(Node* target) override {
        TimedAction::start(target);
        m_fromX = target->scaleX();
        m_fromY = target->scaleY();
    }
    void update(float t) override {
        if (!m_target) return;
        if (atEnd(t)) return m_target->setScale(m_toX, m_toY);
        m_target->setScale(m_fromX + (m_toX - m_fromX) * t, m_fromY + (m_toY - m_fromY) * t);
    }

private:
    float m_toX, m_toY, m_fromX = 1, m_fromY = 1;
};

class RotateAction : public TimedAction {
public:
    RotateAction(float d, float degrees, bool relative)
        : TimedAction(d), m_value(degrees), m_relative(relative) {}
    void start(Node* target) override {
        TimedAction::start(target);
        m_from = target->rotation();
        if (m_relative) {
            m_by = m_value;
        } else {
            m_by = std::fmod(m_value - m_from, 360.0f);
            if (m_by > 180) m_by -= 360;
            if (m_by < -180) m_by += 360;
        }
    }
    void update(float t) override {
        if (!m_target) return;
        if (atEnd(t)) return m_target->setRotation(m_relative ? m_from + m_by : m_value);
        m_target->setRotation(m_from + m_by * t);
    }

private:
    float m_value, m_from = 0, m_by = 0;
    bool m_relative;
};

class FadeAction : public TimedAction {
public:
    FadeAction(float d, uint8_t to) : TimedAction(d), m_to(to) {}
    void start(Node* target) override {
        TimedAction::start(target);
        m_from = target->opacity();
    }
    void update(float t) override {
        if (!m_target) return;
        float v = atEnd(t) ? m_to : m_from + (float(m_to) - float(m_from)) * t;
        m_target->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)));
    }

private:
    uint8_t m_to, m_from = 255;
};

// [SECTION] Composites ----------------------------------------------------------------------------

float totalDuration(const std::vector<TimedActionPtr>& actions) {
    float sum = 0;
    for (auto& a : actions) sum += a->duration();
    return sum;
}

class SequenceAction : public TimedAction {
public:
    explicit SequenceAction(std::vector<TimedActionPtr> actions)
        : TimedAction(totalDuration(actions)), m_actions(std::move(actions)) {}
    void start(Node* target) override {
        TimedAction::start(target);
        m_current = 0;
        m_currentStart = 0;
        m_started = false;
    }
    void stop() override {
        if (m_started && m_current < m_actions.size()) m_actions[m_current]->stop();
        m_started = false;
        TimedAction::stop();
    }
    // Children run strictly one after another; every child reaches update(1) once, even when a
    // single frame step crosses several of them.
    void update(float t) override {
        double now = t >= 1 ? m_duration + 1.0 : double(t) * m_duration;
        while (m_target && m_current < m_actions.size()) {
            TimedAction& a = *m_actions[m_current];
            if (!m_started) {
                a.start(m_target);
                m_started = true;
            }
            double end = m_currentStart + a.duration();
            if (now + kEndSlack >= end) {
                a.update(1);
                if (!m_target) return;  // the child removed or stopped our node
                a.stop();
                m_started = false;
                m_currentStart = end;
                ++m_current;
                continue;
            }
            a.update(static_cast<float>((now - m_currentStart) / a.duration()));
            return;
        }
    }

private:
    std::vector<TimedActionPtr> m_actions;
    size_t m_current = 0;
    double m_currentStart = 0;
    bool m_started = false;
};

float longestDuration(const std::vector<TimedActionPtr>& actions) {
    float longest = 0;
    for (auto& a : actions) longest = std::max(longest, a->duration());
    return longest;
}

class SpawnAction : public TimedAction {
public:
    explicit SpawnAction(std::vector<TimedActionPtr> actions)
        : TimedAction(longestDuration(actions)), m_actions(std::move(actions)) {}
    void start(Node* target) override {
        TimedAction::start(target);
        m_finished.assign(m_actions.size(), false);
        for (auto& a : m_actions) a->start(target);
    }
    void stop() override {
        for (size_t i = 0; i < m_actions.size(); ++i)
            if (!m_finished[i]) m_actions[i]->stop();
        TimedAction::stop();
    }
    void update(float t) override {
        double now = double(t) * m_duration;
        for (size_t i = 0; i < m_actions.size() && m_target; ++i) {
            if (m_finished[i]) continue;
            TimedAction& a = *m_actions[i];
            bool ends = t >= 1 || now + kEndSlack >= a.duration();
            a.update(ends ? 1.0f : static_cast<float>(now / a.duration()));
            if (ends) {
                m_finished[i] = true;
                a.stop();
            }
        }
    }

private:
    std::vector<TimedActionPtr> m_actions;
    std::vector<bool> m_finished;
};

class RepeatAction : public TimedAction {
public:
    RepeatAction(TimedActionPtr inner, int times)
        : TimedAction(inner->duration() * std::max(0, times)),
          m_inner(std::move(inner)),
          m_times(std::max(0, times)) {}
    void start(Node* target) override {
        TimedAction::start(target);
        m_completed = 0;
        if (m_times > 0) m_inner->start(target);
    }
    void stop() override {
        if (m_completed < m_times) m_inner->stop();
        TimedAction::stop();
    }
    void update(float t) override {
        double rounds = t >= 1 ? m_times : double(t) * m_times;
        while (m_target && m_completed < m_times && rounds + kEndSlack >= m_completed + 1) {
            m_inner->update(1);
            if (!m_target) return;
            m_inner->stop();
            if (++m_completed < m_times) m_inner->start(m_target);
        }
        if (m_target && m_completed < m_times)
            m_inner->update(static_cast<float>(rounds - m_completed));
    }

private:
    TimedActionPtr m_inner;
    int m_times;
    int m_completed = 0;
};

class ForeverAction : public Action {
public:
    explicit ForeverAction(TimedActionPtr inner) : m_inner(std::move(inner)) {}
    void start(Node* target) override {
        Action::start(target);
        m_inner->start(target);
    }
    void stop() override {
        m_inner->stop();
        Action::stop();
    }
    void step(float dt) override {
        if (!m_target) return;
        m_inner->step(dt);
        // A round that ended passes its extra time to the next one; at most one restart per
        // frame per round length, and one for zero-length rounds.
        for (int guard = 0; m_target && m_inner->isDone() && guard < 64; ++guard) {
            double carry = m_inner->overshoot();
            m_inner->start(m_target);
            if (m_inner->duration() <= 0) break;
            if (carry > 0) m_inner->step(static_cast<float>(carry));
        }
    }
    bool isDone() const override { return false; }

private:
    TimedActionPtr m_inner;
};

class SpeedAction : public Action {
public:
    SpeedAction(ActionPtr inner, float factor) : m_inner(std::move(inner)), m_factor(factor) {}
    void start(Node* target) override {
        Action::start(target);
        m_inner->start(target);
    }
    void stop() override {
        m_inner->stop();
        Action::stop();
    }
    void step(float dt) override {
        if (m_target) m_inner->step(dt * std::max(0.0f, m_factor));
    }
    bool isDone() const override { return m_inner->isDone(); }

private:
    ActionPtr m_inner;
    float m_factor;
};

// [SECTION] Eases ---------------------------------------------------------------------------------

class EaseAction : public TimedAction {
public:
    EaseAction(TimedActionPtr inner, std::function<float(float)> curve)
        : TimedAction(inner->duration()), m_inner(std::move(inner)), m_curve(std::move(curve)) {}
    void start(Node* target) override {
        TimedAction::start(target);
        m_inner->start(target);
    }
    void stop() override {
        m_inner->stop();
        TimedAction::stop();
    }
    void update(float t) override {
        if (m_target) m_inner->update(t >= 1 ? 1.0f : m_curve(t));
    }

private:
    TimedActionPtr m_inner;
    std::function<float(float)> m_curve;
};

// [SECTION] Frame animation -----------------------------------------------------------------------

class AnimateAction : public TimedAction {
public:
    explicit AnimateAction(std::shared_ptr<Animation> animation)
        : TimedAction(animation ? animation->duration() : 0), m_animation(std::move(animation)) {}
    void update(float t) override {
        Sprite* sprite = m_target ? m_sprite : nullptr;
        if (!sprite || !m_animation || m_animation->frames().empty()) return;
        const auto& frames = m_animation->frames();
        size_t total = frames.size() * static_cast<size_t>(std::max(1, m_animation->loops()));
        // A frame boundary that falls on a frame step counts as reached (float rounding).
        auto shown = static_cast<size_t>(double(t) * double(total) + 1e-4);
        size_t index = std::min(shown, total - 1) % frames.size();
        if (index == m_lastIndex && m_lastIndexValid) return;
        m_lastIndex = index;
        m_lastIndexValid = true;
        sprite->setTexture(frames[index].texture);
        sprite->setTextureRect(frames[index].rect);
    }
    void start(Node* target) override {
        TimedAction::start(target);
        m_sprite = dynamic_cast<Sprite*>(target);  // once: update runs every frame
        m_lastIndexValid = false;
        update(0);  // the first frame shows at once
    }

private:
    std::shared_ptr<Animation> m_animation;
    Sprite* m_sprite = nullptr;  // the target, when it is a sprite
    size_t m_lastIndex = 0;
    bool m_lastIndexValid = false;
};

}  // namespace

// [SECTION] Factories -----------------------------------------------------------------------------

TimedActionPtr Act::delay(float seconds) {
    return std::make_shared<DelayAction>(seconds);
}

TimedActionPtr Act::call(std::function<void()> fn) {
    return std::make_shared<CallAction>([fn = std::move(fn)](Node*) {
        if (fn) fn();
    });
}

TimedActionPtr Act::callN(std::function<void(Node*)> fn) {
    return std::make_shared<CallAction>(std::move(fn));
}

TimedActionPtr Act::moveTo(float s, Vec2 p) {
    return std::make_shared<MoveAction>(s, p, false);
}
TimedActionPtr Act::moveBy(float s, Vec2 d) {
    return std::make_shared<MoveAction>(s, d, true);
}
TimedActionPtr Act::scaleTo(float s, float k) {
    return std::make_shared<ScaleAction>(s, k, k);
}
TimedActionPtr Act::scaleTo(float s, float sx, float sy) {
    return std::make_shared<ScaleAction>(s, sx, sy);
}
TimedActionPtr Act::rotateBy(float s, float deg) {
    return std::make_shared<RotateAction>(s, deg, true);
}
TimedActionPtr Act::rotateTo(float s, float deg) {
    return std::make_shared<RotateAction>(s, deg, false);
}
TimedActionPtr Act::fadeIn(float s) {
    return std::make_shared<FadeAction>(s, 255);
}
TimedActionPtr Act::fadeOut(float s) {
    return std::make_shared<FadeAction>(s, 0);
}
TimedActionPtr Act::fadeTo(float s, uint8_t o) {
    return std::make_shared<FadeAction>(s, o);
}
TimedActionPtr Act::show() {
    return std::make_shared<VisibilityAction>(true);
}
TimedActionPtr Act::hide() {
    return std::make_shared<VisibilityAction>(false);
}
TimedActionPtr Act::removeSelf() {
    return std::make_shared<RemoveSelfAction>();
}

namespace {
std::vector<TimedActionPtr> withoutNulls(std::vector<TimedActionPtr> actions) {
    assert(std::find(actions.begin(), actions.end(), nullptr) == actions.end() &&
           "a sequence or spawn with a missing action");
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    return actions;
}
}  // namespace

TimedActionPtr Act::sequence(std::vector<TimedActionPtr> actions) {
    return std::make_shared<SequenceAction>(withoutNulls(std::move(actions)));
}

TimedActionPtr Act::spawn(std::vector<TimedActionPtr> actions) {
    return std::make_shared<SpawnAction>(withoutNulls(std::move(actions)));
}

TimedActionPtr Act::repeat(TimedActionPtr action, int times) {
    assert(action && "a wrapper around no action");
    if (!action) return delay(0);  // release builds: harmless
    return std::make_shared<RepeatAction>(std::move(action), times);
}

ActionPtr Act::forever(TimedActionPtr action) {
    assert(action && "a wrapper around no action");
    if (!action) return delay(0);  // release builds: harmless
    return std::make_shared<ForeverAction>(std::move(action));
}

ActionPtr Act::speed(ActionPtr action, float factor) {
    assert(action && "a wrapper around no action");
    if (!action) return delay(0);  // release builds: harmless
    return std::make_shared<SpeedAction>(std::move(action), factor);
}

TimedActionPtr Act::easeInOut(TimedActionPtr action, float rate) {
    assert(action && "a wrapper around no action");
    if (!action) return delay(0);  // release builds: harmless
    return std::make_shared<EaseAction>(std::move(action),
                                        [rate](float t) { return easeInOutCurve(t, rate); });
}

TimedActionPtr Act::elasticOut(TimedActionPtr action, float period) {
    assert(action && "a wrapper around no action");
    if (!action) return delay(0);  // release builds: harmless
    return std::make_shared<EaseAction>(std::move(action),
                                        [period](float t) { return elasticOutCurve(t, period); });
}

TimedActionPtr Act::bounceOut(TimedActionPtr action) {
    assert(action && "a wrapper around no action");
    if (!action) return delay(0);  // release builds: harmless
    return std::make_shared<EaseAction>(std::move(action), bounceOutCurve);
}

TimedActionPtr Act::animate(std::shared_ptr<Animation> animation) {
    return std::make_shared<AnimateAction>(std::move(animation));
}

float Act::easeInOutCurve(float t, float rate) {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1.0f - 0.5f * std::pow(2.0f - t, rate);
}

float Act::elasticOutCurve(float t, float period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    if (period <= 0) period = 0.3f;
    float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

float Act::bounceOutCurve(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

}  // namespace eng
