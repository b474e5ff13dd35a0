// A practice round of the notebook's quizzes.
//
// [SECTION] Building
// [SECTION] One quiz
// [SECTION] Input
#include "layers/CLayerPractice.h"

#include <cstdio>
#include <random>
#include <string>

#include "app/AppManager.h"
#include "app/GameNotes.h"
#include "draw/CDraw.h"
#include "draw/NoteArt.h"
#include "draw/PageHeader.h"
#include "draw/QuizCard.h"
#include "engine/action/Act.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Utf8.h"
#include "quiz/ContentTables.h"
#include "quiz/Random.h"

namespace {

constexpr int kRightSound = 16;
constexpr int kWrongSound = 17;
constexpr int kQuizSound = 11;

// The game's quiz board and answer boxes, where the game puts them.
const eng::Vec2 kBoardAt{270, 770};
// These are coordinates on the board, not the screen, because the label becomes a child of the
// board sprite; 254 is half of the board's width of 508.
const eng::Vec2 kQuestionOnBoard{254, 124};
const eng::Size kQuestionBox{412, 148};
constexpr float kQuestionSize = 30;
constexpr float kQuestionLineHeight = 32;
constexpr float kAnswerY = 156;
constexpr float kAnswerSize = 40;
constexpr float kPlaces = 5;

const eng::Vec2 kProgressAt{270, 916};
constexpr float kProgressSize = 24;
const eng::Vec2 kNextAt{270, 330};
const eng::Vec2 kMarkAt{270, 590};
constexpr float kMarkScale = 1.6f;
const eng::Vec2 kExplanationAt{270, 470};
const eng::Size kExplanationBox{460, 120};
constexpr float kExplanationSize = 24;
const eng::Vec2 kLearnedAt{270, 395};
constexpr float kLearnedSize = 22;
constexpr float kToastY = 490;
constexpr float kToastSeconds = 2.0f;
const eng::Color4F kBand{0.0f, 0.0f, 0.0f, 0.6f};
const eng::Color4F kTopBand{0.0f, 0.0f, 0.0f, 0.35f};
// One past TAG_LEARNED, so the band cannot be mistaken for a child tagged from the header's list.
constexpr int kBandTag = 8;
constexpr float kDimmed = 110;

const eng::Color4B kWhite{255, 255, 255, 255};
const eng::Color4B kBlack{0, 0, 0, 255};
const eng::Color4B kLearnedColour{170, 255, 140, 255};

// One scale serves both answers, taken from the longer one, so that neither half looks more
// important. Code points are counted instead of bytes because a Hangul syllable takes three bytes
// in UTF-8. Answers of 4 and 9 characters give n = 9, so both are drawn at 0.6.
float answerScale(const std::string& a, const std::string& b) {
    const size_t n = std::max(eng::utf8::countCodePoints(a), eng::utf8::countCodePoints(b));
    if (n >= 11) return 0.5f;
    if (n >= 9) return 0.6f;
    if (n >= 7) return 0.75f;
    return 1.0f;
}

// The result goes straight into a background file name and a board row, so anything outside 0 to 4
// falls back to 0: a stored 4 stays 4, while -1 or 5 becomes 0.
int placeOf(int32_t currentBg) {
    return currentBg >= 0 && currentBg < kPlaces ? currentBg : 0;
}

}  // namespace

// [SECTION] Building ------------------------------------------------------------------------------

bool CLayerPractice::init() {
    if (!CZorvLayer::init()) return false;
    m_menu.clear();
    makeListeners();
    Notebook& notebook = GameNotes::GetInstance()->notebook();
    m_quizzes = notebook.practiceQuizzes();
    // An empty round must stop here: showQuiz would otherwise index QUIZ_DATA with the -1 of
    // currentQuiz. Nothing has been recorded or saved at this point, so a refused round leaves the
    // notebook as it was.
    if (m_quizzes.empty()) return false;
    notebook.beginPracticeRound();
    GameNotes::GetInstance()->save();
    buildScreen();
    showQuiz();
    return true;
}

