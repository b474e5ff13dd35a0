// Delivers touches and keys to the listeners of the running scene, at scene-graph priority:
// the node drawn on top is asked first. Filled in with the scene graph.
#pragma once

namespace eng {

class EventDispatcher {
public:
    EventDispatcher() = default;
};

}  // namespace eng
