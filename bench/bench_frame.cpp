// The busiest screen the game draws, frame by frame: a full-screen background, 100 animated
// 60 × 100 contestants wandering with move actions, a 512 × 512 picture turning at scale 2, six
// labels (one multi-line Korean text) and a few fading sprites, at 540 × 960.
//
// Measured: engine update alone; engine update + drawing on the offscreen software renderer;
// the same frame drawn by a bare SDL_Renderer loop with no engine (the floor); and both on the
// GL renderer in a window when a display exists (run under xvfb-run). CPU times are of the
// main thread. At the end the ratios engine / bare and the peak memory are printed.
//
// [SECTION] Shared frame content
// [SECTION] Engine scene
// [SECTION] Bare SDL loop
// [SECTION] Benchmarks
// [SECTION] Ratios and main
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/action/Act.h"
#include "engine/action/Animation.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace eng;

namespace {

// [SECTION] Shared frame content ----------------------------------------------------------------

constexpr int kWidth = 540, kHeight = 960;
constexpr int kWalkers = 100, kFaders = 4, kWaypoints = 3;
constexpr float kFrameDt = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 120;  // GL: shaders compiled and textures uploaded before timing
const char* kFont = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

Image gradient(int w, int h, uint8_t r, uint8_t g, uint8_t b, bool alphaEdge) {
    Image img;
    img.resize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.pixel(x, y);
            p[0] = static_cast<uint8_t>(r * (x + 1) / w);
            p[1] = static_cast<uint8_t>(g * (y + 1) / h);
            p[2] = b;
            bool inside = !alphaEdge || (x > w / 8 && x < w - w / 8);
            p[3] = inside ? 255 : 0;
        }
    return img;
}

struct Walker {
    std::array<Vec2, kWaypoints> points;
    std::array<float, kWaypoints> seconds;
};

struct Content {
    std::shared_ptr<Texture> background, sheet, big, fader;
    std::vector<Walker> walkers;
    std::vector<std::string> texts = {"보르밀 토브렐", "남은 사람 100", "정답 51", "오답 49", "5"};
    std::string longText =
        "다음 중 바다에 사는 동물은 무엇일까요?\n왼쪽은 고래, 오른쪽은 낙타입니다.";
};

Content& content() {
    static Content c = [] {
        Content c;
        c.background = Texture::create(gradient(kWidth, kHeight, 90, 140, 200, false));
        c.sheet = Texture::create(gradient(180, 100, 250, 200, 60, true));
        c.big = Texture::create(gradient(512, 512, 255, 255, 120, false));
        c.fader = Texture::create(gradient(120, 120, 255, 80, 80, false));
        uint32_t seed = 12345;
        auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) % 10000; };
        for (int i = 0; i < kWalkers; ++i) {
            Walker w;
            for (int k = 0; k < kWaypoints; ++k) {
                w.points[k] = {30 + next() % 480 * 1.0f, 60 + next() % 700 * 1.0f};
                w.seconds[k] = 0.8f + (next() % 100) / 50.0f;
            }
            c.walkers.push_back(w);
        }
        return c;
    }();
    return c;
}

long peakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// [SECTION] Engine scene ------------------------------------------------------------------------

struct EngineFrame {
    std::shared_ptr<Scene> scene;
    std::vector<std::shared_ptr<Label>> labels;
};

EngineFrame buildEngineScene() {
    Content& c = content();
    EngineFrame f;
    f.scene = Scene::create();
    auto bg = Sprite::create(c.background);
    bg->setPosition(270, 480);
    f.scene->addChild(bg);
    auto big = Sprite::create(c.big);
    big->setPosition(270, 480);
    big->setScale(2);
    big->runAction(Act::forever(Act::rotateBy(1.0f, 45)));
    f.scene->addChild(big);
    for (const Walker& w : c.walkers) {
        auto s = Sprite::create(c.sheet, {0, 0, 60, 100});
        s->setPosition(w.points[kWaypoints - 1]);
        s->setAnchorPoint({0.5f, 0});
        std::vector<TimedActionPtr> legs;
        for (int k = 0; k < kWaypoints; ++k) legs.push_back(Act::moveTo(w.seconds[k], w.points[k]));
        s->runAction(Act::forever(Act::sequence(legs)));
        auto anim = Animation::create(0.1f, 1);
        for (int i = 0; i < 3; ++i) anim->addFrame(c.sheet, {60.0f * i, 0, 60, 100});
        s->runAction(Act::forever(Act::animate(anim)));
        f.scene->addChild(s);
    }
    for (int i = 0; i < kFaders; ++i) {
        auto s = Sprite::create(c.fader);
        s->setPosition(90 + 120 * i, 880);
        s->runAction(Act::forever(Act::sequence({Act::fadeOut(0.5f), Act::fadeIn(0.5f)})));
        f.scene->addChild(s);
    }
    for (size_t i = 0; i < c.texts.size(); ++i) {
        auto l = Label::create(c.texts[i], kFont, 28);
        l->setPosition(100 + 80 * i, 40 + 30 * i);
        f.scene->addChild(l);
        f.labels.push_back(l);
    }
    auto q = Label::create(c.longText, kFont, 26, {480, 0}, TextHAlign::Center);
    q->setPosition(270, 780);
    f.scene->addChild(q);
    f.labels.push_back(q);
    return f;
}

