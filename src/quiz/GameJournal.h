// What happened in the game being played, quiz by quiz: which quiz was asked, the side the
// player stood on when the time ran out and the side of the right answer, and where the player
// fell and came back. The review after a game reads it; it is forgotten when the next game
// starts. No drawing and no saving.
#pragma once

#include <cstdint>
#include <vector>

struct JournalRow {
    int32_t quiz = 0;
    int32_t playerSide = 0;  // 0 left, 1 right
    int32_t rightSide = 0;
    bool revived = false;  // the player fell on this quiz and was revived

    bool right() const { return playerSide == rightSide; }
};

class GameJournal {
public:
    // A game longer than this keeps its first rows; no game of 100 contestants gets near it.
    static constexpr int kMaxRows = 512;

    void begin() { m_rows.clear(); }
    void addAnswer(int32_t quiz, int32_t playerSide, int32_t rightSide);
    // The player fell on the last quiz answered and plays on.
    void markRevived();
    const std::vector<JournalRow>& rows() const { return m_rows; }

private:
    std::vector<JournalRow> m_rows;
};
