// Sample: a sprite cut from a texture rectangle, scaled, turned and tinted.
#include "engine/scene/Sprite.h"

#include <memory>

#include "engine/app/DesktopMain.h"
#include "engine/core/Director.h"
#include "engine/core/Program.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace {

// A 64 × 32 picture made in memory: two squares, red and blue, side by side.
std::shared_ptr<eng::Texture> twoSquares() {
    eng::Image img;
    img.resize(64, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = img.pixel(x, y);
            p[0] = x < 32 ? 230 : 40;
            p[1] = 60;
            p[2] = x < 32 ? 40 : 230;
            p[3] = 255;
        }
    return eng::TextureCache::instance().addImage("sample/two-squares", img);
}

class SpriteSample : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        auto scene = eng::Scene::create();
        auto texture = twoSquares();
        auto red = eng::Sprite::create(texture, {0, 0, 32, 32});  // the left square only
        red->setPosition(180, 480);
        red->setScale(4);
        scene->addChild(red);
        auto both = eng::Sprite::create(texture);  // the whole picture
        both->setPosition(380, 480);
        both->setScale(2);
        both->setRotation(30);            // degrees, clockwise
        both->setColor({255, 255, 128});  // tint
        scene->addChild(both);
        eng::Director::instance().runWithScene(scene);
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    eng::Program::set(eng::Program("sample_sprite"));
    return eng::runDesktopMain(argc, argv, [] { return std::make_unique<SpriteSample>(); });
}
