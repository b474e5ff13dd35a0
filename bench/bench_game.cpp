// The game scene's own cost, stepped headless without drawing: one frame at the busiest moment
// of a quiz (100 contestants running to their sides during the countdown) and during each of the
// fifteen eliminations (goal: under 1 ms a frame on one core), and whole games played by the
// autoplayer (goal: at least 200 times faster than real time). The countdown frame is measured
// once more drawn in a window on the GL renderer, as the player sees it (run under xvfb-run);
// all CPU times are of the main thread.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "host/DesktopHost.h"
#include "launch/drivers/AutoPlayer.h"
#include "launch/drivers/GalleryGame.h"
#include "launch/drivers/ScreenDriver.h"
#include "play/CSceneGame.h"
#include "quiz/CGameInfo.h"
#include "quiz/QuizTimeline.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A headless stage with the scripted host, nothing drawn.
struct Stage {
    DesktopHost host{HostMode::Scripted};
    std::unique_ptr<ScreenDriver> driver;
    AutoPlayer player{AutoPolicy::Right};

    explicit Stage(int64_t epoch) {
        eng::FileUtils::setAssetsRoot(TOVREL_SOURCE_DIR "/assets");
        driver = std::make_unique<ScreenDriver>(epoch);
        host.install();
        eng::Director::instance().setRenderer(nullptr);
    }
    ~Stage() {
        player.stop();
        driver.reset();
        host.uninstall();
    }
    void open() {
        driver->run(AutoPlayer::openGame());
        player.start();
    }
    int quizState() const { return CGameInfo::GetInstance()->state; }
    bool over() const {
        auto* scene = dynamic_cast<CSceneGame*>(CZorvLayer::activeLayer());
        return scene && scene->state() == CSceneGame::STATE_RESULT_OPEN;
    }
    void stepUntilQuiz() {
        while (quizState() != CGameInfo::STATE_QUIZ && !over()) driver->step();
    }
};

// Contestants draw their delays 0.5 s into the quiz and run between 0.5 and 3.5 s. With a
// renderer every frame is also drawn (and shown, for a window).
void countdownFrames(benchmark::State& state, eng::Renderer* renderer) {
    Stage stage(1700000000);
    eng::Director::instance().setRenderer(renderer);
    stage.open();
    double inQuiz = 0;
    auto toRunStart = [&] {
        stage.stepUntilQuiz();
        for (inQuiz = 0; inQuiz < 0.5; inQuiz += kFrame) stage.driver->step();
    };
    toRunStart();  // for a window this also uploads every picture before the timing starts
    for (auto _ : state) {
        stage.driver->step();
        inQuiz += kFrame;
        if (inQuiz >= 3.5 || stage.quizState() != CGameInfo::STATE_QUIZ) {
            state.PauseTiming();
            stage.open();  // a fresh game: the first quiz has the full crowd
            toRunStart();
            state.ResumeTiming();
        }
    }
    eng::Director::instance().setRenderer(nullptr);
    state.SetItemsProcessed(state.iterations());
}

void BM_FrameCountdownRun(benchmark::State& state) {
    countdownFrames(state, nullptr);
    state.SetLabel("100 contestants choosing and running");
}
BENCHMARK(BM_FrameCountdownRun)->Unit(benchmark::kMicrosecond);

// The same frames drawn in a window, one window for the whole run; none without a display.
eng::SdlWindow* glWindow() {
    static std::unique_ptr<eng::SdlWindow> window;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (getenv("DISPLAY")) window = eng::SdlWindow::open("bench_game", {540, 960}, false);
    }
    return window.get();
}

void BM_FrameCountdownRun_GL(benchmark::State& state) {
    eng::SdlWindow* window = glWindow();
    if (!window) return state.SkipWithError("no display: run under xvfb-run");
    countdownFrames(state, window->renderer());
    state.SetLabel("100 contestants running, drawn on " + window->rendererName());
}
BENCHMARK(BM_FrameCountdownRun_GL)->Unit(benchmark::kMicrosecond);

// Every frame of one elimination over a full wrong side, from its start to its end.
void BM_FrameElimination(benchmark::State& state) {
    const int action = static_cast<int>(state.range(0));
    Stage stage(1700000000 + 1000 * action);
    const int frames = static_cast<int>(QuizTimeline::actionSeconds(action) / kFrame);
    int frame = frames;
    int victims = 0;
    for (auto _ : state) {
        if (frame == frames) {
            state.PauseTiming();
            victims = GalleryGame::reachElimination(*stage.driver, stage.player, action, 30);
            if (victims < 0) {
                state.SkipWithError("no game staged the action");
                break;
            }
            frame = 0;
            state.ResumeTiming();
        }
        stage.driver->step();
        ++frame;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["victims"] = victims;
}
// Finding a game that stages an action costs far more than the frames measured, so each action
// runs a fixed number of frames (four eliminations of the longest action).
BENCHMARK(BM_FrameElimination)
    ->DenseRange(0, QuizTimeline::kActions - 1)
    ->Iterations(4 * 210)
    ->Unit(benchmark::kMicrosecond);

// A whole game, opened and played to its result, per iteration; game_seconds_per_second is how
// much faster than real time it runs.
void BM_WholeGame(benchmark::State& state) {
    int64_t epoch = 1700000000;
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Stage stage(epoch++);
        const double start = eng::Director::instance().elapsed();
        state.ResumeTiming();
        stage.open();
        while (!stage.over()) stage.driver->step();
        state.PauseTiming();
        gameSeconds += eng::Director::instance().elapsed() - start;
        state.ResumeTiming();
    }
    state.counters["game_seconds_per_second"] =
        benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.SetLabel("always right, to the win");
}
BENCHMARK(BM_WholeGame)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
