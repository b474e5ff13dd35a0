// Sample: Korean labels from the game's TrueType font, one line and wrapped in a box.
#include <memory>

#include "engine/app/DesktopMain.h"
#include "engine/core/Director.h"
#include "engine/core/Program.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

namespace {

// Builds one scene at launch and hands it to the Director. main sets the program and the assets
// root first, so both are in place before the launch callback asks for the font by its relative
// path.
class LabelSample : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        auto scene = eng::Scene::create();
        auto title = eng::Label::create("안녕하세요!", "font/font.ttf", 48);
        if (!title) title = eng::Label::createWithSystemFont("안녕하세요!", "", 48);
        title->setPosition(270, 760);
        title->setTextColor({255, 220, 90, 255});
        scene->addChild(title);

        // The two literals join into one string, so its \n forces a break besides those the 400
        // width causes.
        auto box = eng::Label::create(
            "이 문장은 폭 400의 상자 안에서 가운데 정렬로 여러 줄에 걸쳐 나뉩니다.\n줄바꿈도 "
            "됩니다.",
            "font/font.ttf", 28, {400, 300}, eng::TextHAlign::Center, eng::TextVAlign::Center);
        // No system font stands in here: without the box, the title still shows.
        if (box) {
            box->setLineHeight(40);
            box->setPosition(270, 420);
            scene->addChild(box);
        }
        eng::Director::instance().runWithScene(scene);
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    eng::Program::set(eng::Program("sample_korean_label"));
    eng::FileUtils::setAssetsRoot(TOVREL_DEFAULT_ASSETS);
    return eng::runDesktopMain(argc, argv, [] { return std::make_unique<LabelSample>(); });
}
