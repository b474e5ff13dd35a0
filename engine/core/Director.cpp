// The director: scenes, the frame loop with its queue and timed calls, the view and drawing.
//
// [SECTION] Scenes
// [SECTION] Frame loop
// [SECTION] View and rendering
#include "engine/core/Director.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Clock.h"
#include "engine/core/Program.h"
#include "engine/core/View.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Image.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"

namespace eng {

Director& Director::instance() {
    static Director director;
    return director;
}

Director::Director() : m_dispatcher(std::make_unique<EventDispatcher>()) {}
Director::~Director() = default;

// [SECTION] Scenes --------------------------------------------------------------------------------

void Director::runWithScene(std::shared_ptr<Scene> scene) {
    replaceScene(std::move(scene));
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
    if (!scene) return;
    m_next = std::move(scene);
    m_nextFade = -1;
}

void Director::replaceSceneWithFade(std::shared_ptr<Scene> scene, float seconds) {
    if (!scene) return;
    m_next = std::move(scene);
    m_nextFade = seconds > 0 ? seconds : 0;
}

Scene* Director::runningScene() const {
    return m_running.get();
}

void Director::switchScene() {
    if (!m_next) return;
    m_dispatcher->cancelAllTouches();
    if (m_nextFade >= 0 && m_running) return startTransition();
    if (m_running) {
        m_running->onExitTransitionDidStart();
        m_running->onExit();
        m_running->cleanup();
    }
    m_running = std::move(m_next);
    m_running->onEnter();
    m_running->onEnterTransitionDidFinish();
}

void Director::startTransition() {
    auto fade = TransitionFade::create(m_nextFade, m_running, std::move(m_next));
    m_running = fade;
    fade->onEnter();
}

void Director::finishTransitionIfDone() {
    auto* fade = dynamic_cast<TransitionFade*>(m_running.get());
    if (!fade || !fade->isFinished() || m_next) return;
    std::shared_ptr<Scene> incoming = fade->incoming();
    fade->finish();  // the old scene exits and is cleaned up
    std::shared_ptr<Scene> keep = m_running;
    m_running = incoming;
    keep.reset();
    if (m_running) m_running->onEnterTransitionDidFinish();
}

void Director::purge() {
    m_next.reset();
    if (m_running) {
        m_running->onExit();
        m_running->cleanup();
        m_running.reset();
    }
    m_dispatcher->removeAll();
}

// [SECTION] Frame loop ----------------------------------------------------------------------------

void Director::pause() {
    m_paused = true;
}
void Director::resume() {
    m_paused = false;
}
void Director::stopAnimation() {
    m_animating = false;
}
void Director::startAnimation() {
    m_animating = true;
}
void Director::end() {
    m_ended = true;
}

void Director::setFrameInterval(double seconds) {
    if (seconds > 0) m_frameInterval = seconds;
}

void Director::runOnMainThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queue.push_back(std::move(fn));
}

void Director::drainQueue() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        batch.swap(m_queue);
    }
    beginCallbacks();
    for (auto& fn : batch) fn();
    endCallbacks();
}

void Director::schedule(std::function<void()> fn, double delay, const void* owner) {
    assert(fn && "scheduling an empty call");
    if (!fn) return;
    m_scheduled.push_back(
        {m_elapsed + std::max(delay, 0.0), m_scheduleOrder++, owner, std::move(fn)});
}

void Director::unschedule(const void* owner) {
    m_scheduled.erase(std::remove_if(m_scheduled.begin(), m_scheduled.end(),
                                     [owner](const ScheduledCall& c) { return c.owner == owner; }),
                      m_scheduled.end());
    for (ScheduledCall& c : m_dueNow)
        if (c.owner == owner) c.fn = nullptr;
}

bool Director::hasScheduled(const void* owner) const {
    auto mine = [owner](const ScheduledCall& c) { return c.owner == owner && c.fn; };
    return std::any_of(m_scheduled.begin(), m_scheduled.end(), mine) ||
           std::any_of(m_dueNow.begin(), m_dueNow.end(), mine);
}

