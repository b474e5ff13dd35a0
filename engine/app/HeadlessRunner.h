// Runs the engine with no display and no audio device: an offscreen software renderer at the
// design size, a fake clock and fixed frame steps. Tests and the --headless run use it to step
// frames, feed touches and keys, and read or save what was drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Image.h"

namespace eng {

class SdlRenderer;
class Renderer;

class HeadlessRunner {
public:
    static constexpr int64_t kDefaultEpoch = 1767225600;  // 2026-01-01 00:00:00 UTC

    // Resets the director, installs the offscreen renderer of width x height (0: the program's
    // design size), fakes the clock at `epoch` (a negative epoch keeps the real clock) and
    // silences audio.
    explicit HeadlessRunner(int width = 0, int height = 0, int64_t epoch = kDefaultEpoch);
    ~HeadlessRunner();  // leaves a fresh director with no renderer and the real clock
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    bool ok() const { return m_renderer != nullptr; }
    // Draw only when a frame is read: steps then run the scene's logic without painting it,
    // which is all a screen test needs between its pictures. Off by default.
    void setDrawOnDemand(bool onDemand);
    void step(int frames = 1);         // frames of the director's frame interval
    void stepSeconds(double seconds);  // as many whole frames as fit (rounded)
    bool readFrame(Image& out);        // the last frame drawn
    bool saveFrame(const std::string& pngPath);
    Renderer* renderer() const;

    // Input in design coordinates.
    void touchDown(float x, float y, int id = 0);
    void touchMove(float x, float y, int id = 0);
    void touchUp(float x, float y, int id = 0);
    void tap(float x, float y, int id = 0);     // down and up in one frame
    void key(KeyCode code);                     // pressed and released
    void wheel(int notches, float x, float y);  // the mouse wheel turned over a design point

private:
    std::unique_ptr<SdlRenderer> m_renderer;
    bool m_drawOnDemand = false;
};

}  // namespace eng
