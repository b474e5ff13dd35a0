// The desktop entry of the game executable: parses the command line (--headless, --data-dir,
// --assets, --seconds, --screenshot, --clock, --help), opens a window or the offscreen
// renderer, runs the app and returns the process exit code. Holds no game knowledge.
#pragma once

#include <functional>
#include <memory>

#include "engine/app/DesktopOptions.h"
#include "engine/core/Application.h"

namespace eng {

// extra: options the game adds (see ExtraOption); they appear in --help too.
int runDesktopMain(int argc, char** argv, std::function<std::unique_ptr<Application>()> makeApp,
                   const std::vector<ExtraOption>& extra = {});

}  // namespace eng
