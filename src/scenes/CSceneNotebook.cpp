// The notebook screen.
//
// [SECTION] Building
// [SECTION] Input
// [SECTION] Practice and leaving
#include "scenes/CSceneNotebook.h"

#include <cstdio>
#include <string>

#include "app/AppManager.h"
#include "app/GameNotes.h"
#include "draw/CDraw.h"
#include "draw/CardList.h"
#include "draw/NoteArt.h"
#include "draw/PageHeader.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "layers/CLayerPractice.h"
#include "quiz/ContentTables.h"
#include "scenes/CSceneRecord.h"

namespace {

const eng::Vec2 kTitleAt{270, 900};
const eng::Vec2 kCountAt{270, 832};
constexpr float kCountSize = 22;
const eng::Vec2 kPracticeAt{270, 140};
// The touch area is the rectangle around kPracticeAt: x 150..390 and y 100..180 have their middle
// at 270, 140. Move the two together, or the picture and the place that reacts drift apart.
constexpr int kPracticeLeft = 150, kPracticeRight = 390, kPracticeBottom = 100, kPracticeTop = 180;
const eng::Vec2 kListCorner{20, 190};
const eng::Size kListSize{500, 616};
const eng::Vec2 kEmptyAt{270, 520};
const eng::Size kEmptyBox{440, 160};
constexpr float kEmptySize = 26;
// Opacity out of 255 for the practice button while there is nothing to practise.
constexpr uint8_t kUnavailable = 120;

const eng::Color4B kInk{43, 35, 64, 255};

// Builds a card's heading: the miss count, then at most one suffix. The learned test comes first,
// so a learned quiz does not also ask for another right answer. With missCount 3, rightInRow 1 and
// not yet learned, the line is "틀린 횟수 3회 · 한 번 더 맞히면 익힘". That suffix promises that one more right
// answer is enough, so it has to change together with the rule behind learned().
std::string heading(const NotebookEntry& e) {
    char text[96];
    std::snprintf(text, sizeof text, "틀린 횟수 %d회", static_cast<int>(e.missCount));
    std::string line = text;
    if (e.learned()) {
        line += " · 익힌 문제";
    } else if (e.rightInRow > 0) {
        line += " · 한 번 더 맞히면 익힘";
    }
    return line;
}

}  // namespace

std::shared_ptr<eng::Scene> CSceneNotebook::createScene() {
    return makeScene<CSceneNotebook>();
}

// Makes one card per entry in the order the notebook gives them, without sorting. An entry's quiz
// number is used directly as an index into QUIZ_DATA, so it must be a valid one. An empty notebook
// gives an empty vector.
std::vector<QuizCard::Content> CSceneNotebook::cardsOf(const Notebook& notebook) {
    std::vector<QuizCard::Content> cards;
    for (const NotebookEntry& e : notebook.entries()) {
        QuizCard::Content card;
        card.quiz = e.quiz;
        card.heading = heading(e);
        card.answers = std::string("정답: ") + QUIZ_DATA[e.quiz].answer;
        card.mark = e.learned() ? QuizCard::Mark::Learned : QuizCard::Mark::Wrong;
        cards.push_back(card);
    }
    return cards;
}

// [SECTION] Building ------------------------------------------------------------------------------

bool CSceneNotebook::init() {
    if (!CZorvLayer::init()) return false;
    m_menu.clear();
    m_app->make_main_bg(this);
    TexturePtr sheet = NoteArt::sheet();
    m_draw->createSpriteWithTexture(this, sheet, NoteArt::kNotebookTitleRect, kTitleAt,
                                    ALIGN_CENTER);
    // The back button has to enter m_menu before practice: onTouchEnded reads the index as
    // ENTRY_BACK 0 or ENTRY_PRACTICE 1.
    PageHeader::makeBackButton(this, sheet, NoteArt::kBackRect, m_menu);
    eng::Sprite* practice = m_draw->createSpriteWithTexture(
        this, sheet, NoteArt::kPracticeButtonRect, kPracticeAt, ALIGN_CENTER);
    // Must be set before showNotebook runs, which dims the button or lights it up.
    m_practiceButton = practice;
    m_menu.add(practice, kPracticeLeft, kPracticeRight, kPracticeBottom, kPracticeTop);
    showNotebook();
    makeListeners();
    m_state = STATE_NORMAL;
    m_app->setBannerAD(true);
    return true;
}

