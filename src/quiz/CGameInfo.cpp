// The quiz state and rules.
//
// [SECTION] Tables
// [SECTION] A game and its quizzes
// [SECTION] The game area
#include "quiz/CGameInfo.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <numeric>
#include <string>

#include "quiz/CTextTarget.h"
#include "quiz/ContentTables.h"
#include "quiz/Random.h"
#include "util/ZorvUtil.h"

// [SECTION] Tables

// clang-format off
// Three elimination actions per place; quiz_result_action picks one at even odds.
const int32_t CGameInfo::RESULT_ACTION_SET[kPlaces][kActionChoices] = {
    {1, 11, 0},    // 보르밀: drop, thunder, wave
    {5, 4, 3},     // 용궁: 4 is the lava
    {2, 7, 6},     // 이집트: 6 is the sphinx
    {9, 8, 10},    // 하늘나라: 9 is the god, 10 the UFO
    {12, 13, 14},  // 러시아 연구소: 13 is the press, 14 the electric device
};

// The three middle columns fill first from row 9 outward, then the two outer columns.
const int32_t CGameInfo::OX_FILL_ORDER[kSideSlots] = {
     92,  91,  93,  82, 102,  81,  83, 101, 103,  72, 112,  71,
     73, 111, 113,  62, 122,  61,  63, 121, 123,  52, 132,  51,
     53, 131, 133,  42, 142,  41,  43, 141, 143,  32, 152,  31,
     33, 151, 153,  22, 162,  21,  23, 161, 163,  12, 172,  11,
     13, 171, 173, 182,   2,   1,   3, 181, 183, 192, 191, 193,
     90,  94,  80,  84, 100, 104,  70,  74, 110, 114,  60,  64,
    120, 124,  50,  54, 130, 134,  40,  44, 140, 144,  30,  34,
    150, 154,  20,  24, 160, 164,  10,  14, 170, 174,   0,   4,
    180, 184, 190, 194,
};

// Columns 1, 2, 3, 6, 7 and 8 of every row, ascending.
const int32_t CGameInfo::START_SLOTS[kStartSlotCount] = {
      1,   2,   3,   6,   7,   8,  11,  12,  13,  16,  17,  18,
     21,  22,  23,  26,  27,  28,  31,  32,  33,  36,  37,  38,
     41,  42,  43,  46,  47,  48,  51,  52,  53,  56,  57,  58,
     61,  62,  63,  66,  67,  68,  71,  72,  73,  76,  77,  78,
     81,  82,  83,  86,  87,  88,  91,  92,  93,  96,  97,  98,
    101, 102, 103, 106, 107, 108, 111, 112, 113, 116, 117, 118,
    121, 122, 123, 126, 127, 128, 131, 132, 133, 136, 137, 138,
    141, 142, 143, 146, 147, 148, 151, 152, 153, 156, 157, 158,
    161, 162, 163, 166, 167, 168, 171, 172, 173, 176, 177, 178,
    181, 182, 183, 186, 187, 188, 191, 192, 193, 196, 197, 198,
};
// clang-format on

// [SECTION] A game and its quizzes

CGameInfo* CGameInfo::GetInstance() {
    static CGameInfo instance;
    return &instance;
}

CGameInfo::CGameInfo()
    : startSlots{},
      charDraw{},
      state(STATE_READY),
      rightSide(0),
      bonus(0),
      passCount(0),
      resultCoin(0),
      movingCount(0),
      quizIndex(0),
      orderPos(0),
      userSlot(0),
      userCharacter(0),
      quizTime(0.0f),
      drawCounter(0),
      resultAction(0),
      quizOrder{},
      oxCount{} {
    std::fill(std::begin(gameArea), std::end(gameArea), -1);
}

void CGameInfo::reseedWithClock(int64_t value) {
    Random::setSeed(static_cast<uint64_t>(value + Random::clockSeconds()));
    ++drawCounter;
}

void CGameInfo::init() {
    state = STATE_READY;
    movingCount = 0;
    passCount = 0;
    resultCoin = 0;
    resultAction = 0;
    quizTime = 0.0f;
    drawCounter = static_cast<int32_t>(Random::clockSeconds() % 1000);
    make_quiz_order();
    std::fill(std::begin(gameArea), std::end(gameArea), -1);
    oxCount[0] = oxCount[1] = 0;
}

void CGameInfo::init_start_postion() {
    std::fill(std::begin(startSlots), std::end(startSlots), 0);
    std::fill(std::begin(charDraw), std::end(charDraw), 0);

    int32_t slots[kStartSlotCount];
    std::copy(std::begin(START_SLOTS), std::end(START_SLOTS), slots);
    ZorvUtil::mixArray(slots, startSlots, kStartSlotCount, drawCounter);
    ++drawCounter;

    int32_t values[kContestants];
    std::iota(std::begin(values), std::end(values), 0);
    ZorvUtil::mixArray(values, charDraw, kContestants, drawCounter);
    ++drawCounter;

    // The player always has draw value 0 (its own character); the others share 1..99.
    for (int i = 0; i < kContestants; ++i) {
        if (charDraw[i] == 0) {
            std::swap(charDraw[i], charDraw[0]);
            break;
        }
    }
}

void CGameInfo::make_quiz_order() {
    orderPos = 0;
    int32_t numbers[kQuizCount];
    int32_t order[kQuizCount];
    std::iota(std::begin(numbers), std::end(numbers), 0);
    ZorvUtil::mixArray(numbers, order, kQuizCount, drawCounter);
    ++drawCounter;
    std::copy(order, order + kOrderLength, quizOrder);
}

