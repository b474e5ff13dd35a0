// The director runs the scenes frame by frame on the main thread: it drains the main-thread
// queue, runs its own timed calls, switches scenes, advances actions and node timers by the
// frame step, delivers input and draws through the current renderer. It owns no window; back ends
// and the desktop runner drive it, and tests step it with a fixed step and a fake clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {

class Node;
class Scene;
class View;
class Renderer;
class EventDispatcher;

class Director {
public:
    static Director& instance();

    // --- Scenes -----------------------------------------------------------------------------
    void runWithScene(std::shared_ptr<Scene> scene);  // the first scene, no transition
    void replaceScene(std::shared_ptr<Scene> scene);  // takes effect at the next frame
    // Fades the running scene out to black and the new one in over `seconds` in total. While the
    // fade runs, runningScene() is the transition scene and input is not delivered.
    void replaceSceneWithFade(std::shared_ptr<Scene> scene, float seconds);
    Scene* runningScene() const;  // null before the first scene

    // --- Frame loop -------------------------------------------------------------------------
    void pause();  // node actions and timers stop (the frame is still drawn; see schedule)
    void resume();
    bool isPaused() const { return m_paused; }
    void stopAnimation();  // no more frames are stepped or drawn until startAnimation
    void startAnimation();
    bool isAnimating() const { return m_animating; }
    void end();  // quit: the runner leaves its loop and the scenes are released
    bool hasEnded() const { return m_ended; }

    double frameInterval() const { return m_frameInterval; }
    void setFrameInterval(double seconds);

    // Thread-safe: fn runs on the main thread at the start of the next frame, in call order.
    void runOnMainThread(std::function<void()> fn);

    // Main thread: fn runs once, `delay` seconds of stepped frames from now (0: the next
    // frame). These are the program's own timed calls (a host's answers), not the scene's: like
    // the queue they run while the director is paused, but no frame steps while animation is
    // stopped. Calls that fall due in the same frame run in order of due time, then of
    // scheduling. `owner` is only a key for unschedule and
    // hasScheduled. A reset drops every scheduled call, so nothing survives into a new launch.
    void schedule(std::function<void()> fn, double delay, const void* owner);
    void unschedule(const void* owner);  // also those already due in the running frame
    bool hasScheduled(const void* owner) const;

    // One frame of dt seconds: queue, scheduled calls, scene switch, update (unless paused),
    // draw (if a renderer is set). With the fake clock, the clock advances by dt. Does nothing
    // while not animating.
    void stepFrame(double dt);
    void stepFrames(int count);  // count frames of frameInterval() each
    // Time in seconds the director has stepped (sum of dt of animated frames); for tests.
    double elapsed() const { return m_elapsed; }

    // --- View and rendering -----------------------------------------------------------------
    View* view() const { return m_view.get(); }
    void setView(std::shared_ptr<View> view);
    Size designSize() const;   // the view's, else the program's
    Size visibleSize() const;  // the whole design area (both policies show all of it)
    Vec2 visibleOrigin() const;
    Size windowSize() const;  // frame size of the surface in pixels

    void setRenderer(Renderer* renderer) { m_renderer = renderer; }  // not owned; null: no draw
    Renderer* renderer() const { return m_renderer; }
    void drawFrame();  // draws the running scene and presents it
    // Draws the running scene and writes it as PNG; false without a renderer or on failure.
    bool saveFrame(const std::string& pngPath);

    EventDispatcher& eventDispatcher();

    // Keeps a node alive until the current frame's update, input event or main-thread queue
    // is over: the handler that removed its own node is still running on it. Outside those it
    // does nothing.
    void keepUntilFrameEnd(std::shared_ptr<Node> node);
    // Brackets game callbacks (the event dispatcher's deliveries); nodes removed in between
    // live until the outermost bracket closes. Nests.
    void beginCallbacks() { ++m_callbackDepth; }
    void endCallbacks();

    // Back to the state of a fresh process (no scenes, queue empty, not paused, animating); the
    // view and renderer are kept. For tests and for a second launch in one process.
    void reset();

private:
    Director();
    ~Director();
    void drainQueue();
    void runScheduled();
    void switchScene();
    void startTransition();
    void finishTransitionIfDone();
    void updateScene(float dt);
    void renderScene();
    void purge();

    std::shared_ptr<Scene> m_running;
    std::shared_ptr<Scene> m_next;
    float m_nextFade = -1;  // seconds of the fade to m_next; negative: replace directly
    std::shared_ptr<View> m_view;
    std::unique_ptr<EventDispatcher> m_dispatcher;
    Renderer* m_renderer = nullptr;
    std::mutex m_queueMutex;
    std::vector<std::function<void()>> m_queue;
    struct ScheduledCall {
        double due;  // in elapsed() seconds
        uint64_t order;
        const void* owner;
        std::function<void()> fn;
    };
    std::vector<ScheduledCall> m_scheduled;
    std::vector<ScheduledCall> m_dueNow;  // being run this frame
    uint64_t m_scheduleOrder = 0;
    std::vector<Node*> m_busy;                       // nodes stepped this frame
    std::vector<std::shared_ptr<Node>> m_graveyard;  // removed while callbacks ran
    int m_callbackDepth = 0;
    double m_frameInterval = 1.0 / 60.0;
    double m_elapsed = 0;
    bool m_paused = false;
    bool m_animating = true;
    bool m_ended = false;
};

}  // namespace eng
