#include "ScreenStage.h"

#include <filesystem>

#include "app/AppManager.h"
#include "engine/io/FileUtils.h"

ScreenStage::ScreenStage(int64_t epoch) {
    eng::FileUtils::setAssetsRoot(TOVREL_TEST_ASSETS);
    m_driver = std::make_unique<ScreenDriver>(epoch);
    m_host.install();
    ScreenDriver::setHostScripter(
        [this](const std::string& answers) { return m_host.scriptFromText(answers); });
}

ScreenStage::~ScreenStage() {
    ScreenDriver::setHostScripter(nullptr);
    m_driver.reset();
    m_host.uninstall();
}

bool ScreenStage::savePng(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(TOVREL_BINARY_DIR) / "screens";
    std::filesystem::create_directories(dir);
    return m_driver->savePng((dir / (name + ".png")).string());
}

std::string ScreenStage::savePath() const {
    return m_driver->dataDir() + "/" + kSaveFileName;
}
