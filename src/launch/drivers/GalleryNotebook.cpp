/*
 * Stages the notebook of missed quizzes: an empty or well-used notebook is put into GameNotes,
 * then its screen is opened and worked by taps and drags. fillNotebook, openNotebook, openPractice
 * and answerPractice build on one another, and a stage enters the chain at the depth it needs.
 * GameNotes is shared by the whole process, so the notebook is cleared or refilled before its
 * scene opens.
 */
#include "launch/drivers/GalleryNotebook.h"

#include "app/AppManager.h"
#include "app/GameNotes.h"
#include "launch/drivers/ScreenDriver.h"
#include "layers/CLayerPractice.h"
#include "scenes/CSceneNotebook.h"

namespace {

constexpr int64_t kDay = 86400;
constexpr int kGalleryPlace = 2;

// A player's notebook after some weeks: quizzes missed over time, two learned, one half way.
void fillNotebook() {
    GameNotes* notes = GameNotes::GetInstance();
    Notebook& nb = notes->notebook();
    nb.clear();
    const int32_t missed[] = {1073, 69, 259, 310, 974, 2, 29, 407, 1299, 961, 0, 512};
    // Starts 30 days before ScreenDriver's default clock and only moves forward. Thirteen misses
    // bring it to 17 days before, and the practice ends about 15 days before, so no entry lies in
    // the future.
    int64_t t = 1700000000 - 30 * kDay;
    for (int32_t quiz : missed) nb.addMiss(quiz, t += kDay);
    nb.addMiss(69, t += kDay);  // missed twice
    for (int32_t quiz : {2, 29}) {
        nb.beginPracticeRound();
        nb.addPracticeAnswer(quiz, true, t += 60, 1);
        nb.addPracticeAnswer(quiz, true, t += kDay, 2);
    }
    nb.beginPracticeRound();
    nb.addPracticeAnswer(1073, true, t += 60, 3);
    notes->save();
}

void openNotebook(ScreenDriver& d) {
    d.app()->currentBg = kGalleryPlace;
    d.run(CSceneNotebook::createScene());
    d.step(2);
}

void openPractice(ScreenDriver& d) {
    fillNotebook();
    openNotebook(d);
    d.tapButton(d.activeLayer(), CSceneNotebook::ENTRY_PRACTICE);
    d.stepSeconds(0.5);
}

void answerPractice(ScreenDriver& d, bool right) {
    openPractice(d);
    auto* practice = d.find<CLayerPractice>();
    if (!practice) return;
    // Sides are 0 and 1, so 1 - side is the other one: with the right answer on side 1, a wrong
    // answer taps side 0, the left button.
    const int side = right ? practice->rightSide() : 1 - practice->rightSide();
    d.tapButton(practice, side == 0 ? CLayerPractice::ENTRY_LEFT : CLayerPractice::ENTRY_RIGHT);
    d.stepSeconds(0.5);
}

}  // namespace

void GalleryNotebook::empty(ScreenDriver& d) {
    GameNotes::GetInstance()->notebook().clear();
    openNotebook(d);
}

void GalleryNotebook::notebook(ScreenDriver& d) {
    fillNotebook();
    openNotebook(d);
}

void GalleryNotebook::notebookScrolled(ScreenDriver& d) {
    fillNotebook();
    openNotebook(d);
    d.touchDown(270, 700);
    for (int i = 1; i <= 20; ++i) {
        // Twenty moves of 25 make 500 and end at 1200, where the touch lifts; a frame after each
        // spreads the drag over time.
        d.touchMove(270, 700 + 25.0f * i);
        d.step();
    }
    d.touchUp(270, 1200);
    d.stepSeconds(1.0);
}

void GalleryNotebook::practiceQuiz(ScreenDriver& d) {
    openPractice(d);
}

void GalleryNotebook::practiceRight(ScreenDriver& d) {
    answerPractice(d, true);
}

void GalleryNotebook::practiceWrong(ScreenDriver& d) {
    answerPractice(d, false);
}
