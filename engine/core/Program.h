// Who the engine runs for: the program's name (messages, the usage line), the name of its
// per-user data folder, its design size and what the desktop shows of it. main() sets it once,
// before anything else runs; until then the engine uses its own neutral defaults.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Geometry.h"

namespace eng {

struct Program {
    Program() = default;
    explicit Program(std::string programName, std::string dataFolderName = "",
                     Size design = kDefaultDesignSize)
        : name(std::move(programName)), dataFolder(std::move(dataFolderName)), designSize(design) {}

    // A plain desktop window until the program says what it is drawn for.
    static constexpr Size kDefaultDesignSize{800, 600};

    std::string name = "engine";
    std::string dataFolder;                // under the per-user data directory; empty: the name
    Size designSize = kDefaultDesignSize;  // in design points
    // What the desktop shows of the program: the window title, the application id the window
    // carries (its X11 class and Wayland app id, matching the desktop entry's name) and the
    // window icon, a square PNG under the assets root. Empty: the name, the name, no icon.
    std::string title;
    std::string appId;
    std::string icon;
    std::string dataFolderName() const { return dataFolder.empty() ? name : dataFolder; }
    std::string windowTitle() const { return title.empty() ? name : title; }
    std::string applicationId() const { return appId.empty() ? name : appId; }

    static const Program& current();
    static void set(Program program);  // main thread, before the first frame
};

}  // namespace eng
