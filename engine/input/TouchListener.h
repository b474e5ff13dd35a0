// A one-by-one touch listener. onBegan returning true claims the touch: the listener then gets
// its moves and its end; with swallowTouches a claimed touch reaches no listener below.
// Register it with EventDispatcher::addListener at a node's scene-graph priority.
#pragma once

#include <functional>
#include <memory>

#include "engine/input/Event.h"
#include "engine/input/Touch.h"

namespace eng {

class TouchListener {
public:
    static std::shared_ptr<TouchListener> create() { return std::make_shared<TouchListener>(); }

    bool swallowTouches = false;
    bool enabled = true;
    std::function<bool(const Touch&, Event&)> onBegan;
    std::function<void(const Touch&, Event&)> onMoved;
    std::function<void(const Touch&, Event&)> onEnded;
    std::function<void(const Touch&, Event&)> onCancelled;
};

}  // namespace eng
