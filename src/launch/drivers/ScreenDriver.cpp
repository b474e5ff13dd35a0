/*
 * Builds a fresh game around the headless runner and feeds it the player's input. The director,
 * AppManager, GameNotes and CGameInfo are shared by the whole process, so drivers should live one
 * after another, not side by side. The constructor readies the game state, run puts a scene on the
 * director, and taps, steps and node searches then work on that scene.
 */
#include "launch/drivers/ScreenDriver.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/AppHostReceiver.h"
#include "app/AppManager.h"
#include "app/GameNotes.h"
#include "draw/CDraw.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "launch/CGameApp.h"
#include "layers/CZorvLayer.h"
#include "quiz/CGameInfo.h"

namespace {

ScreenDriver::HostScripter& hostScripter() {
    static ScreenDriver::HostScripter scripter;
    return scripter;
}

std::string makeTemporaryDir() {
    std::string templ = (std::filesystem::temp_directory_path() / "tovrel-screen-XXXXXX").string();
    // mkdtemp fills in the X's in place. On failure the empty name leaves m_dataDir empty, which
    // makes ok() false.
    if (mkdtemp(templ.data()) == nullptr) return "";
    return templ;
}

}  // namespace

ScreenDriver::ScreenDriver(int64_t epoch, const std::string& dataDir)
    : m_runner(static_cast<int>(CDraw::kDesignWidth), static_cast<int>(CDraw::kDesignHeight),
               epoch),
      m_dataDir(dataDir) {
    m_runner.setDrawOnDemand(true);  // screens are painted only for their pictures
    if (m_dataDir.empty()) {
        m_dataDir = makeTemporaryDir();
        m_ownsDataDir = !m_dataDir.empty();
    }
    CGameApp::setUpView();
    CGameApp::connectScreens();
    // Has to come before both loads below, so that they read this driver's directory and not one
    // set earlier.
    eng::FileUtils::setWritableDir(m_dataDir);
    AppManager* app = AppManager::GetInstance();
    AppHostReceiver::install();
    app->Init_Var();
    app->Load();
    GameNotes::GetInstance()->load();
    // A game's first draw is seeded with the last quiz of the game before, which init keeps:
    // a stage starts as a fresh process would, whatever ran before it in this one.
    CGameInfo* info = CGameInfo::GetInstance();
    info->quizIndex = 0;
    info->init();
}

ScreenDriver::~ScreenDriver() {
    eng::Director::instance().reset();
    if (m_ownsDataDir) {
        // Errors go into a code, since an exception must not leave a destructor. A directory given
        // by the caller is kept.
        std::error_code ignored;
        std::filesystem::remove_all(m_dataDir, ignored);
    }
}

AppManager* ScreenDriver::app() const {
    return AppManager::GetInstance();
}

void ScreenDriver::run(std::shared_ptr<eng::Scene> scene) {
    eng::Director& director = eng::Director::instance();
    if (director.runningScene()) {
        director.replaceScene(std::move(scene));
    } else {
        director.runWithScene(std::move(scene));
    }
    step(1);
}

bool ScreenDriver::savePng(const std::string& path) {
    return m_runner.saveFrame(path);
}

bool ScreenDriver::tapButton(const CZorvLayer* layer, int entry) {
    float x = 0, y = 0;
    if (!layer || !layer->buttons().centre(entry, x, y)) return false;
    tap(x, y);
    return true;
}

CZorvLayer* ScreenDriver::activeLayer() const {
    return CZorvLayer::activeLayer();
}

void ScreenDriver::forEachNode(const std::function<void(eng::Node*)>& fn) const {
    // With no scene running, fn is not called, so find returns null.
    if (eng::Scene* scene = eng::Director::instance().runningScene()) {
        scene->forEachInDrawOrder(fn);
    }
}

bool ScreenDriver::hostAnswers(const std::string& answers) {
    // Calling an empty std::function throws, so it is tested first; until a scripter is set the
    // answer is false.
    return hostScripter() && hostScripter()(answers);
}

void ScreenDriver::setHostScripter(HostScripter scripter) {
    hostScripter() = std::move(scripter);
}
