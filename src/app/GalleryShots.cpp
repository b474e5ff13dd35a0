#include "app/GalleryShots.h"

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
    };
    return shots;
}
