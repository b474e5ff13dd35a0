#include "engine/app/MainLoop.h"

#include <chrono>
#include <memory>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

namespace {

using Clock = std::chrono::steady_clock;

// Keeps frames one interval apart. A loop far behind (a stall, a hidden page) starts afresh
// instead of stepping a burst of frames to catch up.
class FramePacer {
public:
    explicit FramePacer(double interval)
        : m_step(
              std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval))),
          m_next(Clock::now()) {}

    Clock::time_point next() const { return m_next; }
    void stepped() {
        m_next += m_step;
        const auto now = Clock::now();
        if (now - m_next > m_step * 15) m_next = now;
    }
    // A display refreshing faster than the interval calls in early; a frame is skipped then.
    // The tolerance keeps a 60 Hz display from skipping every other frame on jitter.
    bool due() const { return Clock::now() + m_step / 4 >= m_next; }

private:
    Clock::duration m_step;
    Clock::time_point m_next;
};

#ifdef __EMSCRIPTEN__

struct BrowserLoop {
    std::function<bool()> frame;
    FramePacer pacer;
    int frames = 0;
    double lastFrameMs = 0;  // time spent in the last frame, for the page's benchmarks
};

BrowserLoop* g_loop = nullptr;

void browserFrame(void* arg) {
    auto* loop = static_cast<BrowserLoop*>(arg);
    if (!loop->pacer.due()) return;
    const double start = emscripten_get_now();
    const bool goOn = loop->frame();
    loop->lastFrameMs = emscripten_get_now() - start;
    if (!goOn) {
        emscripten_cancel_main_loop();
        return;
    }
    loop->pacer.stepped();
    if (++loop->frames == 1)
        EM_ASM({
            if (Module.onFirstFrame) Module.onFirstFrame();
        });
}

#endif

}  // namespace

void runMainLoop(std::function<bool()> frame, double interval) {
#ifdef __EMSCRIPTEN__
    // Owned by the browser's loop for the rest of the page's life.
    g_loop = new BrowserLoop{std::move(frame), FramePacer(interval)};
    emscripten_set_main_loop_arg(browserFrame, g_loop, 0, 1);
#else
    FramePacer pacer(interval);
    while (frame()) {
        pacer.stepped();
        if (pacer.next() > Clock::now()) std::this_thread::sleep_until(pacer.next());
    }
#endif
}

}  // namespace eng

#ifdef __EMSCRIPTEN__
// What the page's benchmarks read between frames.
extern "C" {
EMSCRIPTEN_KEEPALIVE int eng_loop_frames() {
    return eng::g_loop ? eng::g_loop->frames : 0;
}
EMSCRIPTEN_KEEPALIVE double eng_loop_last_frame_ms() {
    return eng::g_loop ? eng::g_loop->lastFrameMs : 0;
}
}
#endif
