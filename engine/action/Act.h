// Factories of every action the game uses: waits, calls, movement, scale, rotation, fades,
// visibility, removal, composites (sequence, spawn, repeat, forever, speed), eases and frame
// animations. Each returns a fresh action for one node; run it with node->runAction(...).
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/TimedAction.h"
#include "engine/core/Geometry.h"

namespace eng {

class Animation;

class Act {
public:
    static TimedActionPtr delay(float seconds);
    static TimedActionPtr call(std::function<void()> fn);
    static TimedActionPtr callN(std::function<void(Node*)> fn);  // receives the target
    static TimedActionPtr moveTo(float seconds, Vec2 position);
    static TimedActionPtr moveBy(float seconds, Vec2 delta);
    static TimedActionPtr scaleTo(float seconds, float scale);
    static TimedActionPtr scaleTo(float seconds, float sx, float sy);
    static TimedActionPtr rotateBy(float seconds, float degrees);
    static TimedActionPtr rotateTo(float seconds, float degrees);  // the shorter way round
    static TimedActionPtr fadeIn(float seconds);
    static TimedActionPtr fadeOut(float seconds);
    static TimedActionPtr fadeTo(float seconds, uint8_t opacity);
    static TimedActionPtr show();
    static TimedActionPtr hide();
    static TimedActionPtr removeSelf();  // removes the target with clean-up

    static TimedActionPtr sequence(std::vector<TimedActionPtr> actions);
    static TimedActionPtr spawn(std::vector<TimedActionPtr> actions);  // together
    static TimedActionPtr repeat(TimedActionPtr action, int times);
    static ActionPtr forever(TimedActionPtr action);
    static ActionPtr speed(ActionPtr action, float factor);  // factor 2: twice as fast

    static TimedActionPtr easeInOut(TimedActionPtr action, float rate);
    static TimedActionPtr elasticOut(TimedActionPtr action, float period = 0.3f);
    static TimedActionPtr bounceOut(TimedActionPtr action);

    // Plays the frames on the target sprite; the last frame stays shown.
    static TimedActionPtr animate(std::shared_ptr<Animation> animation);

    // The easing curves themselves, for tests and custom actions.
    static float easeInOutCurve(float t, float rate);
    static float elasticOutCurve(float t, float period);
    static float bounceOutCurve(float t);
};

}  // namespace eng
