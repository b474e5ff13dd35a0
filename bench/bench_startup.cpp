// Where the time of start-up and of the way into the main menu goes, main-thread CPU, median
// of a few fresh runs: the title scene made and its first frame drawn (offscreen), and the main
// menu scene made with no picture decoded yet (as after a tap on the title) and with its
// pictures already cached. Making the menu happens in the frame the title's fade starts, so a
// cold menu delays the fade's first frame, and the menu's first input, by that much.
//
//   build/bench/bench_startup [--runs N]
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "host/DesktopHost.h"
#include "launch/drivers/ScreenDriver.h"
#include "scenes/CSceneIntro.h"
#include "scenes/CSceneMain.h"

namespace {

double threadMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds of `what`, on a fresh driver (fresh state, empty picture cache) after `before`.
double timed(const std::function<void(ScreenDriver&)>& before,
             const std::function<void(ScreenDriver&)>& what) {
    eng::TextureCache::instance().clear();
    DesktopHost host{HostMode::Scripted};
    auto driver = std::make_unique<ScreenDriver>();
    host.install();
    if (before) before(*driver);
    double start = threadMs();
    what(*driver);
    double ms = threadMs() - start;
    driver.reset();
    host.uninstall();
    return ms;
}

void drawFrame(ScreenDriver& d) {
    eng::Image frame;
    d.runner().readFrame(frame);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--runs") runs = std::max(1, std::atoi(argv[++i]));
    eng::FileUtils::setAssetsRoot(TOVREL_SOURCE_DIR "/assets");
    struct Row {
        const char* what;
        std::function<void(ScreenDriver&)> before, measured;
    };
    const std::vector<Row> rows = {
        {"title scene made, first frame drawn", nullptr,
         [](ScreenDriver& d) {
             d.run(CSceneIntro::createScene());
             drawFrame(d);
         }},
        {"main menu made, no picture decoded yet", nullptr,
         [](ScreenDriver&) { CSceneMain::createScene(); }},
        {"main menu made, its pictures cached", [](ScreenDriver&) { CSceneMain::createScene(); },
         [](ScreenDriver&) { CSceneMain::createScene(); }},
    };
    std::printf("%-44s %10s\n", "main-thread CPU, median of runs", "ms");
    for (const Row& r : rows) {
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i) ms.push_back(timed(r.before, r.measured));
        std::printf("%-44s %10.1f\n", r.what, median(ms));
    }
    return 0;
}
