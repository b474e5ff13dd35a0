// tovrel in a browser page: the page's options (from its address) are the command line, the
// assets are the preloaded files under /assets, the writable directory is the one the page
// keeps in the browser's storage. The desktop host answers as in a window, with the page doing
// for real what a browser can (PageHost). Everything the game keeps outlives main(): the
// browser's frame loop runs on after main's stack is gone.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "draw/CDraw.h"
#include "engine/app/DesktopMain.h"
#include "engine/app/DesktopOptions.h"
#include "engine/core/Program.h"
#include "engine/io/FileUtils.h"
#include "host/DesktopHost.h"
#include "launch/CGameApp.h"
#include "launch/drivers/AutoPlayer.h"
#include "quiz/CGameInfo.h"
#include "scenes/CSceneIntro.h"
#include "web/PageHost.h"

namespace {

constexpr const char* kVersionText = "버전 1.0.0 (웹)";

struct PageOptions {
    std::string hostAnswers;
    bool autoplay = false;
    AutoPolicy policy = AutoPolicy::Right;
};

std::vector<eng::ExtraOption> pageOptions(PageOptions& o) {
    return {
        {"--host-answers", "ANSWERS", "the host's answers, e.g. video=0,purchase=1",
         [&o](const std::string& v) { return !(o.hostAnswers = v).empty(); }},
        {"--autoplay", "right|wrong|random", "play from the title on, game after game",
         [&o](const std::string& v) { return o.autoplay = AutoPlayer::parsePolicy(v, o.policy); }},
    };
}

}  // namespace

// For the page's benchmark, which times the frames of a countdown: the quiz state.
extern "C" EMSCRIPTEN_KEEPALIVE int tovrel_quiz_state() {
    return CGameInfo::GetInstance()->state;
}

int main(int argc, char** argv) {
    eng::Program::set(
        eng::Program("tovrel", "tovrel", {CDraw::kDesignWidth, CDraw::kDesignHeight}));
    eng::FileUtils::setAssetsRoot("/assets");
    static PageOptions page;
    static const std::vector<eng::ExtraOption> extra = pageOptions(page);
    std::vector<std::string> args(argv + 1, argv + argc);
    eng::DesktopOptions desktop;
    std::string error;
    eng::DesktopOptions::parse(args, desktop, error, extra);  // the runner reports errors

    const bool scripted = page.autoplay || !page.hostAnswers.empty();
    auto* host = new DesktopHost(scripted ? HostMode::Scripted : HostMode::Interactive);
    host->setPage(new PageHost());
    S_APP_INFO info = DesktopHost::defaultAppInfo();  // the options scene shows the version line
    info.text[2] = "web";
    info.text[3] = kVersionText;
    host->setAppInfo(info);
    host->install();
    if (!page.hostAnswers.empty() && !host->scriptFromText(page.hostAnswers)) {
        std::fprintf(stderr, "tovrel: --host-answers: cannot read \"%s\"\n",
                     page.hostAnswers.c_str());
        return 2;
    }
    if (page.autoplay) {
        auto* player = new AutoPlayer(page.policy, 1, AutoScope::WholeGame);
        CGameApp::setFirstScene([player] {
            player->start();
            return CSceneIntro::createScene();
        });
    }
    return eng::runDesktopMain(
        argc, argv, [] { return std::make_unique<CGameApp>(); }, extra);
}