void CGameInfo::make_default_quiz(CTextTarget* question, CTextTarget* left, CTextTarget* right) {
    reseedWithClock(static_cast<int64_t>(orderPos) + quizIndex + drawCounter);
    const int32_t r = Random::next();
    quizIndex = quizOrder[orderPos];
    ++orderPos;
    rightSide = r % 1000 > 499 ? 1 : 0;
    // The 129th quiz of a game starts a fresh order (a quiz may come again then).
    if (orderPos >= kOrderLength) {
        make_quiz_order();
    }
    const S_QUIZ_DATA& quiz = QUIZ_DATA[quizIndex];
    bonus = quiz.bonus;

    char number[16];
    std::snprintf(number, sizeof number, "%d. ", passCount + 1);
    if (question) question->setTargetText(number + std::string(quiz.question));
    const char* leftText = rightSide == 0 ? quiz.answer : quiz.wrong;
    const char* rightText = rightSide == 0 ? quiz.wrong : quiz.answer;
    if (left) left->setTargetText(leftText);
    if (right) right->setTargetText(rightText);
}

void CGameInfo::quiz_start() {
    state = STATE_QUIZ;
    movingCount = 0;
    quizTime = kQuizSeconds;
}

float CGameInfo::calc_quizTime(float dt) {
    quizTime -= dt;
    if (quizTime < 0.0f) quizTime = 0.0f;
    return quizTime;
}

void CGameInfo::quiz_result_action(int place) {
    state = STATE_ACTION;
    reseedWithClock(static_cast<int64_t>(resultAction) + drawCounter);
    const int32_t r = Random::next() % 9000;
    const int choice = r / 3000;  // 0..2999, 3000..5999, 6000..8999
    // A place outside 0..4 (none chosen yet) stages the first place's actions.
    const int row = place >= 0 && place < kPlaces ? place : 0;
    resultAction = RESULT_ACTION_SET[row][choice];
}

int CGameInfo::quiz_result() {
    state = STATE_OUTCOME;
    int survivors = 0;
    bool playerSurvived = false;
    for (int i = 0; i < kSideSlots; ++i) {
        const int number = gameArea[sideSlot(rightSide, i)];
        if (number < 0) continue;
        ++survivors;
        if (number == 0) playerSurvived = true;
    }
    if (!playerSurvived) return RESULT_LOST;
    return survivors == 1 ? RESULT_WON : RESULT_GOES_ON;
}

int CGameInfo::addResultCoin() {
    const int reward = bonus == 1 ? 3 : 1;
    resultCoin += reward;
    return reward;
}

// [SECTION] The game area

int CGameInfo::sideSlot(int side, int i) {
    return side * kSideColumns + (i / kSideColumns) * kColumns + (i % kSideColumns);
}

void CGameInfo::set_game_area(int number, int slot) {
    if (!isSlot(slot)) return;
    gameArea[slot] = number;
    if (number == 0) userSlot = slot;
}

int CGameInfo::get_game_area(int slot) const {
    return isSlot(slot) ? gameArea[slot] : -1;
}

int CGameInfo::get_ox_area(int side, int i) const {
    if (i < 0 || i >= kSideSlots) return -1;
    return gameArea[sideSlot(side == 1 ? 1 : 0, i)];
}

int CGameInfo::getBlankOXArea(int side) const {
    const int offset = side == 1 ? kSideColumns : 0;
    for (int32_t slot : OX_FILL_ORDER) {
        if (gameArea[slot + offset] < 0) return slot + offset;
    }
    return -1;
}

// When the side has no free slot the contestant stays where it stands (counts unchanged) and
// its current slot is returned, so it never loses its place in the game area.
int CGameInfo::set_ox_area(int number, int side, int oldSlot) {
    const int toSide = side == 1 ? 1 : 0;
    const int newSlot = getBlankOXArea(toSide);
    if (newSlot < 0) return oldSlot;
    if (isSlot(oldSlot)) {
        gameArea[oldSlot] = -1;
        --oxCount[sideOfSlot(oldSlot)];
    }
    set_game_area(number, newSlot);
    ++oxCount[toSide];
    return newSlot;
}

int CGameInfo::countSide(int side) const {
    int count = 0;
    for (int i = 0; i < kSideSlots; ++i) {
        if (gameArea[sideSlot(side, i)] >= 0) ++count;
    }
    return count;
}

void CGameInfo::reset_ox_count() {
    oxCount[0] = countSide(0);
    oxCount[1] = countSide(1);
}

int CGameInfo::get_count_ox(int side) const {
    if (side < 0) return oxCount[0] + oxCount[1];
    return oxCount[side == 1 ? 1 : 0];
}

bool CGameInfo::isUserRight() const {
    return isSlot(userSlot) && gameArea[userSlot] == 0 && sideOfSlot(userSlot) == rightSide;
}

int CGameInfo::getRemainPlayer() const {
    int count = 0;
    for (int32_t number : gameArea) {
        if (number >= 0) ++count;
    }
    return count;
}

int CGameInfo::getRateCommnet(int slot) const {
    if (!isSlot(slot)) return 30;
    const int count = countSide(sideOfSlot(slot));
    return count >= 5 && count <= 14 ? 15 : 30;
}
