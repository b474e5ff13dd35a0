// The fade transition: the old scene fades out to black in the first half, the new one fades in
// from black in the second half. While it runs it is the running scene (holding neither scene
// as a child) and takes no input; at its end the director makes the new scene the running one.
#pragma once

#include <memory>

#include "engine/scene/Scene.h"

namespace eng {

class TransitionFade : public Scene {
public:
    static std::shared_ptr<TransitionFade> create(float seconds, std::shared_ptr<Scene> from,
                                                  std::shared_ptr<Scene> to);
    TransitionFade(float seconds, std::shared_ptr<Scene> from, std::shared_ptr<Scene> to);

    bool acceptsInput() const override { return false; }
    void advance(float dt) override;
    bool isFinished() const { return m_elapsed + 1e-5 >= m_duration; }
    std::shared_ptr<Scene> incoming() const { return m_to; }

    void onEnter() override;  // enters the new scene, tells the old one its exit started
    void onExit() override;
    void visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) override;
    void forEachInDrawOrder(const std::function<void(Node*)>& fn) override;
    void collectFrameWork(std::vector<Node*>& out) override;
    // Called by the director when the fade is over and the new scene takes over.
    void finish();

private:
    float m_duration;
    double m_elapsed = 0;
    std::shared_ptr<Scene> m_from, m_to;
};

}  // namespace eng
