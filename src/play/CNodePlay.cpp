// The play node: the play screen and the quiz cycle.
//
// [SECTION] Construction and the play screen
// [SECTION] The contestants
// [SECTION] The quiz cycle
// [SECTION] Pause, end and result
#include "play/CNodePlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/AppManager.h"
#include "app/GameNotes.h"
#include "draw/CDraw.h"
#include "draw/SelectMenu.h"
#include "engine/action/Act.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Utf8.h"
#include "play/CNodeBgAni.h"
#include "play/CSpriteChar.h"
#include "quiz/CGameInfo.h"
#include "quiz/CTextTarget.h"
#include "quiz/ContentTables.h"
#include "quiz/QuizTimeline.h"

namespace {

constexpr const char* kGameSheet = "game.png";
constexpr const char* kBoardSheet = "board.png";
constexpr const char* kDigitSheet = "num_0.png";
constexpr const char* kTextSheet = "game_text.png";

// Pictures. The left answer box comes first in "game.png", the right one beside it; the boards
// of the places and the start texts are bands one under the other; the digits stand in a row.
const eng::Rect kAnswerBoxRect(0, 0, 264, 128);
const eng::Rect kCountBoxRect(208, 128, 88, 36);
const eng::Rect kBadgeRect(0, 128, 104, 104);  // the bonus badge; the plain one beside it
const eng::Rect kBoardRect(0, 0, 508, 236);
const eng::Rect kDigitRect(0, 0, 88, 120);
const eng::Rect kStartTextRect(0, 0, 400, 132);

// Screen positions, and positions inside the boxes and the board.
const eng::Vec2 kLevelBoxPosition(88, 926);
const eng::Vec2 kCoinBoxPosition(450, 926);
constexpr float kFirstAnswerX = 136;  // the left box; the right one a step to the right
constexpr float kAnswerStep = 268;
constexpr float kAnswerBoxY = 156;
constexpr float kCountBoxY = 224;
const eng::Vec2 kAnswerTextOnBox[2] = {{136, 66}, {128, 66}};
const eng::Vec2 kCountTextOnBox(44, 18);
const eng::Vec2 kBoardPosition(270, 770);
const eng::Vec2 kBadgeOnBoard(52, 184);
const eng::Vec2 kQuestionOnBoard(254, 124);
const eng::Size kQuestionBox(412, 148);
const eng::Vec2 kDigitPosition(270, 292);
const eng::Vec2 kStartTextPosition(270, 532);

// Texts.
constexpr float kAnswerTextSize = 40;
constexpr float kCountTextSize = 18;
constexpr float kQuestionTextSize = 30;
constexpr float kQuestionLineHeight = 32;
const eng::Color4B kBlack{0, 0, 0, 255};
const eng::Color4B kWhite{255, 255, 255, 255};

// The two halves of the screen the player taps to run to a side.
constexpr int kLeftHalfRight = 268, kRightHalfLeft = 272;

// Motion.
constexpr float kPressedScale = 0.9f;
constexpr float kPressBounceScale = 1.1f;
constexpr float kPressBounceSeconds = 0.2f, kPressSettleSeconds = 0.1f;
constexpr float kStartTextScale = 1.4f;  // a start text shrinks from this into place
constexpr float kStartTextShrink = 0.6f, kStartTextFadeIn = 0.3f, kStartTextFadeOut = 0.6f;
constexpr float kDigitStartScale = 1.2f;
constexpr float kBoardGrow = 0.8f;
constexpr float kBoxGrow = 0.3f;
constexpr float kEaseRate = 2.0f;
constexpr float kElasticPeriod = 1.0f;

// The question and answers come from the quiz state as whole texts.
class LabelTarget : public CTextTarget {
public:
    explicit LabelTarget(eng::Label* label) : m_label(label) {}
    void setTargetText(const std::string& text) override {
        if (m_label) m_label->setString(text);
    }

private:
    eng::Label* m_label;
};

// Longer answers are drawn smaller so they stay inside their box.
float answerScale(int characters) {
    if (characters >= 11) return 0.5f;
    if (characters >= 9) return 0.6f;
    if (characters >= 7) return 0.75f;
    return 1.0f;
}

int placeOf(int currentBg) {
    return currentBg >= 0 && currentBg < CGameInfo::kPlaces ? currentBg : 0;
}

}  // namespace

