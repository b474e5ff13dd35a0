// The one stage for screen tests: the headless screen driver (offscreen frames at the fixed
// frame step, fake wall clock, fresh data directory, fresh AppManager and CGameInfo) with the
// desktop host installed in scripted mode, so host answers come from the test's script and
// every call the game makes is logged. Taps and keys go through the engine's real dispatcher.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/DesktopHost.h"
#include "launch/drivers/ScreenDriver.h"

class ScreenStage {
public:
    explicit ScreenStage(int64_t epoch = ScreenDriver::kEpoch);
    ~ScreenStage();
    ScreenStage(const ScreenStage&) = delete;
    ScreenStage& operator=(const ScreenStage&) = delete;

    ScreenDriver& driver() { return *m_driver; }
    DesktopHost& host() { return m_host; }
    AppManager* app() const { return m_driver->app(); }

    // Shorthands of the driver.
    void run(std::shared_ptr<eng::Scene> scene) { m_driver->run(std::move(scene)); }
    void step(int frames = 1) { m_driver->step(frames); }
    void stepSeconds(double seconds) { m_driver->stepSeconds(seconds); }
    void tap(float x, float y, int id = 0) { m_driver->tap(x, y, id); }
    void key(eng::KeyCode code = eng::KeyCode::Back) { m_driver->key(code); }
    CZorvLayer* activeLayer() const { return m_driver->activeLayer(); }
    template <class T>
    T* find() const {
        return m_driver->find<T>();
    }
    // Writes the last frame to <build>/screens/<name>.png (for looking at a failing test).
    bool savePng(const std::string& name);
    // Where the game keeps its save file in this stage.
    std::string savePath() const;

private:
    DesktopHost m_host{HostMode::Scripted};
    std::unique_ptr<ScreenDriver> m_driver;
};

// A test fixture with a stage per test.
class ScreenTest : public ::testing::Test {
protected:
    ScreenStage stage;
};
