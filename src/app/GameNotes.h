// The notebook of missed quizzes as the game keeps it: the notebook itself, held in its own
// file "uTovrel.notes" beside the save (never in the save record), and the journal of the game
// being played, which the review after a game reads. The play node tells it each answer; the
// notebook screen and practice read and change it. Main thread only. A file that cannot be
// read is kept aside and said once, and the game goes on with an empty notebook.
#pragma once

#include <cstdint>
#include <string>

#include "quiz/GameJournal.h"
#include "quiz/Notebook.h"

constexpr const char* kNotesFileName = "uTovrel.notes";

class GameNotes {
public:
    static GameNotes* GetInstance();

    // Reads the notebook from the writable directory (an empty one when there is no file or it
    // cannot be used) and forgets the journal. Once at launch, after the save record.
    void load();
    // Writes the notebook whole; false when it did not reach the disk (said once).
    bool save();

    Notebook& notebook() { return m_notebook; }
    const GameJournal& journal() const { return m_journal; }

    // --- What a game tells ---
    void beginGame() { m_journal.begin(); }
    // The time ran out on quiz with the player on playerSide: a wrong answer goes into the
    // notebook at once.
    void recordAnswer(int32_t quiz, int32_t playerSide, int32_t rightSide);
    void recordRevival() { m_journal.markRevived(); }

    // --- Practice ---
    // The day a practice answer counts on: the player's calendar day of the wall clock.
    static int32_t dayOf(int64_t seconds);
    // A practice answer, saved at once; true when it made the quiz learned.
    bool recordPracticeAnswer(int32_t quiz, bool right);

private:
    GameNotes() = default;
    void tell(const std::string& what);
    bool moveAsideUnreadable();

    Notebook m_notebook;
    GameJournal m_journal;
    bool m_unreadableInPlace = false;  // save must not replace it until it is moved aside
    bool m_saveFailing = false;
};