// [SECTION] Construction and the play screen ------------------------------------------------------

CNodePlay::CNodePlay() = default;
CNodePlay::~CNodePlay() = default;

std::shared_ptr<CNodePlay> CNodePlay::create() {
    auto node = std::make_shared<CNodePlay>();
    if (!node->init()) return nullptr;
    return node;
}

void CNodePlay::InitVar() {
    m_countLabel[0] = m_countLabel[1] = nullptr;
    m_questionLabel = nullptr;
    m_answerLabel[0] = m_answerLabel[1] = nullptr;
    m_screamPlayed = false;
}

bool CNodePlay::init() {
    InitVar();
    m_draw = CDraw::GetInstance();
    m_app = AppManager::GetInstance();
    m_gameInfo = CGameInfo::GetInstance();
    // The room decides the flying objects and the board, so it is chosen before either reads it.
    m_app->setBG();

    m_draw->makeDefaultSprite(this, 0, 0, true, TAG_BACK_EFFECTS, CDraw::kNoZOrder);
    m_draw->makeDefaultSprite(this, 0, 0, true, TAG_CONTESTANTS, CDraw::kNoZOrder);
    if (std::shared_ptr<CNodeBgAni> bgAni = CNodeBgAni::create()) addChild(bgAni, 0, TAG_BG_ANI);
    m_draw->makeDefaultSprite(this, 0, 0, true, TAG_EFFECTS, CDraw::kNoZOrder);
    initSpriteUI();
    return true;
}

void CNodePlay::initSpriteUI() {
    if (eng::Sprite* bg = m_app->make_main_bg(this)) {
        bg->setTag(TAG_BG);
        reorderChild(bg, -1);
    }
    if (eng::Sprite* level =
            m_app->makeLevelBox(this, m_app->userLevel, kLevelBoxPosition.x, kLevelBoxPosition.y)) {
        level->setTag(TAG_LEVEL_BOX);
    }
    if (eng::Sprite* coins = m_app->makeCoinBox(this, m_app->coinCount, kCoinBoxPosition.x,
                                                kCoinBoxPosition.y, false)) {
        coins->setTag(TAG_COIN_BOX);
        m_app->updateGamePlusCoin(coins, 0);
    }

    eng::Sprite* quiz = m_draw->makeDefaultSprite(this, 0, 0, false, TAG_QUIZ, CDraw::kNoZOrder);
    quiz->setOpacity(0);
    quiz->setCascadeOpacity(true);
    initAnswerBoxes(quiz);
    initBoard(quiz);

    TexturePtr digits = m_draw->GetTexture(CDraw::kGameFolder, kDigitSheet);
    eng::Sprite* digit =
        m_draw->createSpriteWithTexture(quiz, digits, kDigitRect, kDigitPosition, ALIGN_CENTER);
    digit->setTag(TAG_DIGIT);
}

void CNodePlay::initAnswerBoxes(eng::Node* quiz) {
    TexturePtr game = m_draw->GetTexture(CDraw::kGameFolder, kGameSheet);
    for (int i = 0; i < 2; ++i) {
        const float x = kFirstAnswerX + kAnswerStep * i;
        eng::Rect boxRect = kAnswerBoxRect;
        boxRect.x += kAnswerBoxRect.width * i;
        eng::Sprite* box = m_draw->createSpriteWithTexture(
            quiz, game, boxRect, eng::Vec2(x, kAnswerBoxY), ALIGN_CENTER, true, 0.0f);
        box->setTag(TAG_ANSWER_LEFT + i);
        m_answerLabel[i] =
            m_draw->DrawText(box, "", kAnswerTextOnBox[i].x, kAnswerTextOnBox[i].y,
                             CDraw::kGameFont, kAnswerTextSize, kBlack, ALIGN_CENTER);

        eng::Sprite* count = m_draw->createSpriteWithTexture(
            quiz, game, kCountBoxRect, eng::Vec2(x, kCountBoxY), ALIGN_CENTER);
        count->setTag(TAG_COUNT_LEFT + i);
        count->setCascadeOpacity(true);
        m_countLabel[i] = m_draw->DrawText(count, "0명", kCountTextOnBox.x, kCountTextOnBox.y,
                                           CDraw::kGameFont, kCountTextSize, kWhite, ALIGN_CENTER);
    }
}

