#include "launch/drivers/GallerySkin.h"

#include <functional>

#include "app/AppManager.h"
#include "launch/drivers/ScreenDriver.h"
#include "scenes/CSceneSkin.h"

namespace {

constexpr double kSettle = 1.0;  // arrow moves, popups and toasts have settled

// The screen entered with a saved record that setup changed, then `pages` taps on the next arrow.
void enter(ScreenDriver& d, const std::function<void(AppManager&)>& setup, int pages) {
    AppManager* app = d.app();
    if (setup) setup(*app);
    app->Save();
    d.run(CSceneSkin::createScene());
    d.step();
    for (int i = 0; i < pages; ++i) {
        d.tap(460, 262);
        d.stepSeconds(0.3);
    }
    d.stepSeconds(kSettle);
}

// Far into the game: level 12 with coins, a few characters bought, the new ones marked.
void farAlong(AppManager& app) {
    app.userLevel = 12;
    app.coinCount = 1250;
    app.charOwned[2] = app.charOwned[4] = 1;
    app.skinNewLevel = 10;
    app.bookNewLevel = 10;
}

void openBook(ScreenDriver& d) {
    d.tap(52, 762);
    d.stepSeconds(kSettle);
}

}  // namespace

namespace GallerySkin {

void selected(ScreenDriver& d) {
    enter(d, farAlong, 0);
}

void owned(ScreenDriver& d) {
    enter(d, farAlong, 2);
}

void locked(ScreenDriver& d) {
    enter(d, farAlong, 16);
}

void event(ScreenDriver& d) {
    enter(d, farAlong, 3);
}

void buyable(ScreenDriver& d) {
    enter(d, farAlong, 12);
}

void noCoins(ScreenDriver& d) {
    enter(
        d,
        [](AppManager& app) {
            farAlong(app);
            app.coinCount = 40;
        },
        6);
    d.tap(270, 262);
    d.stepSeconds(kSettle);
}

void bought(ScreenDriver& d) {
    enter(d, farAlong, 12);
    d.tap(270, 262);
    d.stepSeconds(0.4);
}

void talking(ScreenDriver& d) {
    enter(d, farAlong, 6);
    d.tap(424, 394);
    d.stepSeconds(0.3);
}

void bookFresh(ScreenDriver& d) {
    enter(d, {}, 0);
    openBook(d);
}

void bookHighLevel(ScreenDriver& d) {
    enter(
        d,
        [](AppManager& app) {
            app.userLevel = 31;
            for (int c : {2, 3, 5, 6, 9, 12, 13, 18, 20, 27, 29}) app.charOwned[c] = 1;
        },
        0);
    openBook(d);
}

// The same player's book pushed up to its last groups.
void bookScrolled(ScreenDriver& d) {
    bookHighLevel(d);
    for (int i = 0; i < 4; ++i) {
        d.touchDown(270, 150);
        for (int y = 160; y <= 750; y += 10) d.touchMove(270, static_cast<float>(y));
        d.touchUp(270, 750);
        d.step();
    }
    d.stepSeconds(kSettle);
}

}  // namespace GallerySkin
