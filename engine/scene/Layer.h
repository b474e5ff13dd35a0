// A layer: a full-screen node that game screens derive from; popups are layers above layers.
// It adds no input by itself: listeners are registered for it with the event dispatcher.
#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace eng {

class Layer : public Node {
public:
    static std::shared_ptr<Layer> create();
    Layer();
    virtual bool init() { return true; }  // subclasses build themselves here
};

}  // namespace eng
