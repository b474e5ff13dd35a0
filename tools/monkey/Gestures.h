// The monkey's hands: random gestures anywhere on the screen, planned as timed input events
// (touch down, move, up, keys, the app sent to the background and back). It draws from its own
// seeded generator, so a seed gives the same gestures frame for frame. It only plans; the
// monkey delivers the events through the engine's input path.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/input/KeyCode.h"

class Gestures {
public:
    enum class Kind { Down, Move, Up, Key, Background, Foreground };
    struct Event {
        Kind kind;
        eng::Vec2 at;
        int touch = 0;
        eng::KeyCode key = eng::KeyCode::None;
    };
    // Where a button of the active screen is, when there is one: a point inside it.
    using ButtonPicker = std::function<bool(std::minstd_rand& random, eng::Vec2& at)>;

    explicit Gestures(uint32_t seed);

    // Perhaps starts a gesture at frame `now` (never while the app is in the background).
    void maybeStart(int64_t now, const ButtonPicker& button);
    // The events due at frame `now`, in order; they leave the plan.
    std::vector<Event> due(int64_t now);
    void forget();  // the app ended: fingers in flight are gone
    bool inBackground() const { return m_inBackground; }
    bool idle() const { return m_plan.empty() && m_fingersDown == 0; }  // no gesture under way

    // Gestures started, by kind ("tap", "drag", ...).
    const std::map<std::string, int64_t>& started() const { return m_started; }
    std::minstd_rand& random() { return m_random; }

private:
    void plan(int64_t frame, Event e) { m_plan.emplace(frame, e); }
    eng::Vec2 anywhere();
    int newTouch();
    void tap(int64_t now, eng::Vec2 at, int holdFrames);
    void stroke(int64_t now, eng::Vec2 from, eng::Vec2 to, int frames, int touch);
    void twoFingers(int64_t now, const ButtonPicker& button);
    int range(int lo, int hi);

    std::minstd_rand m_random;
    std::multimap<int64_t, Event> m_plan;
    std::map<std::string, int64_t> m_started;
    int m_nextTouch = 0;
    int m_fingersDown = 0;
    bool m_inBackground = false;
    int64_t m_busyUntil = 0;  // no new gesture starts before this frame
};
