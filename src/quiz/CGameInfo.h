// The quiz state of the game in progress: where the 100 contestants stand in the 200-slot game
// area, the quiz order and the current quiz, the answer timer, the game state, survived quizzes
// and coins, and the choice of the elimination action. It applies the rules only: it draws
// nothing, plays nothing and reads time only through the engine's wall clock, so whole games
// run and replay without a screen. Main thread only.
#pragma once

#include <cstdint>

class CTextTarget;

class CGameInfo {
public:
    static constexpr int kContestants = 100;
    static constexpr int kSlots = 200;
    static constexpr int kSideSlots = 100;
    static constexpr int kColumns = 10;
    static constexpr int kSideColumns = 5;
    static constexpr int kStartSlotCount = 120;
    static constexpr int kOrderLength = 128;
    static constexpr int kPlaces = 5;
    static constexpr int kActionChoices = 3;
    static constexpr float kQuizSeconds = 5.1f;

    // Game states; 1 is not used.
    enum {
        STATE_READY = 0,
        STATE_QUIZ = 2,
        STATE_DECIDED = 3,
        STATE_ACTION = 4,
        STATE_OUTCOME = 5,
        STATE_OVER = 6,
    };
    // Outcomes of quiz_result.
    enum { RESULT_GOES_ON = 0, RESULT_WON = 1, RESULT_LOST = 2 };

    static const int32_t RESULT_ACTION_SET[kPlaces][kActionChoices];
    static const int32_t OX_FILL_ORDER[kSideSlots];  // left area; the right area adds 5
    static const int32_t START_SLOTS[kStartSlotCount];

    // The game's instance. Tests and the headless simulator may also own instances of their own.
    static CGameInfo* GetInstance();
    CGameInfo();

    // --- A game and its quizzes ---------------------------------------------------------
    void init();
    void init_start_postion();
    void make_quiz_order();
    // Draws the next quiz and its side; any target may be null.
    void make_default_quiz(CTextTarget* question, CTextTarget* left, CTextTarget* right);
    void quiz_start();
    float get_quizTime() const { return quizTime; }
    float calc_quizTime(float dt);
    void quiz_decide() { state = STATE_DECIDED; }
    // A place outside 0..4 stages the actions of place 0.
    void quiz_result_action(int place);
    int get_result_action() const { return resultAction; }
    int quiz_result();
    void game_over() { state = STATE_OVER; }
    bool isPauseKey() const { return state != STATE_READY && state != STATE_OVER; }
    bool isOXKey() const { return state == STATE_QUIZ; }
    // Adds the current quiz's reward (3 for a bonus quiz, else 1) to resultCoin and returns the
    // reward itself.
    int addResultCoin();

    // --- The game area ----------------------------------------------------------------------
    // Slots outside 0..199 are ignored (set) or read as empty (get).
    void set_game_area(int number, int slot);
    int get_game_area(int slot) const;
    int get_ox_area(int side, int i) const;
    int getBlankOXArea(int side) const;
    // Moves a contestant from oldSlot to the first free slot of side (1 right, else left) and
    // returns the new slot. With no free slot on that side it stays where it stands: nothing
    // changes and oldSlot is returned.
    int set_ox_area(int number, int side, int oldSlot);
    void reset_ox_count();
    int get_count_ox(int side) const;
    void add_move_char() { ++movingCount; }
    void remove_move_char() { --movingCount; }
    bool isUserRight() const;
    int getRemainPlayer() const;
    int getRateCommnet(int slot) const;

    // Slot of side index i (0..99) of a side: the side's slots row by row.
    static int sideSlot(int side, int i);
    // 1 for a slot in columns 5..9, else 0.
    static int sideOfSlot(int slot) { return slot % kColumns >= kSideColumns ? 1 : 0; }
    static bool isSlot(int slot) { return slot >= 0 && slot < kSlots; }

    // --- Fields (the play node, the contestants and the actions read them directly) ------
    int32_t startSlots[kStartSlotCount];
    int32_t charDraw[kContestants];
    int32_t state;
    int32_t rightSide;
    int32_t bonus;
    int32_t passCount;
    int32_t resultCoin;
    int32_t movingCount;
    int32_t quizIndex;
    int32_t orderPos;
    int32_t userSlot;
    int32_t userCharacter;
    float quizTime;
    int32_t drawCounter;
    int32_t resultAction;
    int32_t quizOrder[kOrderLength];
    int32_t gameArea[kSlots];
    int32_t oxCount[2];

private:
    // Seeds the generator with value plus the wall clock and advances drawCounter.
    void reseedWithClock(int64_t value);
    int countSide(int side) const;
};