void CNodePlay::initBoard(eng::Node* quiz) {
    const int row = placeOf(m_app->currentBg) % 4;  // places 0 and 4 share a board
    TexturePtr boardTexture = m_draw->GetTexture(CDraw::kGameFolder, kBoardSheet);
    eng::Rect boardRect = kBoardRect;
    boardRect.y += kBoardRect.height * row;
    eng::Sprite* board = m_draw->createSpriteWithTexture(quiz, boardTexture, boardRect,
                                                         kBoardPosition, ALIGN_CENTER);
    board->setTag(TAG_BOARD);
    board->setCascadeOpacity(true);

    TexturePtr game = m_draw->GetTexture(CDraw::kGameFolder, kGameSheet);
    eng::Sprite* badge =
        m_draw->createSpriteWithTexture(board, game, kBadgeRect, kBadgeOnBoard, ALIGN_CENTER);
    badge->setTag(TAG_BADGE);

    std::shared_ptr<eng::Label> question =
        eng::Label::create("", CDraw::kGameFont, kQuestionTextSize, kQuestionBox,
                           eng::TextHAlign::Center, eng::TextVAlign::Center);
    if (question) {
        question->setTextColor(kWhite);
        question->setLineHeight(kQuestionLineHeight);
        question->setPosition(kQuestionOnBoard);
        m_questionLabel = static_cast<eng::Label*>(board->addChild(question, 1));
    }
}

void CNodePlay::init_button(S_SELECT_MENU_TABLE& table) {
    table.addPlaceholder();
    const int width = static_cast<int>(CDraw::kDesignWidth);
    const int height = static_cast<int>(CDraw::kDesignHeight);
    table.add(quizChild(TAG_ANSWER_LEFT), 0, kLeftHalfRight, 0, height);
    table.add(quizChild(TAG_ANSWER_RIGHT), kRightHalfLeft, width, 0, height);
}

eng::Node* CNodePlay::quizChild(int tag) const {
    eng::Node* quiz = childByTag(TAG_QUIZ);
    return quiz ? quiz->childByTag(tag) : nullptr;
}

void CNodePlay::setDigit(int digit) {
    auto* sprite = dynamic_cast<eng::Sprite*>(quizChild(TAG_DIGIT));
    if (!sprite) return;
    eng::Rect rect = kDigitRect;
    rect.x += kDigitRect.width * digit;
    sprite->setTextureRect(rect);
}

// [SECTION] The contestants -----------------------------------------------------------------------

// A save that names no character of the book plays the first one.
int CNodePlay::ownCharacter() const {
    const int own = m_gameInfo->userCharacter;
    return own >= 0 && own < kCharCount ? own : 0;
}

CSpriteChar* CNodePlay::contestant(int number) const {
    eng::Node* crowd = childByTag(TAG_CONTESTANTS);
    return crowd ? crowd->childByTagAs<CSpriteChar>(number) : nullptr;
}

void CNodePlay::make_char() {
    eng::Node* crowd = childByTag(TAG_CONTESTANTS);
    if (!crowd) return;
    crowd->removeAllChildren();
    const int own = ownCharacter();
    for (int i = 0; i < CGameInfo::kContestants; ++i) {
        const int draw = m_gameInfo->charDraw[i];
        const int character = draw == 0 ? own : m_app->get_dummy_character(draw);
        std::shared_ptr<CSpriteChar> sprite = CSpriteChar::create();
        if (!sprite) continue;
        sprite->init_char(i, character, m_gameInfo->startSlots[i]);
        crowd->addChild(sprite);
    }
}