// Builds every node once, with empty texts; showQuiz fills them for each quiz. The order in which
// buttons enter m_menu has to follow enum Entry (back, left, right, next), since the touch handler
// and isButtonEnabled tell buttons apart by that index alone.
void CLayerPractice::buildScreen() {
    // The room of the last place, behind the board, as in a game but with nobody in it.
    TexturePtr background = m_draw->GetTexture(
        CDraw::kGameFolder, "game_bg_" + std::to_string(placeOf(m_app->currentBg)) + ".jpg");
    m_draw->createSpriteWithTexture(this, background, eng::Rect(0, 0, 540, 960),
                                    eng::Vec2(270, 480), ALIGN_CENTER);
    m_draw->make_blind(this, 0, 872, CDraw::kDesignWidth, 88, kTopBand);
    TexturePtr sheet = NoteArt::sheet();
    PageHeader::makeBackButton(this, sheet, NoteArt::kBackRect, m_menu);
    m_progress = m_draw->DrawText(this, "", kProgressAt.x, kProgressAt.y, CDraw::kGameFont,
                                  kProgressSize, kWhite, ALIGN_CENTER);

    TexturePtr boards = m_draw->GetTexture(CDraw::kGameFolder, "board.png");
    const int row = placeOf(m_app->currentBg) % 4;  // places 0 and 4 share a board
    // The boards are stacked in one picture, 236 high each, so row 3 is cut from y = 708.
    eng::Sprite* board = m_draw->createSpriteWithTexture(
        this, boards, eng::Rect(0, 236.0f * row, 508, 236), kBoardAt, ALIGN_CENTER);
    board->setTag(TAG_BOARD);
    if (auto question = eng::Label::create("", CDraw::kGameFont, kQuestionSize, kQuestionBox,
                                           eng::TextHAlign::Center, eng::TextVAlign::Center)) {
        question->setTextColor(kWhite);
        question->setLineHeight(kQuestionLineHeight);
        question->setPosition(kQuestionOnBoard);
        m_question = static_cast<eng::Label*>(board->addChild(question, 1));
    }

    TexturePtr game = m_draw->GetTexture(CDraw::kGameFolder, "game.png");
    for (int i = 0; i < 2; ++i) {
        eng::Sprite* box =
            m_draw->createSpriteWithTexture(this, game, eng::Rect(264.0f * i, 0, 264, 128),
                                            eng::Vec2(136.0f + 268.0f * i, kAnswerY), ALIGN_CENTER);
        // The tags of the two halves must stay adjacent: here, in showQuiz and in answer a half is
        // found as TAG_ANSWER_LEFT plus 0 or 1.
        box->setTag(TAG_ANSWER_LEFT + i);
        m_answers[i] = m_draw->DrawText(box, "", i == 0 ? 136.0f : 128.0f, 66, CDraw::kGameFont,
                                        kAnswerSize, kBlack, ALIGN_CENTER);
        // The touch area is far larger than the box: nearly half the screen, up to y = 860, below
        // the top band that starts at 872. The halves leave a gap from 268 to 272. The next button
        // lies across both of them, which works only because isButtonEnabled never has the halves
        // and the next button on together.
        m_menu.add(box, i == 0 ? 0 : 272, i == 0 ? 268 : 540, 0, 860);
    }

    // The band spans y 380 to 630, behind the mark at 590, the explanation at 470 and the learned
    // line at 395. It stays hidden until answer shows it.
    if (eng::Node* band = m_draw->make_blind(this, 0, 380, CDraw::kDesignWidth, 250, kBand)) {
        band->setTag(kBandTag);
        band->setVisible(false);
    }
    if (auto text = eng::Label::create("", CDraw::kGameFont, kExplanationSize, kExplanationBox,
                                       eng::TextHAlign::Center, eng::TextVAlign::Center)) {
        text->setAnchorPoint({0.5f, 0.5f});
        text->setPosition(kExplanationAt);
        text->setTextColor(kWhite);
        m_explanation = static_cast<eng::Label*>(addChild(text, 1, TAG_EXPLANATION));
    }
    m_draw
        ->DrawText(this, "", kLearnedAt.x, kLearnedAt.y, CDraw::kGameFont, kLearnedSize,
                   kLearnedColour, ALIGN_CENTER)
        ->setTag(TAG_LEARNED);
    eng::Sprite* nextButton = m_draw->createSpriteWithTexture(this, sheet, NoteArt::kNextButtonRect,
                                                              kNextAt, ALIGN_CENTER);
    nextButton->setTag(TAG_NEXT);
    m_menu.add(nextButton, 170, 370, 290, 370);
}

