// A keyboard listener: key pressed and released callbacks with the engine's key code, and the
// mouse wheel, which goes where the keys go. Stopping the event's propagation keeps it from the
// listeners below.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Geometry.h"
#include "engine/input/Event.h"
#include "engine/input/KeyCode.h"

namespace eng {

class KeyListener {
public:
    static std::shared_ptr<KeyListener> create() { return std::make_shared<KeyListener>(); }

    bool enabled = true;
    std::function<void(KeyCode, Event&)> onPressed;
    std::function<void(KeyCode, Event&)> onReleased;
    // Whole notches: positive turned away from the player (up), negative towards; `at` is the
    // pointer in design points, so a list can take only the wheel turned over it.
    std::function<void(int notches, Vec2 at, Event&)> onWheel;
};

}  // namespace eng
