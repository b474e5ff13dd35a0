#include "engine/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Program.h"
#include "engine/core/View.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/ImageDecoder.h"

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

// In a browser the page tells background and foreground itself, the moment it is hidden or
// shown (no frame runs while it is hidden); a canvas losing focus to the address bar is neither.
#ifdef __EMSCRIPTEN__
constexpr bool kWindowEventsMeanBackground = false;
#else
constexpr bool kWindowEventsMeanBackground = true;
#endif

// A finger id squeezed into the engine's int ids; the mouse is id 0.
int fingerId(SDL_FingerID id) {
    return 1 + static_cast<int>(static_cast<uint64_t>(id) % 100000);
}

const char* name() {
    return Program::current().name.c_str();
}

std::vector<Rect> usableDisplays() {
    std::vector<Rect> out;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) out.push_back(Rect(r.x, r.y, r.w, r.h));
    }
    return out;
}

// The largest scale of the design size that fits the usable display area.
Size windowSizeFor(Size design) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return design;
    float fit = std::min(usable.w * 0.95f / design.width, usable.h * 0.92f / design.height);
    float s = std::min(1.0f, fit);
    return {std::max(100.0f, design.width * s), std::max(100.0f, design.height * s)};
}

// The window manager groups the window with its desktop entry by this id (X11 class, Wayland
// app id). A value the player set in the environment wins.
void announceApplicationId() {
    const std::string id = Program::current().applicationId();
    setenv("SDL_VIDEO_X11_WMCLASS", id.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", id.c_str(), 0);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, Size design, bool software) {
    announceApplicationId();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "%s: no display (%s); try --headless\n", name(), SDL_GetError());
        return nullptr;
    }
    ContextAttributes a = View::contextAttributes();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->m_design = design;
    if (!w->create(title, software)) return nullptr;
    return w;
}