// [SECTION] Bare SDL loop -----------------------------------------------------------------------

// The same frame with nothing but SDL calls and plain arrays: the floor for our engine.
class BareLoop {
public:
    explicit BareLoop(SDL_Renderer* r) : m_r(r) {
        Content& c = content();
        m_bg = upload(c.background->image());
        m_sheet = upload(c.sheet->image());
        m_big = upload(c.big->image());
        m_fader = upload(c.fader->image());
        EngineFrame f = buildEngineScene();  // only for its pre-rendered text pictures
        for (auto& l : f.labels) {
            m_text.push_back(upload(l->texture()->image()));
            m_textPos.push_back({l->position().x - l->contentSize().width / 2,
                                 l->position().y + l->contentSize().height / 2,
                                 l->contentSize().width, l->contentSize().height});
        }
        m_walkers.resize(kWalkers);
        for (int i = 0; i < kWalkers; ++i) m_walkers[i].at = c.walkers[i].points[kWaypoints - 1];
    }
    ~BareLoop() {
        for (SDL_Texture* t : {m_bg, m_sheet, m_big, m_fader}) SDL_DestroyTexture(t);
        for (SDL_Texture* t : m_text) SDL_DestroyTexture(t);
    }

    void frame(bool present) {
        m_time += kFrameDt;
        SDL_SetRenderDrawColor(m_r, 0, 0, 0, 255);
        SDL_RenderClear(m_r);
        SDL_FRect full{0, 0, float(kWidth), float(kHeight)};
        SDL_RenderCopyF(m_r, m_bg, nullptr, &full);
        SDL_FRect bigDst{270 - 512, 480 - 512, 1024, 1024};
        SDL_RenderCopyExF(m_r, m_big, nullptr, &bigDst, std::fmod(m_time * 45, 360.0f), nullptr,
                          SDL_FLIP_NONE);
        Content& c = content();
        int frameIndex = static_cast<int>(m_time / 0.1f) % 3;
        for (int i = 0; i < kWalkers; ++i) {
            Vec2 p = walk(i, c.walkers[i]);
            SDL_Rect src{60 * frameIndex, 0, 60, 100};
            SDL_FRect dst{p.x - 30, kHeight - p.y - 100, 60, 100};
            SDL_RenderCopyF(m_r, m_sheet, &src, &dst);
        }
        float phase = std::fmod(m_time, 1.0f);
        auto alpha = static_cast<uint8_t>(255 * (phase < 0.5f ? 1 - phase * 2 : phase * 2 - 1));
        SDL_SetTextureAlphaMod(m_fader, alpha);
        for (int i = 0; i < kFaders; ++i) {
            SDL_FRect dst{90.0f + 120 * i - 60, kHeight - 880.0f - 60, 120, 120};
            SDL_RenderCopyF(m_r, m_fader, nullptr, &dst);
        }
        for (size_t i = 0; i < m_text.size(); ++i) {
            SDL_FRect dst{m_textPos[i].x, kHeight - m_textPos[i].y, m_textPos[i].width,
                          m_textPos[i].height};
            SDL_RenderCopyF(m_r, m_text[i], nullptr, &dst);
        }
        if (present) SDL_RenderPresent(m_r);
    }

private:
    struct State {
        Vec2 at, from;
        int leg = 0;
        float t = 0;
    };
    Vec2 walk(int i, const Walker& w) {
        State& s = m_walkers[i];
        if (s.t == 0) s.from = s.at;
        s.t += kFrameDt;
        float d = w.seconds[s.leg];
        float k = std::min(1.0f, s.t / d);
        s.at = s.from + (w.points[s.leg] - s.from) * k;
        if (k >= 1) s.leg = (s.leg + 1) % kWaypoints, s.t = 0;
        return s.at;
    }
    SDL_Texture* upload(const Image& img) {
        SDL_Texture* t = SDL_CreateTexture(m_r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           img.width, img.height);
        SDL_UpdateTexture(t, nullptr, img.rgba.data(), img.width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        return t;
    }

    SDL_Renderer* m_r;
    SDL_Texture *m_bg, *m_sheet, *m_big, *m_fader;
    std::vector<SDL_Texture*> m_text;
    std::vector<Rect> m_textPos;
    std::vector<State> m_walkers;
    float m_time = 0;
};

// [SECTION] Benchmarks --------------------------------------------------------------------------

void reportMemory(benchmark::State& state) {
    state.counters["peak_rss_MB"] = static_cast<double>(peakRssKb()) / 1024.0;
}

void BM_EngineUpdateOnly(benchmark::State& state) {
    HeadlessRunner run;
    Director& d = Director::instance();
    d.setRenderer(nullptr);
    EngineFrame f = buildEngineScene();
    d.runWithScene(f.scene);
    d.stepFrame(kFrameDt);
    for (auto _ : state) d.stepFrame(kFrameDt);
    reportMemory(state);
}

void BM_EngineUpdateAndWalk(benchmark::State& state) {
    HeadlessRunner run;
    NullRenderer null({kWidth, kHeight});
    Director& d = Director::instance();
    d.setRenderer(&null);
    EngineFrame f = buildEngineScene();
    d.runWithScene(f.scene);
    d.stepFrame(kFrameDt);
    for (auto _ : state) d.stepFrame(kFrameDt);
    state.counters["draws_per_frame"] =
        double(null.textureDraws()) / double(state.iterations() + 1);
    d.setRenderer(nullptr);
}

void BM_EngineFrame_Software(benchmark::State& state) {
    HeadlessRunner run(kWidth, kHeight);
    EngineFrame f = buildEngineScene();
    Director::instance().runWithScene(f.scene);
    run.step(1);
    for (auto _ : state) run.step(1);
    reportMemory(state);
}

void BM_BareLoop_Software(benchmark::State& state) {
    auto offscreen = SdlRenderer::createOffscreen(kWidth, kHeight);
    BareLoop bare(offscreen->sdl());
    bare.frame(false);
    for (auto _ : state) bare.frame(false);
    reportMemory(state);
}

// One window for the GL runs, made on first use; null without a display.
struct GlWindow {
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    std::string name;
};

GlWindow* glWindow() {
    static GlWindow w;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (!getenv("DISPLAY") || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
        w.window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_SHOWN);
        if (w.window) w.renderer = SdlRenderer::createForWindow(w.window, false);
        if (w.renderer) w.name = w.renderer->name();
    }
    return w.renderer ? &w : nullptr;
}

