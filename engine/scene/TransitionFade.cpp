#include "engine/scene/TransitionFade.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace eng {

std::shared_ptr<TransitionFade> TransitionFade::create(float seconds, std::shared_ptr<Scene> from,
                                                       std::shared_ptr<Scene> to) {
    return std::make_shared<TransitionFade>(seconds, std::move(from), std::move(to));
}

TransitionFade::TransitionFade(float seconds, std::shared_ptr<Scene> from,
                               std::shared_ptr<Scene> to)
    : m_duration(std::max(0.0f, seconds)), m_from(std::move(from)), m_to(std::move(to)) {}

void TransitionFade::onEnter() {
    Scene::onEnter();
    if (m_from && m_from->isRunning()) m_from->onExitTransitionDidStart();
    if (m_to && !m_to->isRunning()) m_to->onEnter();
}

void TransitionFade::onExit() {
    Scene::onExit();
    // Ended early (the app quit or another scene replaced the transition).
    if (m_from && m_from->isRunning()) m_from->onExit();
    if (m_to && m_to->isRunning()) m_to->onExit();
}

void TransitionFade::advance(float dt) {
    m_elapsed += dt;
}

void TransitionFade::finish() {
    if (m_from && m_from->isRunning()) m_from->onExit();
    if (m_from) m_from->cleanup();
    m_from.reset();
}

void TransitionFade::visit(Renderer& renderer, const Affine& parentToWorld, uint8_t) {
    float half = m_duration / 2;
    bool firstHalf = m_elapsed < half;
    Scene* shown = firstHalf ? m_from.get() : m_to.get();
    if (shown) shown->visit(renderer, parentToWorld, 255);
    float t = half > 0 ? static_cast<float>(firstHalf ? m_elapsed / half
                                                      : 1.0 - (m_elapsed - half) / half)
                       : 0.0f;
    auto alpha = static_cast<uint8_t>(std::clamp(t, 0.0f, 1.0f) * 255.0f + 0.5f);
    Size s = renderer.designSize();
    renderer.fillPolygon({{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}},
                         {0, 0, 0, alpha});
}

void TransitionFade::forEachInDrawOrder(const std::function<void(Node*)>& fn) {
    fn(this);
    if (m_from) m_from->forEachInDrawOrder(fn);
    if (m_to) m_to->forEachInDrawOrder(fn);
}

void TransitionFade::collectFrameWork(std::vector<Node*>& out) {
    Scene::collectFrameWork(out);
    if (m_from) m_from->collectFrameWork(out);
    if (m_to) m_to->collectFrameWork(out);
}

}  // namespace eng