void Director::runScheduled() {
    // A microsecond of slack: frame steps summed in floating point fall just short of a delay
    // that is a whole number of frames.
    const double now = m_elapsed + 1e-6;
    auto split = std::stable_partition(m_scheduled.begin(), m_scheduled.end(),
                                       [now](const ScheduledCall& c) { return c.due > now; });
    if (split == m_scheduled.end()) return;
    m_dueNow.assign(std::make_move_iterator(split), std::make_move_iterator(m_scheduled.end()));
    m_scheduled.erase(split, m_scheduled.end());
    std::sort(m_dueNow.begin(), m_dueNow.end(), [](const ScheduledCall& a, const ScheduledCall& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // By index: a call may unschedule others of this frame, or reset the director.
    beginCallbacks();
    for (size_t i = 0; i < m_dueNow.size(); ++i) {
        std::function<void()> fn = std::move(m_dueNow[i].fn);
        m_dueNow[i].fn = nullptr;
        if (fn) fn();
    }
    m_dueNow.clear();
    endCallbacks();
}

void Director::updateScene(float dt) {
    if (!m_running) return;
    m_running->advance(dt);
    // Work is collected first: callbacks may add or remove nodes while it runs. Removed nodes
    // stay alive in the graveyard until the end of the update, so the plain pointers hold.
    m_busy.clear();
    m_running->collectFrameWork(m_busy);
    std::shared_ptr<Scene> keepScene = m_running;
    beginCallbacks();
    for (Node* n : m_busy)
        if (n->isRunning()) n->stepTimers(dt);
    for (Node* n : m_busy)
        if (n->isRunning()) n->stepActions(dt);
    m_busy.clear();
    endCallbacks();
    finishTransitionIfDone();
}

void Director::stepFrame(double dt) {
    drainQueue();
    if (m_ended) return purge();
    if (!m_animating) return;
    if (dt < 0) dt = 0;
    Clock::advanceFake(dt);
    m_elapsed += dt;
    runScheduled();
    if (m_ended) return purge();
    switchScene();
    if (!m_paused) updateScene(static_cast<float>(dt));
    if (m_ended) return purge();
    drawFrame();
}

void Director::stepFrames(int count) {
    for (int i = 0; i < count; ++i) stepFrame(m_frameInterval);
}

// [SECTION] View and rendering --------------------------------------------------------------------

void Director::setView(std::shared_ptr<View> view) {
    m_view = std::move(view);
}
Size Director::designSize() const {
    return m_view ? m_view->designSize() : Program::current().designSize;
}
Size Director::visibleSize() const {
    return m_view ? m_view->visibleSize() : designSize();
}
Vec2 Director::visibleOrigin() const {
    return m_view ? m_view->visibleOrigin() : Vec2{};
}
Size Director::windowSize() const {
    return m_view ? m_view->frameSize() : designSize();
}

void Director::renderScene() {
    m_renderer->setDesignSize(designSize());
    if (m_view)
        m_renderer->setPlacement(m_view->policy(), m_view->borderColor());
    else
        m_renderer->setPlacement(ResolutionPolicy::StretchToFill, {0, 0, 0, 255});
    m_renderer->beginFrame({0, 0, 0, 255});
    if (m_running) m_running->visit(*m_renderer, Affine{}, 255);
}

void Director::drawFrame() {
    if (!m_renderer) return;
    renderScene();
    m_renderer->endFrame();
}

bool Director::saveFrame(const std::string& pngPath) {
    if (!m_renderer) return false;
    renderScene();
    Image frame;
    bool ok = m_renderer->readPixels(frame) && ImageDecoder::writePng(pngPath, frame);
    m_renderer->endFrame();
    return ok;
}

EventDispatcher& Director::eventDispatcher() {
    return *m_dispatcher;
}

void Director::keepUntilFrameEnd(std::shared_ptr<Node> node) {
    if (m_callbackDepth > 0 && node) m_graveyard.push_back(std::move(node));
}

void Director::endCallbacks() {
    if (m_callbackDepth > 0) --m_callbackDepth;
    if (m_callbackDepth > 0) return;
    // Swapped out first, so the list is already empty while the released nodes are destroyed.
    std::vector<std::shared_ptr<Node>> released;
    released.swap(m_graveyard);
}

void Director::reset() {
    purge();
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.clear();
    }
    m_scheduled.clear();
    m_dueNow.clear();
    m_paused = false;
    m_animating = true;
    m_ended = false;
    m_elapsed = 0;
}

}  // namespace eng
