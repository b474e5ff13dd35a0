// tovrel: the desktop entry point of the game. The engine's desktop runner parses the command
// line, opens the window (or the offscreen renderer) and runs the application object.
#include <memory>

#include "app/CGameApp.h"
#include "engine/app/DesktopMain.h"
#include "engine/io/FileUtils.h"
#include "host/DesktopHost.h"

int main(int argc, char** argv) {
    eng::FileUtils::setAssetsRoot(TOVREL_DEFAULT_ASSETS);
    // On the desktop there is no app around the game: the in-process host answers for it.
    DesktopHost host(DesktopHost::modeForCommandLine(argc, argv));
    host.install();
    return eng::runDesktopMain(argc, argv, [] { return std::make_unique<CGameApp>(); });
}