void BM_EngineFrame_GL(benchmark::State& state) {
    GlWindow* w = glWindow();
    if (!w) return state.SkipWithError("no display: run under xvfb-run");
    state.SetLabel(w->name);
    Director& d = Director::instance();
    d.reset();
    d.setRenderer(w->renderer.get());
    EngineFrame f = buildEngineScene();
    d.runWithScene(f.scene);
    for (int i = 0; i < kWarmUpFrames; ++i) d.stepFrame(kFrameDt);
    for (auto _ : state) d.stepFrame(kFrameDt);
    d.reset();
    d.setRenderer(nullptr);
    reportMemory(state);
}

void BM_BareLoop_GL(benchmark::State& state) {
    GlWindow* w = glWindow();
    if (!w) return state.SkipWithError("no display: run under xvfb-run");
    state.SetLabel(w->name);
    BareLoop bare(w->renderer->sdl());
    for (int i = 0; i < kWarmUpFrames; ++i) bare.frame(true);
    for (auto _ : state) bare.frame(true);
    reportMemory(state);
}

BENCHMARK(BM_EngineUpdateOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineUpdateAndWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineFrame_Software)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLoop_Software)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLoop_GL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineFrame_GL)->Unit(benchmark::kMillisecond);

// [SECTION] Ratios and main ---------------------------------------------------------------------

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // One figure per benchmark: the median when repetitions were asked for, else the run.
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const std::string& name = r.run_name.function_name;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                cpu[name] = r.GetAdjustedCPUTime();
                medians.insert(name);
            } else if (r.run_type == Run::RT_Iteration && r.iterations > 0 &&
                       !medians.count(name)) {
                cpu[name] = r.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatio(const char* what, const std::string& ours, const std::string& floor) {
        if (!cpu.count(ours) || !cpu.count(floor)) return;
        std::printf("%-32s %.3f (%.3f ms / %.3f ms CPU per frame)\n", what, cpu[ours] / cpu[floor],
                    cpu[ours], cpu[floor]);
    }
    std::map<std::string, double> cpu;
    std::set<std::string> medians;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printRatio("engine / bare, software:", "BM_EngineFrame_Software",
                        "BM_BareLoop_Software");
    reporter.printRatio("engine / bare, GL (main thread):", "BM_EngineFrame_GL", "BM_BareLoop_GL");
    std::printf("peak memory of the process: %.1f MB\n", peakRssKb() / 1024.0);
    benchmark::Shutdown();
    return 0;
}