// [SECTION] The quiz cycle ------------------------------------------------------------------------

void CNodePlay::game_start() {
    m_gameInfo->init();
    GameNotes::GetInstance()->beginGame();
    make_char();
    m_app->PlayEff(SND_CROWD, false);
    const float wait = eff_txt_count();
    CDraw::delay_and_callfunc(this, wait, [this] { onGameStart(); });
}

float CNodePlay::eff_txt_count() {
    effAni_txt(0, 0);
    effAni_txt(QuizTimeline::kReadyToGo, 1);
    m_app->PlayEff(SND_READY, false);
    m_app->PlayEffAfterDelay(QuizTimeline::kReadyToGo, SND_GO, this, false, 1.0f);
    return QuizTimeline::kStartTexts;
}

void CNodePlay::effAni_txt(float delay, int row) {
    TexturePtr texts = m_draw->GetTexture(CDraw::kGameFolder, kTextSheet);
    eng::Rect rect = kStartTextRect;
    rect.y += kStartTextRect.height * row;
    eng::Sprite* text = m_draw->createSpriteWithTexture(this, texts, rect, kStartTextPosition,
                                                        ALIGN_CENTER, false, kStartTextScale);
    reorderChild(text, kTextZOrder + row);
    text->setOpacity(0);  // it fades in as it shrinks into place
    using eng::Act;
    text->runAction(Act::sequence(
        {Act::delay(delay),
         Act::spawn({Act::show(), Act::easeInOut(Act::scaleTo(kStartTextShrink, 1.0f), kEaseRate),
                     Act::fadeIn(kStartTextFadeIn)}),
         Act::fadeOut(kStartTextFadeOut), Act::removeSelf()}));
}

void CNodePlay::onGameStart() {
    initQuizUI();
    start_quiz();
}

void CNodePlay::onQuizContinue() {
    initQuizUI();
    start_quiz();
}

void CNodePlay::initQuizUI() {
    for (int tag : {TAG_ANSWER_LEFT, TAG_ANSWER_RIGHT}) {
        if (eng::Node* box = quizChild(tag)) {
            box->setVisible(true);
            box->setScale(0.0f);
            box->setOpacity(255);
        }
    }
    for (int tag : {TAG_COUNT_LEFT, TAG_COUNT_RIGHT}) {
        if (eng::Node* box = quizChild(tag)) {
            box->setScale(1.0f);
            box->setOpacity(255);
        }
    }
    for (eng::Label* label : {m_questionLabel, m_answerLabel[0], m_answerLabel[1]}) {
        if (label) label->setString("");
    }
    setDigit(3);
    m_gameInfo->reset_ox_count();
    updateOXCount();
    CDraw::SetSpriteVisible(childByTag(TAG_LEVEL_BOX), true);
    CDraw::SetSpriteVisible(childByTag(TAG_COIN_BOX), true);
}

void CNodePlay::start_quiz() {
    using eng::Act;
    if (eng::Node* quiz = childByTag(TAG_QUIZ)) {
        quiz->runAction(
            Act::sequence({Act::spawn({Act::show(), Act::fadeIn(QuizTimeline::kFadeIn)}),
                           Act::call([this] { onStartQuiz(); })}));
    }
    eng::Node* digit = quizChild(TAG_DIGIT);
    if (digit) digit->setScale(kDigitStartScale);
    m_gameInfo->quiz_start();
    m_timerStep =
        static_cast<int>(std::floor(QuizTimeline::kAnswerTime / QuizTimeline::kTimerStep));

    LabelTarget question(m_questionLabel);
    LabelTarget left(m_answerLabel[0]);
    LabelTarget right(m_answerLabel[1]);
    m_gameInfo->make_default_quiz(&question, &left, &right);
    fitAnswerLabels();

    if (eng::Node* board = quizChild(TAG_BOARD)) {
        board->setVisible(false);
        board->setScale(0.0f);
        auto* badge = dynamic_cast<eng::Sprite*>(board->childByTag(TAG_BADGE));
        eng::Rect frame = kBadgeRect;
        if (m_gameInfo->bonus != 1) frame.x += kBadgeRect.width;
        if (badge) badge->setTextureRect(frame);
    }
}

