// The game's constant content: quizzes and their explanations, characters, places, interface
// messages, shop price labels and records labels. Every table is read-only data indexed by a plain
// integer and compiled into the program; nothing here loads, writes or checks bounds. The quiz
// tables are generated at build time from content/quizzes.tsv.
#pragma once

#include <cstdint>

constexpr int kQuizCount = 1300;
constexpr int kCharCount = 34;
constexpr int kPlaceCount = 5;
constexpr int kMsgCount = 42;
constexpr int kShopItemCount = 6;
constexpr int kRecordRowCount = 5;
constexpr int kLanguageCount = 4;
constexpr int kCharTalkCount = 3;

struct S_QUIZ_DATA {
    int32_t bonus;         // 1: worth 3 coins and badge frame 0; 0: worth 1 coin, badge frame 1
    const char* question;  // shown after the running number "%d. "
    const char* answer;    // always the correct one; the side it is shown on is drawn per quiz
    const char* wrong;
};

struct S_CHAR_DATA {
    int32_t index;      // equal to the row number
    int32_t openLevel;  // player level from which the character is available
    int32_t price;      // in coins
    int32_t openType;   // 0 bought with coins, 1 starting character, 2 share-event reward
    int32_t weight;     // draw values 1..99 that give this character (rows 2..33 only)
    const char* name;
    const char* talk[kCharTalkCount];  // speech-bubble lines, shown literally (never formats)
};

struct RecordLabel {
    const char* label;
    const char* valueFormat;  // printf form of the value shown beside the label
};

extern const S_QUIZ_DATA QUIZ_DATA[kQuizCount];
extern const char* const QUIZ_EXPLAIN[kQuizCount];
extern const S_CHAR_DATA CHAR_DATA[kCharCount];
extern const char* const PLACE_NAME[kPlaceCount];
extern const char* const MSG_TEXT[kMsgCount];
extern const char* const SHOP_PRICE_TEXT[kShopItemCount];
extern const RecordLabel RECORD_LABEL[kRecordRowCount];
extern const char* const LANGUAGE_CODE[kLanguageCount];
