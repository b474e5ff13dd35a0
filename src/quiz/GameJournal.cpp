#include "quiz/GameJournal.h"

void GameJournal::addAnswer(int32_t quiz, int32_t playerSide, int32_t rightSide) {
    if (static_cast<int>(m_rows.size()) >= kMaxRows) return;
    JournalRow row;
    row.quiz = quiz;
    row.playerSide = playerSide == 1 ? 1 : 0;
    row.rightSide = rightSide == 1 ? 1 : 0;
    m_rows.push_back(row);
}

void GameJournal::markRevived() {
    if (!m_rows.empty()) m_rows.back().revived = true;
}
