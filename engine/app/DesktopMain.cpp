#include "engine/app/DesktopMain.h"

#include <cstdio>
#include <cstring>

#include "engine/core/Director.h"

namespace eng {

int runDesktopMain(int argc, char** argv, std::function<std::unique_ptr<Application>()> makeApp) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts(
                "usage: tovrel [--headless] [--data-dir DIR] [--assets DIR] [--seconds N]\n"
                "              [--screenshot FILE] [--clock EPOCH] [--help]");
            return 0;
        }
    }
    std::unique_ptr<Application> app = makeApp ? makeApp() : nullptr;
    if (!app) return 1;
    app->initContextAttributes();
    if (!app->applicationDidFinishLaunching()) return 1;
    Director::instance().stepFrames(60);
    return 0;
}

}  // namespace eng
