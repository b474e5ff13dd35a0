// A stand-in application that shows the engine running (a title, a turning picture, a tap
// counter) until the game's own application object takes over in main.cpp.
#pragma once

#include "engine/core/Application.h"

namespace eng {

class PlaceholderApp : public Application {
public:
    bool applicationDidFinishLaunching() override;
};

}  // namespace eng
