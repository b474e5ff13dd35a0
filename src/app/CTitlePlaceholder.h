// The first scene until the intro scene exists: the title picture (or, without the art, the
// game's title on a plain background), in a layer registered as "mainlayer" like every scene
// layer. Nothing else; it is replaced wholesale by the intro scene.
#pragma once

#include <memory>

#include "engine/scene/Layer.h"
#include "platform/IntValueListener.h"

namespace eng {
class Scene;
}

class CTitlePlaceholder : public eng::Layer, public CIntValueListener {
public:
    static std::shared_ptr<eng::Scene> createScene();
    bool init() override;
    void onSendIntValue(int32_t) override {}  // no screen here waits for the host
};