// The count, the list (or the word that it is empty) and whether practice is open, as the
// notebook stands now; built again after each practice round.
void CSceneNotebook::showNotebook() {
    static constexpr int kCountTag = 2;
    static constexpr int kEmptyTag = 3;
    // The tags make a rebuild possible: the parts of the last build are found and taken out here,
    // or the new count and list would be drawn over the old ones.
    removeChildByTag(kListTag);
    removeChildByTag(kCountTag);
    removeChildByTag(kEmptyTag);
    const Notebook& notebook = GameNotes::GetInstance()->notebook();
    char count[96];
    std::snprintf(count, sizeof count, "틀린 문제 %d개 · 익힌 문제 %d개", notebook.size(),
                  notebook.learnedCount());
    if (eng::Label* label = m_draw->DrawText(this, count, kCountAt.x, kCountAt.y, CDraw::kGameFont,
                                             kCountSize, kInk, ALIGN_CENTER)) {
        label->setTag(kCountTag);
    }
    // The old list has just been removed and m_list does not own it, so the pointer is cleared at
    // once. With an empty notebook it stays null, and the key and wheel handlers then pass that
    // null on.
    m_list = nullptr;
    if (notebook.empty()) {
        if (auto text = eng::Label::create("아직 틀린 문제가 없습니다.\n게임에서 틀린 문제가 "
                                           "여기에 모입니다.",
                                           CDraw::kGameFont, kEmptySize, kEmptyBox,
                                           eng::TextHAlign::Center, eng::TextVAlign::Center)) {
            text->setAnchorPoint({0.5f, 0.5f});
            text->setPosition(kEmptyAt);
            text->setTextColor(kInk);
            addChild(text, 0, kEmptyTag);
        }
    } else {
        m_list = CardList::make(this, cardsOf(notebook), kListCorner, kListSize, kListTag);
    }
    if (m_practiceButton) {
        // Uses the same question as isButtonEnabled, so the button looks dim exactly when it does
        // not react.
        m_practiceButton->setOpacity(notebook.practiceQuizzes(1).empty() ? kUnavailable : 255);
    }
}

// [SECTION] Input ---------------------------------------------------------------------------------

bool CSceneNotebook::isButtonEnabled(int index) const {
    if (index != ENTRY_PRACTICE) return true;
    // Asked afresh on each call, so no flag has to be kept in step when a round changes the
    // notebook.
    return !GameNotes::GetInstance()->notebook().practiceQuizzes(1).empty();
}

bool CSceneNotebook::onTouchBegan(const eng::Touch& touch, eng::Event&) {
    // Only a button press is claimed; a drag elsewhere moves the list.
    return pressButton(touch) >= 0;
}

void CSceneNotebook::onTouchEnded(const eng::Touch& touch, eng::Event&) {
    switch (releaseButton(touch)) {
        case ENTRY_BACK:
            moveNextAfter(RESULT_RECORDS);
            break;
        case ENTRY_PRACTICE:
            openPractice();
            break;
        default:
            break;
    }
}

void CSceneNotebook::onKeyReleased(eng::KeyCode key, eng::Event& event) {
    if (takeBackKey(key, event)) {
        leaveNow(RESULT_RECORDS);
        return;
    }
    // Checked after the back key and before the rest, so the arrows do not move the list while the
    // practice popup is open.
    if (m_state != STATE_NORMAL) return;
    if (key == eng::KeyCode::Up || key == eng::KeyCode::Down) {
        event.stopPropagation();
        CardList::scrollByCards(m_list, key == eng::KeyCode::Down ? 1 : -1);
    } else if (key == eng::KeyCode::Enter && isButtonEnabled(ENTRY_PRACTICE)) {
        event.stopPropagation();
        // The key path does not go through pressButton and releaseButton, so the sound and the
        // isButtonEnabled check are made here.
        m_app->PlayDefaultButton();
        openPractice();
    }
}

void CSceneNotebook::onWheel(int notches, eng::Vec2, eng::Event& event) {
    if (m_state != STATE_NORMAL) return;
    event.stopPropagation();
    // The sign is turned round because scrollByCards counts downwards, as the Down key's 1 shows:
    // 2 notches become -2, two cards up.
    CardList::scrollByCards(m_list, -notches);
}

// [SECTION] Practice and leaving ------------------------------------------------------------------

void CSceneNotebook::openPractice() {
    // STATE_PRACTICE is the state onClosePopupValue waits for. Until it returns to STATE_NORMAL
    // the arrow keys and the wheel are ignored here.
    openPopup<CLayerPractice>(kPopupZOrder, kPracticeTag, STATE_PRACTICE);
}

// The popup's value is not looked at: a round may have changed what is learned, so the screen is
// rebuilt however it ended. A close that arrives in another state changes nothing.
void CSceneNotebook::onClosePopupValue(int) {
    if (m_state != STATE_PRACTICE) return;
    m_state = STATE_NORMAL;
    showNotebook();
}

// The records are the one way out, so m_result is not consulted.
void CSceneNotebook::Move_Next() {
    m_state = STATE_END;
    stopAllActions();
    eng::Director::instance().replaceSceneWithFade(CSceneRecord::createScene(), kTransitionSeconds);
}