void CNodePlay::fitAnswerLabels() {
    int longest = 0;
    for (eng::Label* label : m_answerLabel) {
        if (label)
            longest =
                std::max(longest, static_cast<int>(eng::utf8::countCodePoints(label->string())));
    }
    const float scale = answerScale(longest);
    for (eng::Label* label : m_answerLabel) {
        if (label) label->setScale(scale);
    }
}

void CNodePlay::onStartQuiz() {
    using eng::Act;
    quizStart();
    if (eng::Node* board = quizChild(TAG_BOARD)) {
        board->runAction(Act::spawn(
            {Act::show(), Act::elasticOut(Act::scaleTo(kBoardGrow, 1.0f), kElasticPeriod)}));
    }
    for (int tag : {TAG_ANSWER_LEFT, TAG_ANSWER_RIGHT, TAG_DIGIT}) {
        if (eng::Node* node = quizChild(tag)) {
            node->runAction(Act::easeInOut(Act::scaleTo(kBoxGrow, 1.0f), kEaseRate));
        }
    }
    m_app->PlayEff(SND_QUIZ, false);
}

void CNodePlay::quizStart() {
    for (int slot = 0; slot < CGameInfo::kSlots; ++slot) {
        const int number = m_gameInfo->get_game_area(slot);
        if (number <= 0) continue;
        if (CSpriteChar* other = contestant(number)) other->set_delay_for_answer();
    }
    if (auto* bgAni = childByTagAs<CNodeBgAni>(TAG_BG_ANI)) bgAni->start_bg_ani();
}

bool CNodePlay::proc_node(float dt) {
    switch (m_gameInfo->state) {
        case CGameInfo::STATE_QUIZ:
            if (!procQuizTime(dt)) {
                quizDecide();
                return true;
            }
            updateOXCount();
            return true;
        case CGameInfo::STATE_ACTION:
            if (procQuizResult(dt)) return true;
            return !quizResult();
        default:
            return true;
    }
}

bool CNodePlay::procQuizTime(float dt) {
    const float left = m_gameInfo->calc_quizTime(dt);
    if (left <= 0.0f) {
        setDigit(0);
        m_app->PlayEff(SND_TICK, false);
        return false;
    }
    const int step = static_cast<int>(std::floor(left / QuizTimeline::kTimerStep));
    const int shown = std::min(step + 1, 3);
    setDigit(shown);
    if ((shown == 1 || shown == 2) && step != m_timerStep) m_app->PlayEff(SND_TICK, false);
    m_timerStep = step;
    return true;
}

void CNodePlay::updateOXCount() {
    char text[32];
    for (int side = 0; side < 2; ++side) {
        if (!m_countLabel[side]) continue;
        std::snprintf(text, sizeof text, "%d명", m_gameInfo->get_count_ox(side));
        m_countLabel[side]->setString(text);
    }
}

bool CNodePlay::is_key_able(int index) const {
    return index == 0 ? m_gameInfo->isPauseKey() : m_gameInfo->isOXKey();
}

void CNodePlay::touchend_answer(int index) {
    if (index != 1 && index != 2) return;
    using eng::Act;
    if (eng::Node* box = quizChild(TAG_ANSWER_LEFT + index - 1)) {
        box->stopAllActions();
        box->setScale(kPressedScale);
        box->runAction(Act::sequence({Act::scaleTo(kPressBounceSeconds, kPressBounceScale),
                                      Act::scaleTo(kPressSettleSeconds, 1.0f)}));
    }
    if (CSpriteChar* player = contestant(0)) {
        player->move_ox(index - 1);
        player->setCommentTextByUser(index - 1);
    }
}

