// tovrel: the desktop entry point of the game. The engine's desktop runner parses the command
// line, opens the window (or the offscreen renderer) and runs the application object; with
// --gallery the game renders its screens into pictures instead and exits.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "draw/CDraw.h"
#include "engine/app/DesktopMain.h"
#include "engine/core/Program.h"
#include "engine/io/FileUtils.h"
#include "host/DesktopHost.h"
#include "launch/CGameApp.h"
#include "launch/drivers/AutoPlayer.h"
#include "launch/drivers/Gallery.h"
#include "launch/drivers/ScreenDriver.h"
#include "scenes/CSceneIntro.h"

namespace {

// The name of the desktop entry, the icons and the metadata the install puts beside the game.
constexpr const char* kAppId = "com.zorvlib.tovrel";

struct GameOptions {
    std::string galleryDir;
    std::string galleryOnly;
    std::string hostAnswers;
    bool autoplay = false;
    AutoPolicy policy = AutoPolicy::Right;
};

std::vector<eng::ExtraOption> gameOptions(GameOptions& o) {
    return {
        {"--gallery", "DIR", "render every screen and popup into DIR/<name>.png, then exit",
         [&o](const std::string& v) { return !(o.galleryDir = v).empty(); }},
        {"--gallery-only", "PREFIX", "with --gallery: only the pictures whose names start so",
         [&o](const std::string& v) { return !(o.galleryOnly = v).empty(); }},
        {"--host-answers", "ANSWERS",
         "the host's answers, e.g. video=0,purchase=1 (video=1/0/none answers in turn)",
         [&o](const std::string& v) { return !(o.hostAnswers = v).empty(); }},
        {"--autoplay", "right|wrong|random",
         "play from the title on: the menus, and each quiz on the right, the wrong or a random "
         "half",
         [&o](const std::string& v) { return o.autoplay = AutoPlayer::parsePolicy(v, o.policy); }},
    };
}

// An installed game finds its assets where the install put them beside it, wherever the prefix;
// a program run from the build tree uses the source tree's.
std::string defaultAssets() {
    const std::string beside = eng::FileUtils::executableDir() + TOVREL_INSTALLED_ASSETS;
    if (!eng::FileUtils::executableDir().empty() &&
        eng::FileUtils::exists(beside + "/font/font.ttf"))
        return beside;
    return TOVREL_DEFAULT_ASSETS;
}

int runGallery(const GameOptions& o, const eng::DesktopOptions& desktop, DesktopHost& host) {
    if (!desktop.assetsDir.empty()) eng::FileUtils::setAssetsRoot(desktop.assetsDir);
    ScreenDriver::setHostScripter([&host](const std::string& a) { return host.scriptFromText(a); });
    return Gallery::run(o.galleryDir, o.galleryOnly) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    eng::Program program("tovrel", "tovrel", {CDraw::kDesignWidth, CDraw::kDesignHeight});
    program.title = "보르밀 토브렐";
    program.appId = kAppId;
    program.icon = "icon/tovrel.png";
    eng::Program::set(program);
    eng::FileUtils::setAssetsRoot(defaultAssets());
    GameOptions game;
    const std::vector<eng::ExtraOption> extra = gameOptions(game);
    std::vector<std::string> args(argv + 1, argv + argc);
    eng::DesktopOptions desktop;
    std::string error;
    const bool parsed = eng::DesktopOptions::parse(args, desktop, error, extra);
    const bool gallery = parsed && !desktop.help && !game.galleryDir.empty();

    // On the desktop there is no app around the game: the in-process host answers for it.
    // An autoplayed run answers the host's offers from its script, never by waiting for a player.
    const bool scripted = gallery || game.autoplay || !game.hostAnswers.empty();
    DesktopHost host(scripted ? HostMode::Scripted : DesktopHost::modeForCommandLine(argc, argv));
    host.install();
    if (gallery) return runGallery(game, desktop, host);
    if (!game.hostAnswers.empty() && !host.scriptFromText(game.hostAnswers)) {
        std::fprintf(stderr, "tovrel: --host-answers: cannot read \"%s\"\n",
                     game.hostAnswers.c_str());
        return 2;
    }
    // The autoplayer plays from the title on, through the menus, game after game.
    std::unique_ptr<AutoPlayer> player;
    if (game.autoplay) {
        player = std::make_unique<AutoPlayer>(game.policy, 1, AutoScope::WholeGame);
        // Started at launch, once the runner has set the engine up.
        CGameApp::setFirstScene([&player] {
            player->start();
            return CSceneIntro::createScene();
        });
    }
    return eng::runDesktopMain(
        argc, argv, [] { return std::make_unique<CGameApp>(); }, extra);
}
