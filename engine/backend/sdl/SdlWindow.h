// The desktop window back end: an SDL window with its renderer (accelerated where available),
// turning mouse, finger and key events into the dispatcher's touches and keys in design
// coordinates, and window minimise / focus changes into background / foreground notes.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace eng {

class SdlRenderer;
class Renderer;

class SdlWindow {
public:
    struct Notes {
        bool quit = false;
        bool toBackground = false;
        bool toForeground = false;
    };

    // Null (with a message on stderr) when there is no display.
    static std::unique_ptr<SdlWindow> open(const std::string& title, Size design, bool software);
    ~SdlWindow();

    Renderer* renderer() const;
    std::string rendererName() const;
    Notes poll();  // delivers pending input to the director's dispatcher
    void setTitle(const std::string& title);
    Size pixelSize() const;

private:
    SdlWindow() = default;
    Vec2 toDesign(float windowX, float windowY) const;

    SDL_Window* m_window = nullptr;
    std::unique_ptr<SdlRenderer> m_renderer;
    Size m_design;
    bool m_background = false;
    bool m_mouseDown = false;
};

}  // namespace eng
