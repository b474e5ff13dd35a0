#include "engine/scene/Layer.h"

#include "engine/core/Director.h"

namespace eng {

Layer::Layer() {
    setContentSize(Director::instance().designSize());
}

std::shared_ptr<Layer> Layer::create() {
    return std::make_shared<Layer>();
}

}  // namespace eng
