#include "launch/drivers/GalleryGame.h"

#include <functional>

#include "app/AppManager.h"
#include "launch/drivers/AutoPlayer.h"
#include "launch/drivers/ScreenDriver.h"
#include "layers/CLayerResultFail.h"
#include "play/CSceneGame.h"
#include "quiz/CGameInfo.h"
#include "quiz/QuizTimeline.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kGameLimit = 300;
constexpr int kGamesTried = 60;
constexpr int kCrowdOnWrongSide = 20;  // a full first quiz shows the effect at its best

// Seconds into each elimination at which its effect shows best.
constexpr double ELIMINATION_MOMENT[QuizTimeline::kActions] = {
    0.3,   // wave, carrying
    0.8,   // drop, falling into the hole
    0.9,   // rock
    1.0,   // octopus
    0.3,   // lava
    1.0,   // shark
    0.35,  // sphinx
    0.9,   // storm
    1.0,   // plane
    1.3,   // god, striking
    1.6,   // UFO, beaming up
    0.4,   // thunder
    1.0,   // fire
    0.6,   // press, closed, splashing
    1.0,   // electric device, striking
};

int placeOfAction(int action) {
    for (int place = 0; place < CGameInfo::kPlaces; ++place) {
        for (int a : CGameInfo::RESULT_ACTION_SET[place]) {
            if (a == action) return place;
        }
    }
    return 0;
}

int quizState() {
    return CGameInfo::GetInstance()->state;
}

bool resultOpen() {
    auto* scene = dynamic_cast<CSceneGame*>(CZorvLayer::activeLayer());
    return scene && scene->state() == CSceneGame::STATE_RESULT_OPEN;
}

bool stepUntil(ScreenDriver& d, const std::function<bool()>& done, double maxSeconds) {
    for (double t = 0; t < maxSeconds; t += kFrame) {
        if (done()) return true;
        d.step();
    }
    return done();
}

int standingOn(int side) {
    int count = 0;
    for (int i = 0; i < CGameInfo::kSideSlots; ++i) {
        if (CGameInfo::GetInstance()->get_ox_area(side, i) >= 0) ++count;
    }
    return count;
}

// A game in the room, played by a player who is always right.
void openGame(ScreenDriver& d, AutoPlayer& player, int place) {
    d.app()->currentBg = place;
    d.run(AutoPlayer::openGame());
    player.start();
}

}  // namespace

namespace GalleryGame {

void roomAtQuiz(ScreenDriver& d, int place) {
    AutoPlayer player(AutoPolicy::Right);
    openGame(d, player, place);
    stepUntil(
        d, [] { return quizState() == CGameInfo::STATE_QUIZ; }, 10);
    d.stepSeconds(1.2);  // the board has sprung open, the crowd is on its way
    player.stop();
}

int reachElimination(ScreenDriver& d, AutoPlayer& player, int action, int crowd) {
    for (int game = 0; game < kGamesTried; ++game) {
        openGame(d, player, placeOfAction(action));
        while (stepUntil(
                   d, [] { return quizState() == CGameInfo::STATE_DECIDED || resultOpen(); },
                   kGameLimit) &&
               !resultOpen()) {
            const int wrong = 1 - CGameInfo::GetInstance()->rightSide;
            const int victims = standingOn(wrong);
            stepUntil(
                d, [] { return quizState() == CGameInfo::STATE_ACTION; }, 3);
            if (victims >= crowd && CGameInfo::GetInstance()->get_result_action() == action) {
                return victims;
            }
            stepUntil(
                d, [] { return quizState() != CGameInfo::STATE_ACTION; }, 5);
        }
    }
    return -1;
}

void startTexts(ScreenDriver& d, double seconds) {
    AutoPlayer player(AutoPolicy::Right);
    openGame(d, player, 0);
    d.stepSeconds(seconds);
    player.stop();
}

void revival(ScreenDriver& d) {
    d.hostAnswers("video=0,ads=0");
    AutoPlayer player(AutoPolicy::Wrong);
    openGame(d, player, 0);
    stepUntil(d, resultOpen, 30);
    player.stop();
    d.stepSeconds(CLayerResultFail::kOpeningWithOffer + 0.1);
    d.tap(170, 240);  // the video button of the revival offer
    stepUntil(
        d, [] { return !resultOpen() && quizState() == CGameInfo::STATE_OVER; }, 3);
    d.stepSeconds(0.5 - kFrame);
    d.step();
}

void elimination(ScreenDriver& d, int action) {
    AutoPlayer player(AutoPolicy::Right);
    if (reachElimination(d, player, action, kCrowdOnWrongSide) >= 0) {
        d.stepSeconds(ELIMINATION_MOMENT[action] - kFrame);
    }
    d.step();
    player.stop();
}

}  // namespace GalleryGame
