#include "engine/app/DesktopMain.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/DesktopOptions.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/MainLoop.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/backend/sdl/SdlAudioBackend.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Program.h"
#include "engine/core/View.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {

const char* name() {
    return Program::current().name.c_str();
}

int framesFor(double seconds) {
    return static_cast<int>(std::lround(seconds / Director::instance().frameInterval()));
}

bool writeShot(const std::string& path) {
    Director& d = Director::instance();
    bool ok = false;
    if (d.runningScene()) {
        ok = d.saveFrame(path);
    } else if (d.renderer()) {  // the app ended: the last frame drawn is what there is
        Image frame;
        ok = d.renderer()->readPixels(frame) && ImageDecoder::writePng(path, frame);
    }
    if (ok) {
        std::printf("%s: screenshot written to %s\n", name(), path.c_str());
    } else {
        std::fprintf(stderr, "%s: could not write the screenshot %s\n", name(), path.c_str());
    }
    return ok;
}

void applyDirectories(const DesktopOptions& o) {
    if (!o.assetsDir.empty()) FileUtils::setAssetsRoot(o.assetsDir);
    if (!o.dataDir.empty()) FileUtils::setWritableDir(o.dataDir);
}

void openSound() {
    auto device = SdlAudioBackend::openDevice();
    if (!device) std::fprintf(stderr, "%s: no sound device; playing without sound\n", name());
    AudioPlayer::instance().setBackend(std::move(device));
}

bool launch(Application& app) {
    if (app.applicationDidFinishLaunching()) return true;
    std::fprintf(stderr, "%s: the app did not launch\n", name());
    return false;
}

int runHeadless(const DesktopOptions& o, Application& app) {
    const Size size = Program::current().designSize;
    HeadlessRunner run(static_cast<int>(size.width), static_cast<int>(size.height),
                       o.clockEpoch ? *o.clockEpoch : -1);
    if (!run.ok()) {
        std::fprintf(stderr, "%s: the offscreen renderer could not be created\n", name());
        return 1;
    }
    if (!launch(app)) return 1;
    Director& d = Director::instance();
    int frames = framesFor(o.seconds > 0 ? o.seconds : DesktopOptions::kDefaultHeadlessSeconds);
    for (int i = 0; i < frames && !d.hasEnded(); ++i) d.stepFrame(d.frameInterval());
    bool shotOk = o.screenshot.empty() || writeShot(o.screenshot);
    d.end();
    d.stepFrame(0);
    return shotOk ? 0 : 1;
}

// What a window run needs from frame to frame. It lives on the heap: in a browser the loop
// outlives the stack of the function that started it.
struct WindowRun {
    Application* app;
    std::unique_ptr<SdlWindow> window;
    int limit;  // frames to draw, -1: until the app ends or the window closes
    int frame = 0;

    bool step() {
        Director& d = Director::instance();
        if (d.hasEnded() || frame == limit) return false;
        SdlWindow::Notes notes = window->poll();
        if (notes.toBackground) app->applicationDidEnterBackground();
        if (notes.toForeground) app->applicationWillEnterForeground();
        if (notes.quit) return false;
        if (View* v = d.view()) v->setFrameSize(window->pixelSize());
        bool animating = d.isAnimating();
        d.stepFrame(d.frameInterval());
        if (animating) ++frame;
        return true;
    }
};

int runWindow(const DesktopOptions& o, Application& app) {
    Director& d = Director::instance();
    d.reset();
    if (o.clockEpoch) Clock::useFakeClock(*o.clockEpoch);
    auto window =
        SdlWindow::open(Program::current().windowTitle(), d.designSize(), o.softwareRenderer);
    if (!window) return 1;
    d.setRenderer(window->renderer());
    if (!launch(app)) return 1;

    auto run = std::make_shared<WindowRun>(
        WindowRun{&app, std::move(window), o.seconds > 0 ? framesFor(o.seconds) : -1});
    runMainLoop([run] { return run->step(); }, d.frameInterval());
    bool shotOk = o.screenshot.empty() || writeShot(o.screenshot);
    d.end();
    d.stepFrame(0);
    d.setRenderer(nullptr);
    return shotOk ? 0 : 1;
}

}  // namespace

int runDesktopMain(int argc, char** argv, std::function<std::unique_ptr<Application>()> makeApp,
                   const std::vector<ExtraOption>& extra) {
    std::vector<std::string> args(argv + 1, argv + argc);
    DesktopOptions options;
    std::string error;
    if (!DesktopOptions::parse(args, options, error, extra)) {
        std::fprintf(stderr, "%s: %s\n%s", name(), error.c_str(),
                     DesktopOptions::usage(extra).c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(DesktopOptions::usage(extra).c_str(), stdout);
        return 0;
    }
    applyDirectories(options);
    // A window run plays sound when a device opens; a headless run stays silent.
    if (!options.headless) openSound();
    std::unique_ptr<Application> app = makeApp ? makeApp() : nullptr;
    if (!app) return 1;
    app->initContextAttributes();
    int code = options.headless ? runHeadless(options, *app) : runWindow(options, *app);
    app.reset();  // the app's destructor may still use the audio player
    AudioPlayer::instance().setBackend(nullptr);  // closes the device
    return code;
}

}  // namespace eng
