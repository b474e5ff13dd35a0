// One finger (or the mouse) on the screen, in design coordinates (origin bottom left).
#pragma once

#include "engine/core/Geometry.h"

namespace eng {

struct Touch {
    int id = 0;
    Vec2 location;  // current
    Vec2 previous;  // at the last event
    Vec2 start;     // where it went down
};

}  // namespace eng
