// Each real screen at its busiest, against the floor of its own SDL calls. A screen is brought
// to its busy moment by the player's input on the screen driver (fake clock, scripted host), then
// drawn for a number of frames in a window, on the GL renderer and on SDL's software renderer.
// Every SDL render call the engine makes in those frames is recorded once (the link wraps the
// SDL calls the render back end uses), and a bare loop replays the recording on the same window
// with the same textures: that is what the frames cost SDL and the driver alone. One interleaved
// run, repetition by repetition, prints main-thread CPU per frame of ours and of the replay and
// their ratio per screen and renderer, with the medians at the end.
//
// The plain replay is recorded with the render back end's cuts switched off (no culling, turned
// copies kept as copies, every frame drawn even when it repeats the last), so the figures also
// show what the cuts save below that floor. Replays are timed per frame stepped.
//
// Run under a display: xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_screens
//   --reps N      repetitions (default 5)
//   --frames N    frames per screen and repetition at most (default 480)
//   --only NAME   screens whose name contains NAME
//   --software-only / --gl-only
//   --one-sheet   also replays each recording with its two most copied textures folded into
//                 one, and prints texture runs per frame (does one crowd sheet pay?)
//
// [SECTION] Recorder of SDL calls
// [SECTION] Bare replay
// [SECTION] Screens at their busy moments
// [SECTION] Measuring
// [SECTION] Main
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "host/DesktopHost.h"
#include "launch/drivers/AutoPlayer.h"
#include "launch/drivers/GalleryGame.h"
#include "launch/drivers/GalleryMenus.h"
#include "launch/drivers/GalleryResults.h"
#include "launch/drivers/GallerySkin.h"
#include "launch/drivers/ScreenDriver.h"
#include "quiz/CGameInfo.h"
#include "quiz/QuizTimeline.h"
#include "scenes/CSceneSkin.h"

// [SECTION] Recorder of SDL calls -----------------------------------------------------------------
//
// The linker sends the engine's calls to these wrappers (see CMakeLists.txt); each one forwards
// to SDL and, while a recording is on, appends the call. Textures are not destroyed while a
// recording may still name them.

namespace {

enum class Op : uint8_t {
    Clear,
    Blend,
    Fill,
    DrawColor,
    Clip,
    NoClip,
    ColorMod,
    AlphaMod,
    Copy,
    CopyEx,
    Geometry,
    Present
};

struct Call {
    Op op;
    SDL_Texture* texture = nullptr;
    SDL_Rect src{};
    SDL_FRect dst{};
    SDL_Rect clip{};
    uint8_t rgba[4] = {0, 0, 0, 0};
    double angle = 0;
    int flip = 0;
    size_t first = 0, vertices = 0, indexFirst = 0, indices = 0;  // geometry in the side tables
};

struct Recording {
    std::vector<Call> calls;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int frames = 0;   // frames drawn (presented)
    int stepped = 0;  // frames stepped; a frame that repeats the last one is not drawn
};

Recording* g_recording = nullptr;
bool g_keepTextures = false;
std::vector<SDL_Texture*> g_keptTextures;
long g_callCount = 0;  // every wrapped draw call, recorded or not
long g_uploads = 0;    // pictures uploaded (new textures and labels)

void record(const Call& c) {
    ++g_callCount;
    if (!g_recording) return;
    g_recording->calls.push_back(c);
    if (c.op == Op::Present) ++g_recording->frames;
}

}  // namespace

