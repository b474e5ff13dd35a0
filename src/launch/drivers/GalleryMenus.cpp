/*
 * Brings the driver to each menu picture by shaping the player's record first, then opening a
 * scene, then tapping through the popups that come up. The order matters: the record has to be in
 * place before the scene is created. Later popups are reached by answering the earlier ones, so
 * these stages depend on the order in which the menu opens them.
 */
#include "launch/drivers/GalleryMenus.h"

#include "app/AppManager.h"
#include "launch/drivers/ScreenDriver.h"
#include "layers/CLayerPopMenu.h"
#include "platform/PPlatformAddon.h"
#include "scenes/CSceneAD.h"
#include "scenes/CSceneIntro.h"
#include "scenes/CSceneMain.h"
#include "scenes/CSceneOption.h"
#include "scenes/CSceneRecord.h"

namespace {

constexpr double kSettle = 1.2;
// One point answers every popup on the way, whatever its kind, so it has to lie on a button in
// each of them.
constexpr float kPopupButtonX = 270, kPopupButtonY = 370;

// A player past the first start, at `level`, with a few games behind them.
void returningPlayer(ScreenDriver& d, int level) {
    AppManager* app = d.app();
    app->welcomeShown = 1;
    app->startCharChosen = 1;
    app->charNoticeLevel = CSceneMain::kCharacterNoticeVersion;
    app->reviewDone = 1;
    app->userLevel = level;
    app->coinCount = 380;
    // The counts agree with each other: 7 wins and 16 losses make the 23 games played, and the
    // running streak of 2 stays below the best of 4.
    app->playCount = 23;
    app->winCount = 7;
    app->totalRightCount = 131;
    app->loseCount = 16;
    app->winStreak = 2;
    app->bestWinStreak = 4;
    app->selectedChar = 5;
    app->charOwned[5] = 1;
    app->Save();
}

void openMenu(ScreenDriver& d) {
    d.run(CSceneMain::createScene());
    d.stepSeconds(kSettle);
}

void answerPopup(ScreenDriver& d) {
    d.tap(kPopupButtonX, kPopupButtonY);
    d.stepSeconds(kSettle);
}

int openKind(ScreenDriver& d) {
    CLayerPopMenu* popup = d.find<CLayerPopMenu>();
    // With no popup open the result is -1, which answerUntil takes as the end of the chain.
    return popup ? popup->kind() : -1;
}

// Answers what the level opened before the popup of `kind` comes.
void answerUntil(ScreenDriver& d, int kind) {
    // The kind is read afresh after each answer. The limit of four answers, 1.2 seconds each, ends
    // the loop after 4.8 seconds even if the wanted kind never comes; the stage then goes on with
    // whatever is on screen.
    for (int i = 0; i < 4 && openKind(d) >= 0 && openKind(d) != kind; ++i) answerPopup(d);
}

// Back from a won game that reached `level`.
void afterWinningLevel(ScreenDriver& d, int level, bool reviewDone) {
    returningPlayer(d, level);
    d.app()->reviewDone = reviewDone ? 1 : 0;
    // Set before the menu is created, and after returningPlayer has saved, so the save made there
    // does not hold this change.
    d.app()->newLevel = level;
    openMenu(d);
}

}  // namespace

void GalleryMenus::intro(ScreenDriver& d) {
    d.run(CSceneIntro::createScene());
    d.stepSeconds(1.1);
}

void GalleryMenus::advertisement(ScreenDriver& d) {
    d.hostAnswers("ads=0");
    d.run(CSceneAD::createScene());
    d.step(2);
}

void GalleryMenus::firstRunWelcome(ScreenDriver& d) {
    openMenu(d);
}

void GalleryMenus::firstRunStartingCharacter(ScreenDriver& d) {
    openMenu(d);
    answerPopup(d);
    d.tap(362, 460);  // the second of the two characters
    d.step(2);
}

void GalleryMenus::firstRunNewCharacters(ScreenDriver& d) {
    openMenu(d);
    answerPopup(d);
    // The first answer leaves the welcome, this one confirms the starting character as it stands.
    answerPopup(d);
    d.stepSeconds(kSettle);
}

void GalleryMenus::levelUpNewPlace(ScreenDriver& d) {
    afterWinningLevel(d, 3, true);
}

void GalleryMenus::levelUpNewCharacters(ScreenDriver& d) {
    afterWinningLevel(d, 3, true);
    answerPopup(d);
}

void GalleryMenus::reviewRequest(ScreenDriver& d) {
    afterWinningLevel(d, 2, false);
    answerUntil(d, CLayerPopMenu::KIND_REVIEW_ASK);
}

void GalleryMenus::shareEvent(ScreenDriver& d) {
    afterWinningLevel(d, 10, true);
    answerUntil(d, CLayerPopMenu::KIND_EVENT_SHARE);
}

void GalleryMenus::shareReward(ScreenDriver& d) {
    // Goes on from the open share popup, so a change to that stage changes this picture too.
    shareEvent(d);
    answerPopup(d);
}

void GalleryMenus::mainMenu(ScreenDriver& d) {
    returningPlayer(d, 7);
    d.app()->newBadge[2] = true;
    openMenu(d);
    d.stepSeconds(5.0);  // the whole crowd has come in
}

void GalleryMenus::mainMenuOpening(ScreenDriver& d) {
    returningPlayer(d, 7);
    // Not openMenu, whose 1.2 seconds would already run past the moment wanted here.
    d.run(CSceneMain::createScene());
    d.stepSeconds(1.0);
}

void GalleryMenus::quitQuestion(ScreenDriver& d) {
    mainMenu(d);
    d.key();
    d.stepSeconds(kSettle);
}

void GalleryMenus::records(ScreenDriver& d) {
    returningPlayer(d, 7);
    d.run(CSceneRecord::createScene());
    d.step(2);
}

// The host's texts (the version shown in the options) come when the game asks at launch.
void askHostForItsTexts(ScreenDriver& d) {
    // Asked before the options scene is created, with half a second for the answer to arrive.
    PPlatformAddon::CallAppInfo();
    d.stepSeconds(0.5);
}

void GalleryMenus::options(ScreenDriver& d) {
    askHostForItsTexts(d);
    d.run(CSceneOption::createScene());
    d.step(2);
}

void GalleryMenus::optionsSwitchedOff(ScreenDriver& d) {
    askHostForItsTexts(d);
    d.run(CSceneOption::createScene());
    d.tap(270, 702);
    d.tap(270, 602);
    d.stepSeconds(0.7);
}