// [SECTION] One quiz ------------------------------------------------------------------------------

int32_t CLayerPractice::currentQuiz() const {
    // Returns -1 once next has stepped past the last quiz, so a caller has to check before using
    // the result as an index.
    return m_current < quizCount() ? m_quizzes[m_current] : -1;
}

// Puts the screen back to the unanswered state, undoing whatever answer changed for the quiz
// before. It needs a valid m_current: init guarantees one by refusing an empty list, and next by
// leaving at the end of the round.
void CLayerPractice::showQuiz() {
    const int32_t quiz = currentQuiz();
    const S_QUIZ_DATA& data = QUIZ_DATA[quiz];
    // The side of the right answer is drawn anew for each quiz, as in a game, but with a
    // generator of its own: practice leaves the game's shared draws as they would have been.
    std::minstd_rand draw(static_cast<uint32_t>(Random::clockSeconds()) +
                          static_cast<uint32_t>(quiz * 131 + m_current));
    // Remainders 0 to 499 put the right answer on the left and 500 to 999 on the right, an even
    // split. The quiz and its position are part of the seed, so the side does not hang on the
    // clock's second alone.
    m_rightSide = draw() % 1000 > 499 ? 1 : 0;

    char number[16];
    std::snprintf(number, sizeof number, "%d. ", m_current + 1);
    if (m_question) m_question->setString(number + std::string(data.question));
    const std::string left = m_rightSide == 0 ? data.answer : data.wrong;
    const std::string right = m_rightSide == 0 ? data.wrong : data.answer;
    const float scale = answerScale(left, right);
    for (int i = 0; i < 2; ++i) {
        if (!m_answers[i]) continue;
        m_answers[i]->setString(i == 0 ? left : right);
        m_answers[i]->setScale(scale);
        if (eng::Node* box = childByTag(TAG_ANSWER_LEFT + i)) {
            // The same nodes serve the whole round, so the fading of the last wrong answer has to
            // be taken back here.
            box->setOpacity(255);
            box->setScale(1.0f);
        }
    }
    char progress[48];
    std::snprintf(progress, sizeof progress, "연습 %d / %d", m_current + 1, quizCount());
    if (m_progress) m_progress->setString(progress);
    // These are the four nodes that answer shows; a node added to one of the two lists belongs in
    // the other as well.
    for (int tag : {kBandTag, static_cast<int>(TAG_EXPLANATION), static_cast<int>(TAG_NEXT),
                    static_cast<int>(TAG_LEARNED)}) {
        CDraw::SetSpriteVisible(childByTag(tag), false);
    }
    // The mark is made afresh by each answer, with a picture that depends on the result, so it is
    // removed here instead of hidden.
    removeChildByTag(TAG_MARK);
    m_app->PlayEff(kQuizSound, false);
    m_answered = false;
    m_state = STATE_NORMAL;
}

