// The page's calls into a browser run: the page hidden and shown (the app's background and
// foreground) and the browser's back. The page script calls these by name; they run on the
// main thread between frames, as the page's events do.
#include <emscripten.h>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/io/FileUtils.h"

namespace {

bool g_hidden = false;

}  // namespace

extern "C" {

// No frame runs while the page is hidden, so the app goes to the background now, and what it
// has written reaches the browser's storage before the page may be closed.
EMSCRIPTEN_KEEPALIVE void eng_page_hidden() {
    if (g_hidden) return;
    g_hidden = true;
    if (eng::Application* app = eng::Application::current()) app->applicationDidEnterBackground();
    eng::FileUtils::flushWritableDir();
}

EMSCRIPTEN_KEEPALIVE void eng_page_shown() {
    if (!g_hidden) return;
    g_hidden = false;
    if (eng::Application* app = eng::Application::current()) app->applicationWillEnterForeground();
}

// The browser's back is the back key, pressed and let go at the start of the next frame.
EMSCRIPTEN_KEEPALIVE void eng_page_back() {
    eng::Director::instance().runOnMainThread([] {
        eng::EventDispatcher& input = eng::Director::instance().eventDispatcher();
        input.keyPressed(eng::KeyCode::Back);
        input.keyReleased(eng::KeyCode::Back);
    });
}

}  // extern "C"
