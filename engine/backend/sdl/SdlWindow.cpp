#include "engine/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Program.h"
#include "engine/core/View.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"

namespace eng {

namespace {

// SDL key -> engine key. Escape, Backspace and the Android back key are all the back key.
constexpr std::pair<SDL_Keycode, KeyCode> kKeyTable[] = {
    {SDLK_ESCAPE, KeyCode::Back},  {SDLK_BACKSPACE, KeyCode::Back}, {SDLK_AC_BACK, KeyCode::Back},
    {SDLK_RETURN, KeyCode::Enter}, {SDLK_KP_ENTER, KeyCode::Enter}, {SDLK_SPACE, KeyCode::Space},
    {SDLK_LEFT, KeyCode::Left},    {SDLK_RIGHT, KeyCode::Right},    {SDLK_UP, KeyCode::Up},
    {SDLK_DOWN, KeyCode::Down},    {SDLK_MENU, KeyCode::Menu},
};

KeyCode toKeyCode(SDL_Keycode key) {
    for (auto& [sdl, code] : kKeyTable)
        if (sdl == key) return code;
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + (key - SDLK_0));
    return KeyCode::Unknown;
}

// A finger id squeezed into the engine's int ids; the mouse is id 0.
int fingerId(SDL_FingerID id) {
    return 1 + static_cast<int>(static_cast<uint64_t>(id) % 100000);
}

// The largest scale of the design size that fits the usable display area.
Size windowSizeFor(Size design) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return design;
    float fit = std::min(usable.w * 0.95f / design.width, usable.h * 0.92f / design.height);
    float s = std::min(1.0f, fit);
    return {std::max(100.0f, design.width * s), std::max(100.0f, design.height * s)};
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, Size design, bool software) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "%s: no display (%s); try --headless\n",
                     Program::current().name.c_str(), SDL_GetError());
        return nullptr;
    }
    ContextAttributes a = View::contextAttributes();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
    Size size = windowSizeFor(design);
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->m_design = design;
    w->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->m_window) {
        std::fprintf(stderr, "%s: cannot open a window (%s)\n", Program::current().name.c_str(),
                     SDL_GetError());
        return nullptr;
    }
    w->m_renderer = SdlRenderer::createForWindow(w->m_window, software);
    if (!w->m_renderer) {
        std::fprintf(stderr, "%s: cannot create a renderer (%s)\n", Program::current().name.c_str(),
                     SDL_GetError());
        return nullptr;
    }
    return w;
}

SdlWindow::~SdlWindow() {
    m_renderer.reset();
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Renderer* SdlWindow::renderer() const {
    return m_renderer.get();
}
std::string SdlWindow::rendererName() const {
    return m_renderer ? m_renderer->name() : "";
}

void SdlWindow::setTitle(const std::string& title) {
    SDL_SetWindowTitle(m_window, title.c_str());
}

Size SdlWindow::pixelSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer->sdl(), &w, &h);
    return {float(w), float(h)};
}

Vec2 SdlWindow::toDesign(float x, float y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(m_window, &w, &h);
    return {x * m_design.width / std::max(1, w),
            m_design.height - y * m_design.height / std::max(1, h)};
}

SdlWindow::Notes SdlWindow::poll() {
    Notes notes;
    EventDispatcher& input = Director::instance().eventDispatcher();
    m_design = Director::instance().designSize();
    auto goBackground = [&] {
        if (!m_background) notes.toBackground = true, m_background = true;
    };
    auto goForeground = [&] {
        if (m_background) notes.toForeground = true, m_background = false;
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                notes.quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                goBackground();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                goForeground();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                    e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    goBackground();
                if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                    e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    goForeground();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                m_mouseDown = true;
                input.touchBegan(0, toDesign(float(e.button.x), float(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown) break;
                input.touchMoved(0, toDesign(float(e.motion.x), float(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                if (!m_mouseDown) break;
                m_mouseDown = false;
                input.touchEnded(0, toDesign(float(e.button.x), float(e.button.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                Vec2 p{e.tfinger.x * m_design.width,
                       m_design.height - e.tfinger.y * m_design.height};
                int id = fingerId(e.tfinger.fingerId);
                if (e.type == SDL_FINGERDOWN) input.touchBegan(id, p);
                if (e.type == SDL_FINGERMOTION) input.touchMoved(id, p);
                if (e.type == SDL_FINGERUP) input.touchEnded(id, p);
                break;
            }
            case SDL_KEYDOWN:
                if (!e.key.repeat) input.keyPressed(toKeyCode(e.key.keysym.sym));
                break;
            case SDL_KEYUP:
                input.keyReleased(toKeyCode(e.key.keysym.sym));
                break;
            default:
                break;
        }
    }
    return notes;
}

}  // namespace eng
