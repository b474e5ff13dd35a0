#include "platform/ActiveLayer.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "platform/IntValueListener.h"

eng::Node* ActiveLayer::node() {
    eng::Scene* scene = eng::Director::instance().runningScene();
    return scene ? scene->childByName(kName) : nullptr;
}

CIntValueListener* ActiveLayer::valueListener() {
    return dynamic_cast<CIntValueListener*>(node());
}
