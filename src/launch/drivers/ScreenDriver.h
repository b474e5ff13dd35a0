// Drives the game's screens with no display: a fresh director on the offscreen renderer, a fake
// wall clock at a fixed epoch, a fresh data directory and fresh game state, and the player's
// own input (taps, drags, keys) through the engine's dispatcher. The tests' stage and the
// gallery stand on it, so a screen is seen the same way in both. It never sets a screen's state.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/HeadlessRunner.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

class AppManager;
class CZorvLayer;

class ScreenDriver {
public:
    static constexpr int64_t kEpoch = 1700000000;  // 2023-11-14 22:13:20 UTC
    // What answers the host's offers: set by whoever installed a scriptable host.
    using HostScripter = std::function<bool(const std::string& answers)>;

    // dataDir empty: a new temporary directory, removed again by the destructor.
    explicit ScreenDriver(int64_t epoch = kEpoch, const std::string& dataDir = "");
    ~ScreenDriver();
    ScreenDriver(const ScreenDriver&) = delete;
    ScreenDriver& operator=(const ScreenDriver&) = delete;

    bool ok() const { return m_runner.ok() && !m_dataDir.empty(); }
    const std::string& dataDir() const { return m_dataDir; }
    AppManager* app() const;
    eng::HeadlessRunner& runner() { return m_runner; }

    // Runs scene as the first scene (or replaces the running one) and steps one frame.
    void run(std::shared_ptr<eng::Scene> scene);
    void step(int frames = 1) { m_runner.step(frames); }
    void stepSeconds(double seconds) { m_runner.stepSeconds(seconds); }

    void tap(float x, float y, int id = 0) { m_runner.tap(x, y, id); }
    void touchDown(float x, float y, int id = 0) { m_runner.touchDown(x, y, id); }
    void touchMove(float x, float y, int id = 0) { m_runner.touchMove(x, y, id); }
    void touchUp(float x, float y, int id = 0) { m_runner.touchUp(x, y, id); }
    void key(eng::KeyCode code = eng::KeyCode::Back) { m_runner.key(code); }
    // Taps the middle of a button of layer's table; false when the entry has no area.
    bool tapButton(const CZorvLayer* layer, int entry);
    // Writes the last frame drawn as a PNG.
    bool savePng(const std::string& path);

    CZorvLayer* activeLayer() const;
    // The topmost node of type T in the running scene (drawn last), or null.
    template <class T>
    T* find() const {
        T* found = nullptr;
        forEachNode([&found](eng::Node* n) {
            if (auto* t = dynamic_cast<T*>(n)) found = t;
        });
        return found;
    }
    void forEachNode(const std::function<void(eng::Node*)>& fn) const;

    // "video=0,purchase=1": the host's next answers (false when no host takes scripts or the
    // text does not parse).
    bool hostAnswers(const std::string& answers);
    static void setHostScripter(HostScripter scripter);

private:
    eng::HeadlessRunner m_runner;
    std::string m_dataDir;
    bool m_ownsDataDir = false;
};
