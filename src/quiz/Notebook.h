// The player's notebook of missed quizzes: which quiz, when it was last missed, how often, and
// how far practice has gone towards learning it. It also reads and writes its own file form
// (a header with a version and a checksum, then the entries), so that the file's rules live
// next to the data. Pure data and rules: it touches no file, no clock and no screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct NotebookEntry {
    int32_t quiz = 0;
    int32_t missCount = 0;
    int64_t lastMissed = 0;  // wall clock, seconds
    int64_t learnedAt = 0;   // wall clock when it was learned, 0 while it is not
    int32_t rightInRow = 0;  // right practice answers counted towards learning it (0..2)
    int32_t lastRightDay = 0;
    int32_t lastRightRound = 0;

    bool learned() const { return learnedAt > 0; }
};

class Notebook {
public:
    static constexpr int kCapacity = 300;
    static constexpr int kRoundSize = 10;
    // A quiz is learned when it is answered right this many times in a row in practice, each
    // right answer counted only on another day or this many practice rounds after the last.
    static constexpr int kRightToLearn = 2;
    static constexpr int kRoundsApart = 2;

    // The file's form.
    static constexpr uint32_t kMagic = 0x424E5654;  // "TVNB" read as little-endian bytes
    static constexpr uint32_t kVersion = 1;
    static constexpr size_t kHeaderSize = 24;
    static constexpr size_t kEntrySize = 36;
    static constexpr size_t kMaxFileSize = kHeaderSize + kEntrySize * kCapacity;
    enum class Decoded { Read, Foreign, Damaged };

    void clear();
    bool empty() const { return m_entries.empty(); }
    int size() const { return static_cast<int>(m_entries.size()); }
    int learnedCount() const;
    int32_t practiceRounds() const { return m_rounds; }
    // Newest miss first.
    const std::vector<NotebookEntry>& entries() const { return m_entries; }
    const NotebookEntry* find(int32_t quiz) const;

    // The player answered quiz wrong (in a game or in practice): it moves to the top, its
    // practice starts over and a learned quiz is no longer learned. A full notebook lets go of
    // its oldest learned quiz first, of its oldest miss when none is learned. False for a
    // number that is no quiz.
    bool addMiss(int32_t quiz, int64_t when);
    // Starts a practice round and gives its number (1 for the first).
    int32_t beginPracticeRound();
    // Up to `count` quizzes to practise: those not learned yet, newest miss first.
    std::vector<int32_t> practiceQuizzes(int count = kRoundSize) const;
    // A practice answer in the current round on calendar day `day`. True when this answer
    // made the quiz learned.
    bool addPracticeAnswer(int32_t quiz, bool right, int64_t when, int32_t day);

    std::vector<uint8_t> encode() const;
    // Replaces the content with what bytes hold; on anything but Read the notebook is empty.
    Decoded decode(const uint8_t* bytes, size_t size);

private:
    NotebookEntry* findMutable(int32_t quiz);
    void dropOne();

    std::vector<NotebookEntry> m_entries;
    int32_t m_rounds = 0;
};
