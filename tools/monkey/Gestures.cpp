/*
 * Turns random draws into input events filed by frame number, and hands them out when their frame
 * comes. maybeStart chooses a gesture and plans its events; due then removes those that have come
 * up and updates the finger count and background flag that maybeStart reads. Calling maybeStart
 * before due in a frame lets a new gesture begin in that same frame.
 */
#include "Gestures.h"

#include "draw/CDraw.h"

namespace {

// How often something happens: a new gesture starts on about one frame in this many.
constexpr int kFramesPerGesture = 12;
constexpr int kMaxFingers = 3;

// The share of each gesture, out of the sum of the weights.
struct Weighted {
    const char* name;
    int weight;
};
// The weights add up to 100, so each reads as a percentage. maybeStart compares these names as
// text, and a name it does not match falls to its last branch, the background one.
constexpr Weighted kGestures[] = {
    {"tap", 24},        {"button", 34}, {"long press", 4}, {"drag", 9},       {"fling", 7},
    {"two fingers", 7}, {"key", 5},     {"back key", 9},   {"background", 1},
};

// Keys a desktop or a phone keyboard can send, the back key among them.
constexpr eng::KeyCode kKeys[] = {
    eng::KeyCode::Unknown, eng::KeyCode::Enter, eng::KeyCode::Space,  eng::KeyCode::Left,
    eng::KeyCode::Right,   eng::KeyCode::Up,    eng::KeyCode::Down,   eng::KeyCode::Menu,
    eng::KeyCode::A,       eng::KeyCode::Z,     eng::KeyCode::Digit0, eng::KeyCode::Digit9,
    eng::KeyCode::Back,
};

}  // namespace

// Seed 0 is taken as 1, so both give the same gestures.
Gestures::Gestures(uint32_t seed) : m_random(seed ? seed : 1) {}

// Both ends are included: range(0, 3) == 0 holds one time in four.
int Gestures::range(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(m_random);
}

eng::Vec2 Gestures::anywhere() {
    // Edges and corners included: a finger can land on the very border of the screen.
    std::uniform_real_distribution<float> x(0, CDraw::kDesignWidth);
    std::uniform_real_distribution<float> y(0, CDraw::kDesignHeight);
    return {x(m_random), y(m_random)};
}

// Ids run 1 to 9, then 0, and round again.
int Gestures::newTouch() {
    m_nextTouch = (m_nextTouch + 1) % 10;
    return m_nextTouch;
}

// With holdFrames 0 both events share a frame; the multimap keeps equal keys in insertion order,
// so Down still comes first.
void Gestures::tap(int64_t now, eng::Vec2 at, int holdFrames) {
    const int touch = newTouch();
    plan(now, {Kind::Down, at, touch});
    plan(now + holdFrames, {Kind::Up, at, touch});
    m_busyUntil = now + holdFrames + 1;
}

void Gestures::stroke(int64_t now, eng::Vec2 from, eng::Vec2 to, int frames, int touch) {
    plan(now, {Kind::Down, from, touch});
    for (int f = 1; f <= frames; ++f) {
        // Over 4 frames t is 0.25, 0.5, 0.75 and 1, so the last move lands on the end point.
        const float t = static_cast<float>(f) / static_cast<float>(frames);
        plan(now + f,
             {Kind::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, touch});
    }
    // Three lifts in four share the last move's frame; the others come 1 to 20 frames later, which
    // can be after the caller's m_busyUntil.
    plan(now + frames + (range(0, 3) == 0 ? range(1, 20) : 0), {Kind::Up, to, touch});
}

void Gestures::twoFingers(int64_t now, const ButtonPicker& button) {
    const int first = newTouch();
    const int second = newTouch();
    eng::Vec2 a = anywhere();
    eng::Vec2 b = anywhere();
    if (range(0, 1) == 0) button(m_random, a);  // one finger on a button, one anywhere
    if (range(0, 2) == 0) button(m_random, b);
    const int frames = range(2, 40);
    stroke(now, a, anywhere(), frames, first);
    // Half the time the second finger stays on its spot, still sending moves. It may outlast the
    // first, so another gesture can overlap it.
    stroke(now + range(0, 10), b, range(0, 1) ? b : anywhere(), range(1, 40), second);
    m_busyUntil = now + frames + 10;
}

void Gestures::maybeStart(int64_t now, const ButtonPicker& button) {
    if (m_inBackground || now < m_busyUntil || range(1, kFramesPerGesture) != 1) return;
    if (m_fingersDown >= kMaxFingers) return;
    int total = 0;
    for (const Weighted& g : kGestures) total += g.weight;
    // Walks the weights to find the pick: 60 less 24 (tap) is 36, less 34 (button) is 2, and 2 is
    // below 4, so a long press.
    int pick = range(0, total - 1);
    const Weighted* chosen = &kGestures[0];
    for (const Weighted& g : kGestures) {
        if (pick < g.weight) {
            chosen = &g;
            break;
        }
        pick -= g.weight;
    }
    const std::string name = chosen->name;
    ++m_started[name];
    if (name == "tap") {
        tap(now, anywhere(), range(0, 6));
    } else if (name == "button") {
        eng::Vec2 at = anywhere();
        // When Monkey's picker finds no button it leaves the point alone, and the tap lands at the
        // random spot.
        button(m_random, at);
        tap(now, at, range(0, 6));
    } else if (name == "long press") {
        tap(now, anywhere(), range(30, 150));
    } else if (name == "drag") {
        const int frames = range(10, 60);
        stroke(now, anywhere(), anywhere(), frames, newTouch());
        m_busyUntil = now + frames + 1;
    } else if (name == "fling") {
        const eng::Vec2 from = anywhere();
        const eng::Vec2 to{from.x + static_cast<float>(range(-500, 500)),
                           from.y + static_cast<float>(range(-900, 900))};
        const int frames = range(2, 6);
        stroke(now, from, to, frames, newTouch());
        m_busyUntil = now + frames + 1;
    } else if (name == "two fingers") {
        twoFingers(now, button);
    } else if (name == "key") {
        plan(now, {Kind::Key, {}, 0, kKeys[range(0, static_cast<int>(std::size(kKeys)) - 1)]});
    } else if (name == "back key") {
        plan(now, {Kind::Key, {}, 0, eng::KeyCode::Back});
    } else {
        const int away = range(30, 180);
        plan(now, {Kind::Background, {}});
        plan(now + away, {Kind::Foreground, {}});
        // Set when planned, and cleared once due hands out the Foreground event.
        m_inBackground = true;
        m_busyUntil = now + away + 1;
    }
}

std::vector<Gestures::Event> Gestures::due(int64_t now) {
    std::vector<Event> events;
    auto end = m_plan.upper_bound(now);
    for (auto it = m_plan.begin(); it != end; ++it) {
        const Event& e = it->second;
        // Fingers are counted as their events go out, not when planned.
        if (e.kind == Kind::Down) ++m_fingersDown;
        if (e.kind == Kind::Up) --m_fingersDown;
        if (e.kind == Kind::Foreground) m_inBackground = false;
        events.push_back(e);
    }
    m_plan.erase(m_plan.begin(), end);
    return events;
}

// Dropping the plan also drops its pending Up and Foreground events, so the count and flag must be
// reset here; a stale background flag would stop maybeStart for good. The generator and the
// started counts carry on.
void Gestures::forget() {
    m_plan.clear();
    m_fingersDown = 0;
    m_inBackground = false;
    m_busyUntil = 0;
}
