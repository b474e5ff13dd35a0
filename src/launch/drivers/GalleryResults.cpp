#include "launch/drivers/GalleryResults.h"

#include "app/AppManager.h"
#include "launch/drivers/AutoPlayer.h"
#include "launch/drivers/ScreenDriver.h"
#include "layers/CLayerResultFail.h"
#include "layers/CLayerResultWin.h"
#include "layers/CLayerReview.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kGameLimit = 900;  // seconds of play before giving up on a result
constexpr int kGalleryPlace = 2;
constexpr float kVideoRevivalX = 170, kVideoRevivalY = 240;

// Plays on until a result of type T is on the screen (or the time is up).
template <class T>
T* playUntilResult(ScreenDriver& d) {
    for (double t = 0; t < kGameLimit; t += kFrame) {
        if (T* result = d.find<T>()) return result;
        d.step();
    }
    return d.find<T>();
}

template <class T>
void playAndShow(ScreenDriver& d, AutoPolicy policy, int revivalsFirst, double seconds,
                 uint32_t seed = 1) {
    AutoPlayer player(policy, seed);
    d.app()->currentBg = kGalleryPlace;
    d.run(AutoPlayer::openGame());
    player.start();
    for (int revival = 0; revival < revivalsFirst; ++revival) {
        if (!playUntilResult<CLayerResultFail>(d)) break;
        d.stepSeconds(CLayerResultFail::kOpeningWithOffer + 0.1);
        d.tap(kVideoRevivalX, kVideoRevivalY);  // the default host answers: watched
        for (double t = 0; t < 1.0 && d.find<CLayerResultFail>(); t += kFrame) d.step();
    }
    playUntilResult<T>(d);
    player.stop();
    d.stepSeconds(seconds - kFrame);
    d.step();
}

// The review button of the result on the screen, then the review a moment later.
template <class T>
void openReview(ScreenDriver& d) {
    if (T* result = d.find<T>()) d.tapButton(result, T::ENTRY_REVIEW);
    d.stepSeconds(0.5);
}

}  // namespace

namespace GalleryResults {

void winAfterOpening(ScreenDriver& d) {
    playAndShow<CLayerResultWin>(d, AutoPolicy::Right, 0, CLayerResultWin::kOpeningSeconds + 0.3);
}

void failWithRevivalOffer(ScreenDriver& d) {
    playAndShow<CLayerResultFail>(d, AutoPolicy::Wrong, 0,
                                  CLayerResultFail::kOpeningWithOffer + 0.3);
}

void failAfterThreeRevivals(ScreenDriver& d) {
    playAndShow<CLayerResultFail>(d, AutoPolicy::Wrong, CLayerResultFail::kMaxRevivals,
                                  CLayerResultFail::kOpeningWithoutOffer + 0.3);
}

void winOnAStreak(ScreenDriver& d) {
    d.app()->winStreak = 2;  // this win makes three in a row
    d.app()->bestWinStreak = 2;
    playAndShow<CLayerResultWin>(d, AutoPolicy::Right, 0, CLayerResultWin::kOpeningSeconds + 0.3);
}

// A game answered at random, revived by video three times, lost the fourth time.
void reviewAfterALoss(ScreenDriver& d) {
    playAndShow<CLayerResultFail>(d, AutoPolicy::Random, CLayerResultFail::kMaxRevivals,
                                  CLayerResultFail::kOpeningWithoutOffer + 0.3, 3);
    openReview<CLayerResultFail>(d);
}

void reviewAfterAWin(ScreenDriver& d) {
    playAndShow<CLayerResultWin>(d, AutoPolicy::Right, 0, CLayerResultWin::kOpeningSeconds + 0.3);
    openReview<CLayerResultWin>(d);
}

void reviewScrolled(ScreenDriver& d) {
    reviewAfterALoss(d);
    d.touchDown(270, 300);
    for (int i = 1; i <= 24; ++i) {
        d.touchMove(270, 300 + 25.0f * i);
        d.step();
    }
    d.touchUp(270, 900);
    d.stepSeconds(1.0);
}

}  // namespace GalleryResults
