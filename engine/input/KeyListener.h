// A keyboard listener: key pressed and released callbacks with the engine's key code. Stopping
// the event's propagation keeps it from the listeners below.
#pragma once

#include <functional>
#include <memory>

#include "engine/input/Event.h"
#include "engine/input/KeyCode.h"

namespace eng {

class KeyListener {
public:
    static std::shared_ptr<KeyListener> create() { return std::make_shared<KeyListener>(); }

    bool enabled = true;
    std::function<void(KeyCode, Event&)> onPressed;
    std::function<void(KeyCode, Event&)> onReleased;
};

}  // namespace eng
