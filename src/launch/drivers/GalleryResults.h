// Gallery stages of the result layers: a game is opened and played by the autoplayer through
// the player's taps until the game scene opens its result; the searching is stepped without
// drawing and the wanted moment is drawn. The fail result's revivals are taken with the video.
// The review of the game is opened from a result by its button.
#pragma once

class ScreenDriver;

namespace GalleryResults {

void winAfterOpening(ScreenDriver& d);
void failWithRevivalOffer(ScreenDriver& d);
void failAfterThreeRevivals(ScreenDriver& d);
void winOnAStreak(ScreenDriver& d);
void reviewAfterALoss(ScreenDriver& d);
void reviewAfterAWin(ScreenDriver& d);
void reviewScrolled(ScreenDriver& d);

}  // namespace GalleryResults
