// The desktop window back end: an SDL window with its renderer (accelerated where available),
// turning mouse, finger, wheel and key events into the dispatcher's touches, wheel and keys in
// design coordinates (through the view's placement, so the bars of a kept shape take nothing),
// and window minimise / focus changes into background / foreground notes. It carries the
// program's title, icon and application id, toggles fullscreen on F11 and Alt+Enter, and
// remembers where the player left it in the data folder.
#pragma once

#include <memory>
#include <string>

#include "engine/app/WindowPlacement.h"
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

    // Null (with a message on stderr) when there is no display. The icon and the application
    // id are the program's (Program::current()).
    static std::unique_ptr<SdlWindow> open(const std::string& title, Size design, bool software);
    ~SdlWindow();  // remembers the placement

    Renderer* renderer() const;
    std::string rendererName() const;
    Notes poll();  // delivers pending input to the director's dispatcher
    void setTitle(const std::string& title);
    Size pixelSize() const;
    void toggleFullscreen();
    bool isFullscreen() const;

private:
    SdlWindow() = default;
    bool create(const std::string& title, bool software);
    void setIcon();
    void noteWindowedPlacement();
    bool takesKey(int sdlKey, int modifiers, bool pressed);
    Rect viewportPixels() const;
    Vec2 pixelOf(float windowX, float windowY) const;
    bool inPicture(float windowX, float windowY) const;
    Vec2 toDesign(float windowX, float windowY) const;

    SDL_Window* m_window = nullptr;
    std::unique_ptr<SdlRenderer> m_renderer;
    Size m_design;
    WindowPlacement m_windowed;  // where it is (or was, before going fullscreen)
    bool m_background = false;
    bool m_mouseDown = false;
    int m_heldShortcutKey = 0;  // its release is not the game's either
};

}  // namespace eng
