#include "engine/core/Director.h"

#include "engine/core/Clock.h"
#include "engine/core/View.h"
#include "engine/input/EventDispatcher.h"

namespace eng {

Director& Director::instance() {
    static Director director;
    return director;
}

Director::Director() : m_dispatcher(std::make_unique<EventDispatcher>()) {}
Director::~Director() = default;

void Director::runWithScene(std::shared_ptr<Scene> scene) { m_next = std::move(scene); }
void Director::replaceScene(std::shared_ptr<Scene> scene) { m_next = std::move(scene); }
void Director::replaceSceneWithFade(std::shared_ptr<Scene> scene, float) {
    m_next = std::move(scene);
}
Scene* Director::runningScene() const { return m_running.get(); }

void Director::pause() { m_paused = true; }
void Director::resume() { m_paused = false; }
void Director::stopAnimation() { m_animating = false; }
void Director::startAnimation() { m_animating = true; }
void Director::end() { m_ended = true; }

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
    for (auto& fn : batch) fn();
}

void Director::switchScene() {
    if (m_next) m_running = std::move(m_next);
}

void Director::updateScene(float) {}

void Director::stepFrame(double dt) {
    drainQueue();
    if (!m_animating) return;
    if (dt < 0) dt = 0;
    Clock::advanceFake(dt);
    m_elapsed += dt;
    switchScene();
    if (!m_paused) updateScene(static_cast<float>(dt));
}

void Director::stepFrames(int count) {
    for (int i = 0; i < count; ++i) stepFrame(m_frameInterval);
}

void Director::setView(std::shared_ptr<View> view) { m_view = std::move(view); }
Size Director::designSize() const { return m_view ? m_view->designSize() : Size{540, 960}; }
Size Director::visibleSize() const { return m_view ? m_view->visibleSize() : designSize(); }
Vec2 Director::visibleOrigin() const { return m_view ? m_view->visibleOrigin() : Vec2{}; }
Size Director::windowSize() const { return m_view ? m_view->frameSize() : designSize(); }

void Director::drawFrame() {}

EventDispatcher& Director::eventDispatcher() { return *m_dispatcher; }

void Director::reset() {
    m_running.reset();
    m_next.reset();
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.clear();
    }
    m_paused = false;
    m_animating = true;
    m_ended = false;
    m_elapsed = 0;
}

}  // namespace eng
