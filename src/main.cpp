// tovrel: the desktop entry point of the game. The engine's desktop runner parses the command
// line, opens the window (or the offscreen renderer) and runs the application object.
#include <memory>

#include "engine/app/DesktopMain.h"
#include "engine/app/PlaceholderApp.h"
#include "engine/io/FileUtils.h"

int main(int argc, char** argv) {
    eng::FileUtils::setAssetsRoot(TOVREL_DEFAULT_ASSETS);
    return eng::runDesktopMain(argc, argv, [] { return std::make_unique<eng::PlaceholderApp>(); });
}