extern "C" {
int __real_SDL_RenderClear(SDL_Renderer*);
int __real_SDL_SetTextureBlendMode(SDL_Texture*, SDL_BlendMode);
int __real_SDL_RenderFillRect(SDL_Renderer*, const SDL_Rect*);
int __real_SDL_SetRenderDrawColor(SDL_Renderer*, Uint8, Uint8, Uint8, Uint8);
int __real_SDL_RenderSetClipRect(SDL_Renderer*, const SDL_Rect*);
int __real_SDL_SetTextureColorMod(SDL_Texture*, Uint8, Uint8, Uint8);
int __real_SDL_SetTextureAlphaMod(SDL_Texture*, Uint8);
int __real_SDL_RenderCopyF(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*);
int __real_SDL_RenderCopyExF(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double,
                             const SDL_FPoint*, SDL_RendererFlip);
int __real_SDL_RenderGeometry(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
void __real_SDL_RenderPresent(SDL_Renderer*);
void __real_SDL_DestroyTexture(SDL_Texture*);
int __real_SDL_UpdateTexture(SDL_Texture*, const SDL_Rect*, const void*, int);

int __wrap_SDL_RenderClear(SDL_Renderer* r) {
    record({Op::Clear});
    return __real_SDL_RenderClear(r);
}
int __wrap_SDL_SetTextureBlendMode(SDL_Texture* t, SDL_BlendMode mode) {
    Call c{Op::Blend, t};
    c.flip = mode;
    record(c);
    return __real_SDL_SetTextureBlendMode(t, mode);
}
int __wrap_SDL_RenderFillRect(SDL_Renderer* r, const SDL_Rect* rect) {
    Call c{Op::Fill};
    if (rect) c.clip = *rect;
    c.flip = rect ? 1 : 0;
    record(c);
    return __real_SDL_RenderFillRect(r, rect);
}
int __wrap_SDL_SetRenderDrawColor(SDL_Renderer* r, Uint8 cr, Uint8 cg, Uint8 cb, Uint8 ca) {
    Call c{Op::DrawColor};
    c.rgba[0] = cr, c.rgba[1] = cg, c.rgba[2] = cb, c.rgba[3] = ca;
    record(c);
    return __real_SDL_SetRenderDrawColor(r, cr, cg, cb, ca);
}
int __wrap_SDL_RenderSetClipRect(SDL_Renderer* r, const SDL_Rect* rect) {
    Call c{rect ? Op::Clip : Op::NoClip};
    if (rect) c.clip = *rect;
    record(c);
    return __real_SDL_RenderSetClipRect(r, rect);
}
int __wrap_SDL_SetTextureColorMod(SDL_Texture* t, Uint8 cr, Uint8 cg, Uint8 cb) {
    Call c{Op::ColorMod, t};
    c.rgba[0] = cr, c.rgba[1] = cg, c.rgba[2] = cb;
    record(c);
    return __real_SDL_SetTextureColorMod(t, cr, cg, cb);
}
int __wrap_SDL_SetTextureAlphaMod(SDL_Texture* t, Uint8 a) {
    Call c{Op::AlphaMod, t};
    c.rgba[3] = a;
    record(c);
    return __real_SDL_SetTextureAlphaMod(t, a);
}
int __wrap_SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src,
                           const SDL_FRect* dst) {
    Call c{Op::Copy, t};
    if (src) c.src = *src;
    if (dst) c.dst = *dst;
    record(c);
    return __real_SDL_RenderCopyF(r, t, src, dst);
}
int __wrap_SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src,
                             const SDL_FRect* dst, double angle, const SDL_FPoint* centre,
                             SDL_RendererFlip flip) {
    Call c{Op::CopyEx, t};
    if (src) c.src = *src;
    if (dst) c.dst = *dst;
    c.angle = angle;
    c.flip = flip;
    record(c);
    return __real_SDL_RenderCopyExF(r, t, src, dst, angle, centre, flip);
}
int __wrap_SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* v, int nv,
                              const int* idx, int ni) {
    ++g_callCount;
    if (g_recording) {
        Call c{Op::Geometry, t};
        c.first = g_recording->vertices.size();
        c.vertices = static_cast<size_t>(nv);
        c.indexFirst = g_recording->indices.size();
        c.indices = idx ? static_cast<size_t>(ni) : 0;
        g_recording->vertices.insert(g_recording->vertices.end(), v, v + nv);
        if (idx) g_recording->indices.insert(g_recording->indices.end(), idx, idx + ni);
        g_recording->calls.push_back(c);
    }
    return __real_SDL_RenderGeometry(r, t, v, nv, idx, ni);
}
void __wrap_SDL_RenderPresent(SDL_Renderer* r) {
    record({Op::Present});
    __real_SDL_RenderPresent(r);
}
int __wrap_SDL_UpdateTexture(SDL_Texture* t, const SDL_Rect* rect, const void* pixels, int pitch) {
    ++g_uploads;
    return __real_SDL_UpdateTexture(t, rect, pixels, pitch);
}
void __wrap_SDL_DestroyTexture(SDL_Texture* t) {
    if (g_keepTextures) {
        g_keptTextures.push_back(t);
        return;
    }
    __real_SDL_DestroyTexture(t);
}
}

