// Resident memory over a long run: the autoplayer plays game after game from the title on,
// through the menus and every popup, on the screen driver (fake clock, scripted host), drawing
// one frame in every 30 on the offscreen renderer so that pictures are uploaded and released as
// in a window. After 10, 30, 100, 200 and 300 games it prints the resident set, the texture
// cache (textures, decoded megabytes) and the pictures uploaded to the renderer; the goal is
// the resident set after 300 games within 10 % of the one after 10.
//
//   build/bench/bench_memory [--games N] [--policy right|wrong|random] [--mmap-threshold BYTES]
//
// --mmap-threshold fixes the C library's threshold above which an allocation gets pages of its
// own (returned to the system when freed); by default the threshold rises as large blocks are
// freed, and decoded pictures then land in the heap, which may not shrink.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "host/DesktopHost.h"
#include "launch/drivers/AutoPlayer.h"
#include "launch/drivers/ScreenDriver.h"
#include "scenes/CSceneIntro.h"

namespace {

constexpr int kDrawEvery = 30;
constexpr int kReportAt[] = {1, 10, 30, 100, 200, 300, 500, 1000};

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int games = 300;
    AutoPolicy policy = AutoPolicy::Random;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string a = argv[i];
        if (a == "--games") games = std::max(1, std::atoi(argv[++i]));
        if (a == "--policy" && !AutoPlayer::parsePolicy(argv[++i], policy)) return 2;
        if (a == "--mmap-threshold") mallopt(M_MMAP_THRESHOLD, std::atoi(argv[++i]));
    }
    eng::FileUtils::setAssetsRoot(TOVREL_SOURCE_DIR "/assets");
    auto driver = std::make_unique<ScreenDriver>();
    DesktopHost host{HostMode::Scripted};
    host.install();
    AutoPlayer player(policy, 1, AutoScope::WholeGame);
    driver->run(CSceneIntro::createScene());
    player.start();

    auto* renderer = static_cast<eng::SdlRenderer*>(driver->runner().renderer());
    eng::Director& director = eng::Director::instance();
    const long startKb = residentKb();
    long tenKb = 0;
    std::printf("%8s %12s %10s %10s %10s %10s\n", "games", "game hours", "RSS MB", "cached",
                "cache MB", "uploaded");
    size_t next = 0;
    for (long frame = 0; player.gamesStarted() <= games; ++frame) {
        if (frame % kDrawEvery == 0) {
            director.setRenderer(renderer);
            driver->step();
            director.setRenderer(nullptr);
        } else {
            driver->step();
        }
        if (next < std::size(kReportAt) && player.gamesStarted() == kReportAt[next] + 1) {
            const eng::TextureCache& cache = eng::TextureCache::instance();
            long kb = residentKb();
            if (kReportAt[next] == 10) tenKb = kb;
            std::printf("%8d %12.2f %10.1f %10zu %10.1f %10zu\n", kReportAt[next],
                        director.elapsed() / 3600.0, kb / 1024.0, cache.count(),
                        cache.decodedBytes() / 1048576.0, renderer->uploadedTextures());
            std::fflush(stdout);
            ++next;
        }
    }
    long endKb = residentKb();
    std::printf("resident at start %.1f MB, after 10 games %.1f MB, after %d games %.1f MB",
                startKb / 1024.0, tenKb / 1024.0, games, endKb / 1024.0);
    if (tenKb > 0) std::printf(" (%.2f of the tenth game's)", double(endKb) / double(tenKb));
    std::printf("\n");
    player.stop();
    driver.reset();
    host.uninstall();
    return 0;
}
