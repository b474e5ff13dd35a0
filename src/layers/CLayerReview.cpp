/*
 * Turns the journal of the last game into a summary line and a scrolling list of cards, then waits
 * to be closed. The journal is read once, in init: the right answers are counted there and cardsOf
 * makes one card per row, using only its arguments and the quiz table. After that the keys and the
 * wheel just scroll the list by whole cards, and only in STATE_NORMAL. The back button and the
 * back key both end in close, which reports to the opener.
 */
#include "layers/CLayerReview.h"

#include <cstdio>
#include <string>

#include "app/AppManager.h"
#include "app/GameNotes.h"
#include "draw/CDraw.h"
#include "draw/CardList.h"
#include "draw/NoteArt.h"
#include "draw/PageHeader.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "quiz/ContentTables.h"

namespace {

const eng::Vec2 kTitleAt{270, 900};
const eng::Vec2 kSummaryAt{270, 834};
constexpr float kSummarySize = 22;
const eng::Vec2 kListCorner{20, 96};
const eng::Size kListSize{500, 712};
const eng::Color4F kBackdrop{0.10f, 0.08f, 0.16f, 0.96f};
const eng::Color4B kWhite{255, 255, 255, 255};

// The form must hold exactly one %d, as a single int is passed. Results are cut at 127 bytes, and
// a Korean syllable takes three of them in UTF-8.
std::string format(const char* form, int a) {
    char text[128];
    std::snprintf(text, sizeof text, form, a);
    return text;
}

const char* answerText(const JournalRow& row) {
    // A row may carry an index outside the table; it then gives an empty text instead of a read
    // past QUIZ_DATA.
    if (row.quiz < 0 || row.quiz >= kQuizCount) return "";
    const S_QUIZ_DATA& quiz = QUIZ_DATA[row.quiz];
    return row.right() ? quiz.answer : quiz.wrong;
}

}  // namespace

std::vector<QuizCard::Content> CLayerReview::cardsOf(const GameJournal& journal, bool won) {
    std::vector<QuizCard::Content> cards;
    const std::vector<JournalRow>& rows = journal.rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const JournalRow& row = rows[i];
        const bool last = i + 1 == rows.size();
        QuizCard::Content card;
        card.quiz = row.quiz;
        card.heading = format("%d번째 문제", static_cast<int>(i + 1));
        // A revival takes precedence over the ending, so a revived last row does not get the won
        // or lost words, though it is still highlighted. For a won game of three rows with the
        // second revived, the headings end in nothing, "탈락 후 부활" and "우승".
        if (row.revived) {
            card.heading += " · 탈락 후 부활";
        } else if (last) {
            card.heading += won ? " · 우승" : " · 탈락";
        }
        const char* right =
            row.quiz >= 0 && row.quiz < kQuizCount ? QUIZ_DATA[row.quiz].answer : "";
        card.answers = row.right() ? std::string("내 답: ") + answerText(row) + " (정답)"
                                   : std::string("내 답: ") + answerText(row) + " · 정답: " + right;
        card.mark = row.right() ? QuizCard::Mark::Right : QuizCard::Mark::Wrong;
        card.highlighted = last;
        cards.push_back(card);
    }
    return cards;
}

bool CLayerReview::init() {
    if (!CZorvLayer::init()) return false;
    // Emptied before the back button is added, so that button gets index 0, which is ENTRY_BACK.
    m_menu.clear();
    makeListeners();
    m_draw->makeScreenBlind(this, kBackdrop);
    TexturePtr sheet = NoteArt::sheet();
    m_draw->createSpriteWithTexture(this, sheet, NoteArt::kReviewTitleRect, kTitleAt, ALIGN_CENTER);
    PageHeader::makeBackButton(this, sheet, NoteArt::kBackRect, m_menu);

    const GameJournal& journal = GameNotes::GetInstance()->journal();
    int right = 0;
    for (const JournalRow& row : journal.rows()) right += row.right() ? 1 : 0;
    // Two calls, because the helper takes one number each: 12 rows with 9 right give "문제 12개 · 맞힌
    // 문제 9개".
    std::string summary = format("문제 %d개", static_cast<int>(journal.rows().size())) +
                          format(" · 맞힌 문제 %d개", right);
    m_draw->DrawText(this, summary, kSummaryAt.x, kSummaryAt.y, CDraw::kGameFont, kSummarySize,
                     kWhite, ALIGN_CENTER);
    m_list = CardList::make(this, cardsOf(journal, m_app->lastGameWon), kListCorner, kListSize,
                            kListTag);
    m_state = STATE_NORMAL;
    return true;
}

bool CLayerReview::onTouchBegan(const eng::Touch& touch, eng::Event&) {
    // Only a button press is claimed; a drag elsewhere moves the list.
    return pressButton(touch) >= 0;
}

void CLayerReview::onTouchEnded(const eng::Touch& touch, eng::Event&) {
    if (releaseButton(touch) == ENTRY_BACK) close();
}

void CLayerReview::onKeyReleased(eng::KeyCode key, eng::Event& event) {
    if (takeBackKey(key, event)) {
        close();
        return;
    }
    // Other keys return before stopPropagation, so they stay available to further listeners.
    if (m_state != STATE_NORMAL || (key != eng::KeyCode::Up && key != eng::KeyCode::Down)) return;
    event.stopPropagation();
    CardList::scrollByCards(m_list, key == eng::KeyCode::Down ? 1 : -1);
}

void CLayerReview::onWheel(int notches, eng::Vec2, eng::Event& event) {
    if (m_state != STATE_NORMAL) return;
    event.stopPropagation();
    // The sign is turned round: one positive notch scrolls by -1 card, the same as the Up key.
    CardList::scrollByCards(m_list, -notches);
}

void CLayerReview::close() {
    // In STATE_END the layer is already leaving, so a repeated request does nothing.
    if (m_state == STATE_END) return;
    closePopup(RESULT_CLOSED);
}