bool SdlWindow::create(const std::string& title, bool software) {
    std::optional<WindowPlacement> place;
    if (auto saved = WindowPlacement::load(FileUtils::writableDir()))
        place = saved->fittedTo(usableDisplays());
    if (!place) {
        Size size = windowSizeFor(m_design);
        place = WindowPlacement(SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
                                int(size.height), false);
    }
    m_window = SDL_CreateWindow(title.c_str(), place->x(), place->y(), place->width(),
                                place->height(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        std::fprintf(stderr, "%s: cannot open a window (%s)\n", name(), SDL_GetError());
        return false;
    }
    // Below this the pictures are too small to read; the shape is kept whatever the size.
    SDL_SetWindowMinimumSize(m_window, WindowPlacement::kMinSide, WindowPlacement::kMinSide);
    setIcon();
    m_renderer = SdlRenderer::createForWindow(m_window, software);
    if (!m_renderer) {
        std::fprintf(stderr, "%s: cannot create a renderer (%s)\n", name(), SDL_GetError());
        return false;
    }
    noteWindowedPlacement();
    if (place->fullscreen()) toggleFullscreen();
    return true;
}

void SdlWindow::setIcon() {
    const std::string path = FileUtils::findAsset(Program::current().icon);
    Image icon;
    if (path.empty() || !ImageDecoder::decodeFile(path, icon) || icon.width <= 0) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.rgba.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(m_window, surface);  // SDL copies the pixels
    SDL_FreeSurface(surface);
}

SdlWindow::~SdlWindow() {
    if (m_window) {
        WindowPlacement last(m_windowed.x(), m_windowed.y(), m_windowed.width(),
                             m_windowed.height(), isFullscreen());
        if (last.width() > 0 && !last.save(FileUtils::writableDir()))
            std::fprintf(stderr, "%s: could not remember the window's place\n", name());
    }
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

bool SdlWindow::isFullscreen() const {
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::toggleFullscreen() {
    bool full = isFullscreen();
    if (!full) noteWindowedPlacement();
    SDL_SetWindowFullscreen(m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Back where it was: without a window manager to restore it, the window would keep the
    // display's size, and that would be remembered as its own.
    if (full && m_windowed.width() > 0) {
        SDL_SetWindowSize(m_window, m_windowed.width(), m_windowed.height());
        SDL_SetWindowPosition(m_window, m_windowed.x(), m_windowed.y());
    }
}

// Only a windowed, unmaximised window says where to come back to.
void SdlWindow::noteWindowedPlacement() {
    const Uint32 flags = SDL_GetWindowFlags(m_window);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(m_window, &x, &y);
    SDL_GetWindowSize(m_window, &w, &h);
    m_windowed = WindowPlacement(x, y, w, h, false);
}

// F11 and Alt+Enter belong to the window; their releases are swallowed with them.
bool SdlWindow::takesKey(int key, int modifiers, bool pressed) {
    if (!pressed) {
        if (key != m_heldShortcutKey) return false;
        m_heldShortcutKey = 0;
        return true;
    }
    bool shortcut =
        key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT));
    if (!shortcut) return false;
    m_heldShortcutKey = key;
    toggleFullscreen();
    return true;
}

// Pointer positions come in window points; the picture is placed in pixels, which differ on a
// high-density display.
Vec2 SdlWindow::pixelOf(float x, float y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(m_window, &w, &h);
    Size px = pixelSize();
    return {x * px.width / std::max(1, w), y * px.height / std::max(1, h)};
}

Rect SdlWindow::viewportPixels() const {
    const View* view = Director::instance().view();
    return View::fit(m_design, pixelSize(),
                     view ? view->policy() : ResolutionPolicy::StretchToFill);
}

bool SdlWindow::inPicture(float x, float y) const {
    Vec2 p = pixelOf(x, y);
    Rect vp = viewportPixels();
    return p.x >= vp.x && p.y >= vp.y && p.x < vp.x + vp.width && p.y < vp.y + vp.height;
}

Vec2 SdlWindow::toDesign(float x, float y) const {
    Vec2 p = pixelOf(x, y);
    return View::toDesign(viewportPixels(), m_design, p.x, p.y);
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
                if (kWindowEventsMeanBackground && (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                                                    e.window.event == SDL_WINDOWEVENT_FOCUS_LOST))
                    goBackground();
                if (kWindowEventsMeanBackground && (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                                                    e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED))
                    goForeground();
                if (e.window.event == SDL_WINDOWEVENT_MOVED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    noteWindowedPlacement();
                // A still screen is not drawn again by itself; an uncovered window needs it.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    m_renderer->drawNextFrame();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                if (!inPicture(float(e.button.x), float(e.button.y))) break;  // a bar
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
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                input.wheelTurned(notches, toDesign(float(mx), float(my)));
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Fingers come as fractions of the window.
                int w = 1, h = 1;
                SDL_GetWindowSize(m_window, &w, &h);
                float x = e.tfinger.x * float(w), y = e.tfinger.y * float(h);
                if (e.type == SDL_FINGERDOWN && !inPicture(x, y)) break;
                int id = fingerId(e.tfinger.fingerId);
                Vec2 p = toDesign(x, y);
                if (e.type == SDL_FINGERDOWN) input.touchBegan(id, p);
                if (e.type == SDL_FINGERMOTION) input.touchMoved(id, p);
                if (e.type == SDL_FINGERUP) input.touchEnded(id, p);
                break;
            }
            case SDL_KEYDOWN:
                if (takesKey(e.key.keysym.sym, e.key.keysym.mod, true)) break;
                if (!e.key.repeat) input.keyPressed(toKeyCode(e.key.keysym.sym));
                break;
            case SDL_KEYUP:
                if (takesKey(e.key.keysym.sym, e.key.keysym.mod, false)) break;
                input.keyReleased(toKeyCode(e.key.keysym.sym));
                break;
            default:
                break;
        }
    }
    return notes;
}

}  // namespace eng
