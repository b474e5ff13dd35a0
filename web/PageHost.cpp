#include "web/PageHost.h"

#include <emscripten.h>

#include <string>

#include "engine/core/Director.h"

namespace {

const PageHost* g_page = nullptr;

// The host script's functions (page/host.js); each is a no-op where the page lacks it.
EM_JS(void, page_share, (), {
    if (self.tovrelPage) tovrelPage.share();
});
EM_JS(void, page_vibrate, (int ms), {
    if (self.tovrelPage) tovrelPage.vibrate(ms);
});
EM_JS(void, page_open, (int link), {
    if (self.tovrelPage) tovrelPage.open(link);
});
}  // namespace

PageHost::PageHost() {
    g_page = this;
}

PageHost::~PageHost() {
    if (g_page == this) g_page = nullptr;
}

void PageHost::share() {
    page_share();
}

void PageHost::vibrate(int milliseconds) {
    page_vibrate(milliseconds);
}

void PageHost::open(PageLink link) {
    page_open(link == PageLink::Store ? 0 : 1);
}

// The host script's later answers (a copied address, a refused share).
extern "C" EMSCRIPTEN_KEEPALIVE void tovrel_page_tell(const char* text) {
    std::string said = text ? text : "";
    eng::Director::instance().runOnMainThread([said] {
        if (g_page) g_page->tellPlayer(said);
    });
}
