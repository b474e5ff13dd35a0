#include "app/GalleryShots.h"

#include "app/GalleryContestants.h"
#include "app/ScreenDriver.h"
#include "scenes/CTitlePlaceholder.h"

namespace {

// Long enough for any opening animation to settle.
constexpr double kSettle = 1.5;

void showTitle(ScreenDriver& d) {
    d.run(CTitlePlaceholder::createScene());
    d.stepSeconds(kSettle);
}

}  // namespace

// Rows are grouped by screen, in the order a player meets them.
const std::vector<GalleryShot>& galleryShots() {
    static const std::vector<GalleryShot> shots = {
        // --- Title -------------------------------------------------------------------------
        {"title", showTitle},
        {"title-opening",
         [](ScreenDriver& d) {
             d.run(CTitlePlaceholder::createScene());
             d.stepSeconds(CTitlePlaceholder::kOpeningSeconds / 2);
         }},
        // --- Game: the contestants and the rooms ---------------------------------------------
        {"contestants-crowd", GalleryContestants::crowd},
        {"contestants-talking", GalleryContestants::crowdTalking},
        {"contestants-failures", GalleryContestants::failures},
        {"room-1-flyers", [](ScreenDriver& d) { GalleryContestants::roomFlyers(d, 1); }},
        {"room-2-flyers", [](ScreenDriver& d) { GalleryContestants::roomFlyers(d, 2); }},
        {"room-3-flyers", [](ScreenDriver& d) { GalleryContestants::roomFlyers(d, 3); }},
        {"room-4-flyers", [](ScreenDriver& d) { GalleryContestants::roomFlyers(d, 4); }},
    };
    return shots;
}