namespace {

// [SECTION] Bare replay ---------------------------------------------------------------------------

// What a hand-written SDL loop drawing these frames would do: the calls, nothing else.
void replay(SDL_Renderer* r, const Recording& rec) {
    for (const Call& c : rec.calls) {
        switch (c.op) {
            case Op::Clear:
                __real_SDL_RenderClear(r);
                break;
            case Op::Blend:
                __real_SDL_SetTextureBlendMode(c.texture, static_cast<SDL_BlendMode>(c.flip));
                break;
            case Op::Fill:
                __real_SDL_RenderFillRect(r, c.flip ? &c.clip : nullptr);
                break;
            case Op::DrawColor:
                __real_SDL_SetRenderDrawColor(r, c.rgba[0], c.rgba[1], c.rgba[2], c.rgba[3]);
                break;
            case Op::Clip:
                __real_SDL_RenderSetClipRect(r, &c.clip);
                break;
            case Op::NoClip:
                __real_SDL_RenderSetClipRect(r, nullptr);
                break;
            case Op::ColorMod:
                __real_SDL_SetTextureColorMod(c.texture, c.rgba[0], c.rgba[1], c.rgba[2]);
                break;
            case Op::AlphaMod:
                __real_SDL_SetTextureAlphaMod(c.texture, c.rgba[3]);
                break;
            case Op::Copy:
                __real_SDL_RenderCopyF(r, c.texture, &c.src, &c.dst);
                break;
            case Op::CopyEx:
                __real_SDL_RenderCopyExF(r, c.texture, &c.src, &c.dst, c.angle, nullptr,
                                         static_cast<SDL_RendererFlip>(c.flip));
                break;
            case Op::Geometry:
                __real_SDL_RenderGeometry(r, c.texture, rec.vertices.data() + c.first,
                                          static_cast<int>(c.vertices),
                                          c.indices ? rec.indices.data() + c.indexFirst : nullptr,
                                          static_cast<int>(c.indices));
                break;
            case Op::Present:
                __real_SDL_RenderPresent(r);
                break;
        }
    }
}

// [SECTION] Screens at their busy moments ---------------------------------------------------------

constexpr double kFrame = 1.0 / 60.0;

// A screen: how the player brings a fresh game to its busy moment, how many frames that moment
// lasts, and the player's input during it (frame number given).
struct Screen {
    std::string name;
    std::function<void(ScreenDriver&, AutoPlayer&)> reach;
    int frames;
    std::function<void(ScreenDriver&, int)> input;
};

int quizState() {
    return CGameInfo::GetInstance()->state;
}

void stepUntilQuiz(ScreenDriver& d) {
    for (int i = 0; i < 60 * 30 && quizState() != CGameInfo::STATE_QUIZ; ++i) d.step();
}

// The strip's next arrow, tapped every 0.3 s: a new card slides in all the time.
void tapNextArrow(ScreenDriver& d, int frame) {
    if (frame % 18 == 0) d.tap(460, 262);
}

// A finger dragging the book's list up and down, 0.5 s each way.
void dragBook(ScreenDriver& d, int frame) {
    constexpr int kStroke = 30;
    int phase = frame % (2 * kStroke);
    bool up = phase < kStroke;
    int k = phase % kStroke;
    float y = up ? 200.0f + 15.0f * k : 650.0f - 15.0f * k;
    if (k == 0) d.touchDown(270, y, 3);
    d.touchMove(270, y, 3);
    if (k == kStroke - 1) d.touchUp(270, y, 3);
}

Screen elimination(const std::string& name, int action) {
    int frames = static_cast<int>(QuizTimeline::actionSeconds(action) / kFrame);
    return {name,
            [action](ScreenDriver& d, AutoPlayer& p) {
                GalleryGame::reachElimination(d, p, action, 30);
            },
            frames, nullptr};
}

std::vector<Screen> screens() {
    return {
        {"countdown, 100 contestants",
         [](ScreenDriver& d, AutoPlayer& p) {
             d.run(AutoPlayer::openGame());
             p.start();
             stepUntilQuiz(d);
             d.stepSeconds(0.5);  // the crowd starts choosing
         },
         180, nullptr},
        elimination("elimination (fire)", 12),
        elimination("elimination (press)", 13),
        {"main menu with its crowd",
         [](ScreenDriver& d, AutoPlayer&) { GalleryMenus::mainMenu(d); }, 480, nullptr},
        {"character selection, strip moving",
         [](ScreenDriver& d, AutoPlayer&) { GallerySkin::owned(d); }, 480, tapNextArrow},
        {"book, scrolled", [](ScreenDriver& d, AutoPlayer&) { GallerySkin::bookScrolled(d); }, 480,
         dragBook},
        {"win result", [](ScreenDriver& d, AutoPlayer&) { GalleryResults::winAfterOpening(d); },
         480, nullptr},
        {"fail result",
         [](ScreenDriver& d, AutoPlayer&) { GalleryResults::failWithRevivalOffer(d); }, 480,
         nullptr},
    };
}

// [SECTION] Measuring -----------------------------------------------------------------------------

double threadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

struct Target {
    std::string name;
    std::unique_ptr<eng::SdlWindow> window;
    eng::SdlRenderer* renderer() const {
        return static_cast<eng::SdlRenderer*>(window->renderer());
    }
};

// One staged screen: a fresh driver and host, the moment reached without drawing, then the
// window's renderer in place and two frames drawn (pictures uploaded) before anything counts.
class Staged {
public:
    Staged(const Screen& screen, Target& target) {
        m_driver = std::make_unique<ScreenDriver>();
        m_host.install();
        ScreenDriver::setHostScripter(
            [this](const std::string& answers) { return m_host.scriptFromText(answers); });
        screen.reach(*m_driver, m_player);
        eng::Director::instance().setRenderer(target.renderer());
        m_driver->step(2);
    }
    ~Staged() {
        eng::Director::instance().setRenderer(nullptr);
        m_player.stop();
        ScreenDriver::setHostScripter(nullptr);
        m_driver.reset();
        m_host.uninstall();
    }
    // Steps `frames` frames with the screen's input; main-thread CPU seconds per frame.
    double run(const Screen& screen, int frames) {
        double start = threadSeconds();
        for (int i = 0; i < frames; ++i) {
            if (screen.input) screen.input(*m_driver, i);
            m_driver->step();
        }
        return (threadSeconds() - start) / frames;
    }

private:
    DesktopHost m_host{HostMode::Scripted};
    std::unique_ptr<ScreenDriver> m_driver;
    AutoPlayer m_player{AutoPolicy::Right};
};

struct Row {
    std::vector<double> ours, replayed, plain, oneSheet;
    long oursCalls = 0, recordedCalls = 0;
    long uploads = 0;  // pictures uploaded during the measured frames
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The calls of `frames` frames of the screen, with the back end's cuts on or off.
Recording recordFrames(const Screen& screen, Target& target, int frames, bool cuts) {
    eng::SdlRenderer::Cuts saved = target.renderer()->cuts();
    if (!cuts) target.renderer()->setCuts(eng::SdlRenderer::Cuts::none());
    target.renderer()->setSkipRepeatedFrames(cuts);
    Recording rec;
    Staged staged(screen, target);
    g_recording = &rec;
    staged.run(screen, frames);
    g_recording = nullptr;
    rec.stepped = frames;
    target.renderer()->setCuts(saved);
    target.renderer()->setSkipRepeatedFrames(true);
    return rec;
}

// Runs of consecutive copies from one texture, per frame drawn.
double textureRuns(const Recording& rec) {
    long runs = 0;
    SDL_Texture* last = nullptr;
    for (const Call& c : rec.calls) {
        if (c.op == Op::Present) last = nullptr;
        if (c.op != Op::Copy && c.op != Op::CopyEx) continue;
        if (c.texture != last) ++runs;
        last = c.texture;
    }
    return double(runs) / std::max(1, rec.frames);
}

// The recording with the two textures copied most often folded into one: what drawing the same
// pictures from a single sheet would cost (the pixels are the first sheet's, the work the same).
Recording foldedIntoOneSheet(const Recording& rec) {
    std::map<SDL_Texture*, long> copies;
    for (const Call& c : rec.calls)
        if (c.op == Op::Copy || c.op == Op::CopyEx) ++copies[c.texture];
    std::vector<std::pair<long, SDL_Texture*>> byCount;
    for (auto& [t, n] : copies) byCount.push_back({n, t});
    std::sort(byCount.rbegin(), byCount.rend());
    Recording folded = rec;
    if (byCount.size() < 2) return folded;
    SDL_Texture* keep = byCount[0].second;
    SDL_Texture* fold = byCount[1].second;
    for (Call& c : folded.calls)
        if (c.texture == fold) c.texture = keep;
    return folded;
}

double replaySeconds(Target& target, const Recording& rec) {
    double start = threadSeconds();
    replay(target.renderer()->sdl(), rec);
    return (threadSeconds() - start) / std::max(1, rec.stepped);
}

// [SECTION] Main ----------------------------------------------------------------------------------

struct Options {
    int reps = 5;
    int frames = 480;
    std::string only;
    bool gl = true, software = true;
    bool oneSheet = false;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (a == "--reps") o.reps = std::max(1, std::atoi(next().c_str()));
        if (a == "--frames") o.frames = std::max(10, std::atoi(next().c_str()));
        if (a == "--only") o.only = next();
        if (a == "--software-only") o.gl = false;
        if (a == "--gl-only") o.software = false;
        if (a == "--one-sheet") o.oneSheet = true;
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    Options o = parse(argc, argv);
    if (!getenv("DISPLAY")) {
        std::fprintf(stderr, "bench_screens: no display; run under xvfb-run\n");
        return 1;
    }
    eng::FileUtils::setAssetsRoot(TOVREL_SOURCE_DIR "/assets");
    std::vector<Target> targets;
    if (o.gl)
        targets.push_back({"GL", eng::SdlWindow::open("bench_screens GL", {540, 960}, false)});
    if (o.software)
        targets.push_back({"software", eng::SdlWindow::open("bench_screens sw", {540, 960}, true)});
    for (auto& t : targets) {
        if (!t.window) return 1;
        t.name += " (" + t.window->rendererName() + ")";
    }
    std::vector<Screen> all;
    for (auto& s : screens())
        if (o.only.empty() || s.name.find(o.only) != std::string::npos) all.push_back(s);