void CNodePlay::quizDecide() {
    m_gameInfo->quiz_decide();
    GameNotes::GetInstance()->recordAnswer(
        m_gameInfo->quizIndex, CGameInfo::sideOfSlot(m_gameInfo->userSlot), m_gameInfo->rightSide);
    CDraw::SetSpriteVisible(quizChild(TAG_ANSWER_LEFT), false);
    CDraw::SetSpriteVisible(quizChild(TAG_ANSWER_RIGHT), false);
    m_app->PlayEff(m_gameInfo->isUserRight() ? SND_RIGHT : SND_WRONG, false);
    if (CSpriteChar* player = contestant(0)) player->setCommentTextByUser(-1);
    CDraw::delay_and_callfunc(this, QuizTimeline::kDecideWait, [this] { quizResultAction(); });
}

// True when the game has ended (won or lost).
bool CNodePlay::quizResult() {
    const int result = m_gameInfo->quiz_result();
    if (result == CGameInfo::RESULT_GOES_ON || result == CGameInfo::RESULT_WON) {
        m_gameInfo->addResultCoin();
        makeAniReward();
    }
    reset_RightGroup();
    if (result == CGameInfo::RESULT_WON || result == CGameInfo::RESULT_LOST) {
        m_app->lastGameWon = result == CGameInfo::RESULT_WON;
        return true;
    }
    ++m_gameInfo->passCount;
    quizContinue();
    return false;
}

void CNodePlay::quizContinue() {
    m_gameInfo->movingCount = 0;
    CDraw::delay_and_callfunc(this, QuizTimeline::kContinueWait, [this] { onQuizContinue(); });
}

void CNodePlay::makeAniReward() {
    m_app->makeAniCoinPlus(this, childByTag(TAG_COIN_BOX), m_gameInfo->resultCoin, true);
}

// [SECTION] Pause, end and result -----------------------------------------------------------------

void CNodePlay::set_game_pause() {
    freezeGame(true);
}

void CNodePlay::set_game_resume() {
    freezeGame(false);
}

// While the game is paused nothing of it moves: every node under the play node stops (the
// contestants and their bubbles, the quiz board and its countdown, the room's animation, the
// start texts, a coin reward on its way), and the contestants and effects are hidden. Nodes
// that were already stopped stay stopped when the game goes on.
void CNodePlay::freezeGame(bool frozen) {
    if (frozen == m_gamePaused) return;
    m_gamePaused = frozen;
    if (frozen) {
        m_frozen.clear();
        pauseTree(*this);
    } else {
        for (const std::weak_ptr<eng::Node>& node : m_frozen) {
            if (std::shared_ptr<eng::Node> alive = node.lock()) alive->resume();
        }
        m_frozen.clear();
    }
    for (int tag : {TAG_CONTESTANTS, TAG_BACK_EFFECTS, TAG_EFFECTS}) {
        if (eng::Node* node = childByTag(tag)) node->setVisible(!frozen);
    }
}

void CNodePlay::pauseTree(eng::Node& node) {
    if (!node.isPaused()) {
        node.pause();
        m_frozen.push_back(node.self());
    }
    for (const std::shared_ptr<eng::Node>& child : node.children()) pauseTree(*child);
}

void CNodePlay::set_game_over() {
    m_gameInfo->game_over();
    CDraw::SetSpriteVisible(childByTag(TAG_QUIZ), false);
}

void CNodePlay::set_game_result() {
    for (int tag : {TAG_CONTESTANTS, TAG_QUIZ, TAG_COIN_BOX}) {
        CDraw::SetSpriteVisible(childByTag(tag), false);
    }
    pause();
    m_app->setGameResult(m_gameInfo->quizIndex, m_gameInfo->resultCoin, m_gameInfo->passCount,
                         m_gameInfo->getRemainPlayer());
}
