/*
 * Holds the ordered table of gallery stages, along with the small stages for the shared pieces,
 * the bare popup body, the coin shop and the popup menu. A row pairs a picture name with a
 * function that takes a ScreenDriver and leaves the game at the moment to be pictured. Some rows
 * point straight at another driver's function, while others wrap one in a lambda that fixes a
 * room, a time or an elimination number. The shop and popup stages here tap fixed coordinates, so
 * their screens must have settled before the tap.
 */
#include "launch/drivers/GalleryShots.h"

#include "app/AppManager.h"
#include "draw/SelectMenu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "launch/drivers/GalleryContestants.h"
#include "launch/drivers/GalleryGame.h"
#include "launch/drivers/GalleryMenus.h"
#include "launch/drivers/GalleryNotebook.h"
#include "launch/drivers/GalleryResults.h"
#include "launch/drivers/GallerySkin.h"
#include "launch/drivers/ScreenDriver.h"
#include "layers/CLayerPopMenu.h"
#include "layers/CLayerShop.h"

namespace {

// Long enough for any opening animation to settle.
constexpr double kSettle = 1.5;

// The main menu at rest, which most popups open over.
void showMenu(ScreenDriver& d) {
    // The popup stages rely on what this leaves behind: the layer active after it is the one they
    // hand to CLayerPopMenu::open.
    GalleryMenus::mainMenu(d);
}

// The pieces every menu shares, on one scene: the top bar's boxes over the place background,
// the winner's shine and figure, picture digits, and a short and a long toast in their time.
void showSharedPieces(ScreenDriver& d) {
    auto scene = eng::Scene::create();
    // The scene is already running when its pieces are added. run gets its own copy of the shared
    // pointer, so scene stays usable below.
    d.run(scene);
    AppManager* app = d.app();
    // The count goes in before the coin box is made, so 1250 is already on record when the box is
    // built.
    app->coinCount = 1250;
    app->make_main_bg(scene.get());
    app->makeLevelBox(scene.get(), 12, 88, 926);
    // The inner call makes the coin box and the outer one adds the plus to that same box, so the
    // box has to come first.
    app->_addCoinPlus(app->makeCoinBox(scene.get(), -1, 440, 926, true), true);
    app->makeAniShine(scene.get(), 270, 620, true, 255);
    app->make_character(scene.get(), 2, 0, 270, 620, 34, 1.0f);
    app->make_img_num(scene.get(), -9076, 270, 250, 0);
    app->setToast(100, 0);
    app->showImgToast(scene.get(), "'레벨 15' 도달 시 해제됩니다 - 조금만 더 힘내서 퀴즈를 풀어요",
                      360, 1.6f, 0);
    // Much shorter than kSettle: toasts pass, and the picture has to catch both while they still
    // show.
    d.stepSeconds(0.6);
}

// A default popup body with the two-button foot, fully opened.
void showPopupBody(ScreenDriver& d) {
    auto scene = eng::Scene::create();
    d.run(scene);
    AppManager* app = d.app();
    app->make_main_bg(scene.get());
    // The buttons and the opening animation both work on this node, so it is made first, and the
    // animation starts last, when the popup has all its parts.
    eng::Node* body = app->make_sprite_pop_default(scene.get(), 0, 0);
    // A table for this one call: the stage taps nothing, so it does not look up the buttons again.
    S_SELECT_MENU_TABLE table;
    app->make_popup_button(body, table, 4, 5);
    app->make_open_ani_pop(body, nullptr);
    d.stepSeconds(kSettle);
}

// The shop fills the screen, so it is shown on its own, taking the host's answers itself.
void openShop(ScreenDriver& d) {
    d.run(CZorvLayer::makeScene<CLayerShop>());
    // The shop rows tap fixed coordinates as soon as this returns, so the opening has to be over
    // by then.
    d.stepSeconds(kSettle);
}

// Taps the buy or watch button of shop row 0..5 and waits `seconds`.
void tapShopRow(ScreenDriver& d, int row, double seconds) {
    // Rows lie 106 apart and y grows upwards, so a higher row number gives a smaller y: row 0 is
    // tapped at 716, row 3 at 716 - 318 = 398 and row 5 at 716 - 530 = 186.
    d.tap(382, 716 - 106 * row);
    // The wait chooses the moment to be pictured: 1.0 for a purchase still waiting, 1.4 and 1.6
    // for the toasts that follow an answer.
    d.stepSeconds(seconds);
}

// A popup of `kind` over the main menu, fully open.
std::function<void(ScreenDriver&)> showPopup(int kind, int param) {
    // Nothing is opened yet: this only builds the stage. kind and param are captured by value
    // because the stage runs after this call has returned, when references to them would dangle.
    return [kind, param](ScreenDriver& d) {
        showMenu(d);
        // The active layer is asked for inside the stage, after the menu is up. Taken when the
        // table is built, it could not be the layer of a menu that has yet to open.
        CLayerPopMenu::open(d.activeLayer(), kind, param, 1000, 1001, CZorvLayer::STATE_WAIT);
        d.stepSeconds(kSettle);
    };
}

}  // namespace