// Takes 0 for the left half and 1 for the right. It must run once per quiz, as a second call would
// count and record the answer again; touches are held off by isButtonEnabled and keys by their own
// test of m_answered.
void CLayerPractice::answer(int side) {
    const int32_t quiz = currentQuiz();
    const bool right = side == m_rightSide;
    const bool learned = GameNotes::GetInstance()->recordPracticeAnswer(quiz, right);
    ++m_answeredCount;
    m_rightCount += right ? 1 : 0;
    m_learnedCount += learned ? 1 : 0;
    m_app->PlayEff(right ? kRightSound : kWrongSound, false);

    if (eng::Node* chosen = childByTag(TAG_ANSWER_LEFT + side)) {
        chosen->runAction(
            eng::Act::sequence({eng::Act::scaleTo(0.2f, 1.1f), eng::Act::scaleTo(0.1f, 1.0f)}));
    }
    // This is the half with the wrong answer, whichever one the player chose: with m_rightSide 0
    // it is tag 3, the right half. After a wrong choice the same box both swells and fades.
    if (eng::Node* other = childByTag(TAG_ANSWER_LEFT + (1 - m_rightSide))) {
        other->setOpacity(static_cast<uint8_t>(kDimmed));  // the wrong answer fades back
    }
    // A check for a right answer, the game's cross for a wrong one.
    const eng::Rect& markRect =
        QuizCard::markRect(right ? QuizCard::Mark::Learned : QuizCard::Mark::Wrong);
    if (eng::Sprite* mark = m_draw->createSpriteWithTexture(
            this, NoteArt::sheet(), markRect, kMarkAt, ALIGN_CENTER, true, kMarkScale)) {
        mark->setTag(TAG_MARK);
        // Lifts the mark above the explanation, which was added at order 1.
        mark->setLocalZOrder(2);
    }
    if (m_explanation) m_explanation->setString(QuizCard::explanationText(quiz));
    if (auto* note = dynamic_cast<eng::Label*>(childByTag(TAG_LEARNED))) {
        // The line is made visible below in either case, so the text has to be emptied when
        // nothing was learned, or the message of an earlier quiz would return.
        note->setString(learned ? "익혔습니다! 오답 노트에 익힌 문제로 남습니다" : "");
    }
    for (int tag : {kBandTag, static_cast<int>(TAG_EXPLANATION), static_cast<int>(TAG_NEXT),
                    static_cast<int>(TAG_LEARNED)}) {
        CDraw::SetSpriteVisible(childByTag(tag), true);
    }
    m_answered = true;
}

// The position moves first and is tested after. In a round of 3, the call at position 2 makes it 3
// and leaves with RESULT_FINISHED, so showQuiz never sees a position past the end.
void CLayerPractice::next() {
    ++m_current;
    if (m_current >= quizCount()) {
        leave(RESULT_FINISHED);
        return;
    }
    showQuiz();
}

void CLayerPractice::leave(int result) {
    // Keeps a second request to leave from showing the toast and closing the popup again.
    if (m_state == STATE_END) return;
    // The summary goes on the layer below because this one is about to close. It counts answered
    // quizzes, not the length of the round: leaving a round of 10 after 4 answers, 3 of them
    // right, reports 4 and 3. Leaving before the first answer shows nothing.
    if (CZorvLayer* below = opener(); below && m_answeredCount > 0) {
        char text[128];
        std::snprintf(text, sizeof text, "%d문제 중 %d문제 정답 · 새로 익힌 문제 %d개",
                      m_answeredCount, m_rightCount, m_learnedCount);
        m_app->showImgToast(below, text, kToastY, kToastSeconds, 0);
    }
    closePopup(result);
}

// [SECTION] Input ---------------------------------------------------------------------------------

bool CLayerPractice::isButtonEnabled(int index) const {
    // While a quiz waits the halves answer; once answered only the next button goes on.
    if (index == ENTRY_NEXT) return m_answered;
    if (index == ENTRY_LEFT || index == ENTRY_RIGHT) return !m_answered;
    return true;
}

bool CLayerPractice::onTouchBegan(const eng::Touch& touch, eng::Event&) {
    pressButton(touch);
    return true;  // nothing under practice reacts to a touch
}

void CLayerPractice::onTouchEnded(const eng::Touch& touch, eng::Event&) {
    switch (releaseButton(touch)) {
        case ENTRY_BACK:
            leave(RESULT_LEFT);
            break;
        case ENTRY_LEFT:
            answer(0);
            break;
        case ENTRY_RIGHT:
            answer(1);
            break;
        case ENTRY_NEXT:
            next();
            break;
        default:
            break;
    }
}

void CLayerPractice::onKeyReleased(eng::KeyCode key, eng::Event& event) {
    // Outside the normal state the key is left alone, and its event travels on to other listeners.
    if (m_state != STATE_NORMAL) return;
    event.stopPropagation();
    switch (key) {
        case eng::KeyCode::Back:
            m_app->PlayDefaultButton();
            leave(RESULT_LEFT);
            break;
        case eng::KeyCode::Left:
        case eng::KeyCode::Right:
            // Keys do not pass through the button table, so the rule of isButtonEnabled is
            // repeated here and for Enter and Space below.
            if (!m_answered) answer(key == eng::KeyCode::Left ? 0 : 1);
            break;
        case eng::KeyCode::Enter:
        case eng::KeyCode::Space:
            if (m_answered) next();
            break;
        default:
            break;
    }
}