    // The recordings first: the frames are the same in every repetition (fake clock, fixed
    // epoch, the same input), so one recording per screen serves them all.
    g_keepTextures = true;
    std::map<std::string, Recording> withCuts, plain, folded;
    std::map<std::string, Row> rows;
    for (auto& s : all) {
        s.frames = std::min(s.frames, o.frames);
        for (auto& t : targets) {
            std::string key = s.name + "|" + t.name;
            withCuts[key] = recordFrames(s, t, s.frames, true);
            plain[key] = recordFrames(s, t, s.frames, false);
            if (o.oneSheet) folded[key] = foldedIntoOneSheet(withCuts[key]);
        }
    }
    for (int rep = 0; rep < o.reps; ++rep) {
        for (auto& s : all) {
            for (auto& t : targets) {
                std::string key = s.name + "|" + t.name;
                Row& row = rows[key];
                {
                    Staged staged(s, t);
                    long before = g_callCount, uploadsBefore = g_uploads;
                    row.ours.push_back(staged.run(s, s.frames));
                    row.oursCalls = g_callCount - before;
                    row.uploads = g_uploads - uploadsBefore;
                }
                row.replayed.push_back(replaySeconds(t, withCuts[key]));
                row.plain.push_back(replaySeconds(t, plain[key]));
                if (o.oneSheet) row.oneSheet.push_back(replaySeconds(t, folded[key]));
                row.recordedCalls = static_cast<long>(withCuts[key].calls.size());
                std::printf("rep %d  %-36s %-22s ours %8.3f ms  replay %8.3f ms  %.3f\n", rep,
                            s.name.c_str(), t.name.c_str(), row.ours.back() * 1e3,
                            row.replayed.back() * 1e3, row.ours.back() / row.replayed.back());
                std::fflush(stdout);
            }
        }
    }

