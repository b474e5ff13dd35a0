#include "engine/scene/Scene.h"

#include "engine/core/Director.h"

namespace eng {

Scene::Scene() {
    setContentSize(Director::instance().designSize());
}

std::shared_ptr<Scene> Scene::create() {
    return std::make_shared<Scene>();
}

}  // namespace eng