// Rows are grouped by screen, in the order a player meets them.
const std::vector<GalleryShot>& galleryShots() {
    // Built once, on the first call, and kept in the order written here. Names become file names,
    // so each must be unique or two rows would share one picture. Their beginnings matter too, as
    // --gallery-only selects by prefix: popup-11 picks both the first and the second starting
    // character. A new variant of a screen should therefore start with that screen's name.
    static const std::vector<GalleryShot> shots = {
        // --- Intro and the main menu ---------------------------------------------------------
        {"intro", GalleryMenus::intro},
        {"menu-first-run-welcome", GalleryMenus::firstRunWelcome},
        {"menu-first-run-starting-character", GalleryMenus::firstRunStartingCharacter},
        {"menu-first-run-new-characters", GalleryMenus::firstRunNewCharacters},
        {"menu-level-up-new-place", GalleryMenus::levelUpNewPlace},
        {"menu-level-up-new-characters", GalleryMenus::levelUpNewCharacters},
        {"menu-review-request", GalleryMenus::reviewRequest},
        {"menu-share-event", GalleryMenus::shareEvent},
        {"menu-share-reward", GalleryMenus::shareReward},
        {"menu-opening", GalleryMenus::mainMenuOpening},
        {"menu", GalleryMenus::mainMenu},
        {"menu-quit-question", GalleryMenus::quitQuestion},
        {"records", GalleryMenus::records},
        {"notebook-empty", GalleryNotebook::empty},
        {"notebook", GalleryNotebook::notebook},
        {"notebook-scrolled", GalleryNotebook::notebookScrolled},
        {"practice-quiz", GalleryNotebook::practiceQuiz},
        {"practice-right", GalleryNotebook::practiceRight},
        {"practice-wrong", GalleryNotebook::practiceWrong},
        {"options", GalleryMenus::options},
        {"options-switched-off", GalleryMenus::optionsSwitchedOff},
        {"advertisement", GalleryMenus::advertisement},
        // --- Shared pieces -----------------------------------------------------------------
        {"pieces-top-bar-toasts", showSharedPieces},
        {"pieces-popup-body", showPopupBody},
        // --- Coin shop ---------------------------------------------------------------------
        {"shop", openShop},
        {"shop-waiting",
         [](ScreenDriver& d) {
             // Scripted before the tap, since the answer has to be in place when the shop asks the
             // host. With none given, the purchase stays open and the shop is pictured waiting.
             d.hostAnswers("purchase=none");
             openShop(d);
             tapShopRow(d, 3, 1.0);
         }},
        {"shop-purchase-toast",
         [](ScreenDriver& d) {
             // No script here, unlike the waiting stage: the host's own answer lets the purchase
             // go through to its toast.
             openShop(d);
             tapShopRow(d, 3, 1.4);  // answer, toast faded in, coin box counted up
         }},
        {"shop-video-toast",
         [](ScreenDriver& d) {
             openShop(d);
             // Row 0 is the video row, tapped at y 716; the longer wait leaves time for the answer
             // and its toast.
             tapShopRow(d, 0, 1.6);
         }},
        // --- Popup menu (over the main menu at rest) ----------------
        {"popup-00-quit", showPopup(CLayerPopMenu::KIND_QUIT, 0)},
        {"popup-01-welcome", showPopup(CLayerPopMenu::KIND_WELCOME, 0)},
        {"popup-02-new-characters", showPopup(CLayerPopMenu::KIND_NEW_CHARS, 35)},
        {"popup-03-level-characters", showPopup(CLayerPopMenu::KIND_LEVEL_CHARS, 5)},
        {"popup-04-level-place", showPopup(CLayerPopMenu::KIND_LEVEL_PLACE, 6)},
        {"popup-05-review-ask", showPopup(CLayerPopMenu::KIND_REVIEW_ASK, 0)},
        {"popup-06-review-store", showPopup(CLayerPopMenu::KIND_REVIEW_STORE, 0)},
        {"popup-07-review-thanks", showPopup(CLayerPopMenu::KIND_REVIEW_THANKS, 0)},
        {"popup-08-event-share", showPopup(CLayerPopMenu::KIND_EVENT_SHARE, 3)},
        {"popup-09-event-reward", showPopup(CLayerPopMenu::KIND_EVENT_REWARD, 3)},
        {"popup-10-no-coins", showPopup(CLayerPopMenu::KIND_NO_COINS, 0)},
        {"popup-11-start-character", showPopup(CLayerPopMenu::KIND_START_CHAR, 0)},
        {"popup-11-start-character-second",
         [](ScreenDriver& d) {
             // showPopup returns a stage, and the trailing (d) runs it at once. It comes back only
             // after the popup has settled, so the tap below lands on an open popup.
             showPopup(CLayerPopMenu::KIND_START_CHAR, 0)(d);
             d.tap(362, 552);  // the second character
             d.step();
         }},
        {"popup-12-pause",
         [](ScreenDriver& d) {
             // As the player opens it: the back key during a quiz pauses the game.
             GalleryGame::roomAtQuiz(d, 2);
             d.key(eng::KeyCode::Back);
             // The game opens this popup itself, not showPopup, so the stage has to wait out the
             // opening here.
             d.stepSeconds(kSettle);
         }},
        {"popup-opening",
         [](ScreenDriver& d) {
             showMenu(d);
             // The same popup as popup-00-quit, opened by hand because showPopup would wait the
             // full 1.5 seconds. Stopping after 0.1 catches the opening animation on its way.
             CLayerPopMenu::open(d.activeLayer(), CLayerPopMenu::KIND_QUIT, 0, 1000, 1001,
                                 CZorvLayer::STATE_WAIT);
             d.stepSeconds(0.1);
         }},
        // --- Character selection and the character book --------------------------------------
        {"skin-0-selected", GallerySkin::selected},
        {"skin-1-owned", GallerySkin::owned},
        {"skin-2-locked", GallerySkin::locked},
        {"skin-3-event", GallerySkin::event},
        {"skin-4-buyable", GallerySkin::buyable},
        {"skin-no-coins", GallerySkin::noCoins},
        {"skin-bought", GallerySkin::bought},
        {"skin-talking", GallerySkin::talking},
        {"book-fresh", GallerySkin::bookFresh},
        {"book-high-level", GallerySkin::bookHighLevel},
        {"book-high-level-scrolled", GallerySkin::bookScrolled},
        // --- Game: the contestants and the rooms ---------------------------------------------
        {"contestants-crowd", GalleryContestants::crowd},
        {"contestants-talking", GalleryContestants::crowdTalking},
        {"contestants-failures", GalleryContestants::failures},
        {"contestants-player", GalleryContestants::player},
        {"room-1-flyers", [](ScreenDriver& d) { GalleryContestants::roomFlyers(d, 1); }},
        {"room-2-flyers", [](ScreenDriver& d) { GalleryContestants::roomFlyers(d, 2); }},
        {"room-3-flyers", [](ScreenDriver& d) { GalleryContestants::roomFlyers(d, 3); }},
        {"room-4-flyers", [](ScreenDriver& d) { GalleryContestants::roomFlyers(d, 4); }},
        // --- Game: a quiz in each room, and the eliminations ---------------------------------
        {"game-start-ready", [](ScreenDriver& d) { GalleryGame::startTexts(d, 0.4); }},
        {"game-start-go", [](ScreenDriver& d) { GalleryGame::startTexts(d, 1.9); }},
        {"game-quiz-room-0", [](ScreenDriver& d) { GalleryGame::roomAtQuiz(d, 0); }},
        {"game-quiz-room-1", [](ScreenDriver& d) { GalleryGame::roomAtQuiz(d, 1); }},
        {"game-quiz-room-2", [](ScreenDriver& d) { GalleryGame::roomAtQuiz(d, 2); }},
        {"game-quiz-room-3", [](ScreenDriver& d) { GalleryGame::roomAtQuiz(d, 3); }},
        {"game-quiz-room-4", [](ScreenDriver& d) { GalleryGame::roomAtQuiz(d, 4); }},
        {"game-revival", GalleryGame::revival},
        {"game-elimination-00-wave", [](ScreenDriver& d) { GalleryGame::elimination(d, 0); }},
        {"game-elimination-01-drop", [](ScreenDriver& d) { GalleryGame::elimination(d, 1); }},
        {"game-elimination-02-rock", [](ScreenDriver& d) { GalleryGame::elimination(d, 2); }},
        {"game-elimination-03-octopus", [](ScreenDriver& d) { GalleryGame::elimination(d, 3); }},
        {"game-elimination-04-lava", [](ScreenDriver& d) { GalleryGame::elimination(d, 4); }},
        {"game-elimination-05-shark", [](ScreenDriver& d) { GalleryGame::elimination(d, 5); }},
        {"game-elimination-06-sphinx", [](ScreenDriver& d) { GalleryGame::elimination(d, 6); }},
        {"game-elimination-07-storm", [](ScreenDriver& d) { GalleryGame::elimination(d, 7); }},
        {"game-elimination-08-plane", [](ScreenDriver& d) { GalleryGame::elimination(d, 8); }},
        {"game-elimination-09-god", [](ScreenDriver& d) { GalleryGame::elimination(d, 9); }},
        {"game-elimination-10-ufo", [](ScreenDriver& d) { GalleryGame::elimination(d, 10); }},
        {"game-elimination-11-thunder", [](ScreenDriver& d) { GalleryGame::elimination(d, 11); }},
        {"game-elimination-12-fire", [](ScreenDriver& d) { GalleryGame::elimination(d, 12); }},
        {"game-elimination-13-press", [](ScreenDriver& d) { GalleryGame::elimination(d, 13); }},
        {"game-elimination-14-device", [](ScreenDriver& d) { GalleryGame::elimination(d, 14); }},
        // --- Results ---------------------------------------------------------------------
        {"result-win", GalleryResults::winAfterOpening},
        {"result-fail-revival", GalleryResults::failWithRevivalOffer},
        {"result-fail-no-revival", GalleryResults::failAfterThreeRevivals},
        {"result-win-streak", GalleryResults::winOnAStreak},
        {"review-lost", GalleryResults::reviewAfterALoss},
        {"review-won", GalleryResults::reviewAfterAWin},
        {"review-lost-scrolled", GalleryResults::reviewScrolled},
    };
    // Callers share this one table, and the reference stays good until the program ends.
    return shots;
}
