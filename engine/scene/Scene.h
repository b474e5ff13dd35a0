// A scene: the root of one screen, filling the design area. The director runs one at a time.
#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace eng {

class Scene : public Node {
public:
    static std::shared_ptr<Scene> create();
    Scene();
    // Whether touches and keys are delivered while this scene runs (a transition says no).
    virtual bool acceptsInput() const { return true; }
    // Called once per frame by the director before the nodes step; transitions use it.
    virtual void advance(float dt) { (void)dt; }
};

}  // namespace eng