    std::printf("\nMedians of %d repetitions, main-thread CPU per frame\n", o.reps);
    std::printf("%-36s %-22s %9s %9s %9s %8s %10s %8s %11s %8s\n", "screen", "renderer", "ours ms",
                "replay", "plain", "ours/rp", "ours/plain", "rp/plain", "calls/frame", "uploads");
    for (auto& s : all) {
        for (auto& t : targets) {
            std::string key = s.name + "|" + t.name;
            Row& row = rows[key];
            double ours = median(row.ours), rp = median(row.replayed), pl = median(row.plain);
            const Recording& cut = withCuts[key];
            const Recording& full = plain[key];
            std::printf(
                "%-36s %-22s %9.3f %9.3f %9.3f %8.3f %10.3f %8.3f %5zu/%-5zu %8ld%s\n",
                s.name.c_str(), t.name.c_str(), ours * 1e3, rp * 1e3, pl * 1e3, ours / rp,
                ours / pl, rp / pl, cut.calls.size() / std::max(1, cut.frames),
                full.calls.size() / std::max(1, full.frames), row.uploads,
                row.oursCalls != row.recordedCalls ? "  (calls differ from recording)" : "");
        }
    }
    if (o.oneSheet) {
        std::printf("\nOne crowd sheet: the two most copied textures folded into one\n");
        std::printf("%-36s %-22s %12s %12s %10s\n", "screen", "renderer", "runs/frame",
                    "folded runs", "one/two");
        for (auto& s : all) {
            for (auto& t : targets) {
                std::string key = s.name + "|" + t.name;
                Row& row = rows[key];
                std::printf("%-36s %-22s %12.1f %12.1f %10.3f\n", s.name.c_str(), t.name.c_str(),
                            textureRuns(withCuts[key]), textureRuns(folded[key]),
                            median(row.oneSheet) / median(row.replayed));
            }
        }
    }
    g_keepTextures = false;
    return 0;
}
