// The hand-kept content tables: properties the rest of the game relies on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "quiz/ContentTables.h"

namespace {

// The character a computer contestant with draw value d wears: rows 2..33 walked while summing
// their weights; the first row whose running sum exceeds d, else character 0.
int characterForDrawValue(int d) {
    int sum = 0;
    for (int row = 2; row < kCharCount; ++row) {
        sum += CHAR_DATA[row].weight;
        if (sum > d) {
            return row;
        }
    }
    return 0;
}

TEST(ContentTablesTest, CharacterRowsAreNumberedAndComplete) {
    for (int i = 0; i < kCharCount; ++i) {
        EXPECT_EQ(CHAR_DATA[i].index, i);
        EXPECT_GT(std::strlen(CHAR_DATA[i].name), 0u);
        for (const char* line : CHAR_DATA[i].talk) {
            EXPECT_GT(std::strlen(line), 0u) << i;
        }
    }
    EXPECT_STREQ(CHAR_DATA[0].name, "기본이");
    EXPECT_STREQ(CHAR_DATA[33].talk[2], "신속정확");
    EXPECT_STREQ(CHAR_DATA[11].talk[0], CHAR_DATA[11].name);
    EXPECT_STREQ(CHAR_DATA[20].talk[2], CHAR_DATA[20].name);
    EXPECT_STREQ(CHAR_DATA[7].talk[0], "%^#$");
}

TEST(ContentTablesTest, WeightsGiveEveryGameTheSameCast) {
    int cast[kCharCount] = {};
    for (int d = 1; d <= 99; ++d) {
        ++cast[characterForDrawValue(d)];
    }
    EXPECT_EQ(characterForDrawValue(89), 33);
    EXPECT_EQ(characterForDrawValue(90), 0);
    EXPECT_EQ(cast[0], 10);
    EXPECT_EQ(cast[1], 0);
    EXPECT_EQ(cast[2], 3);
    for (int row = 3; row <= 9; ++row) EXPECT_EQ(cast[row], 4) << row;
    for (int row = 10; row <= 19; ++row) EXPECT_EQ(cast[row], 3) << row;
    for (int row = 20; row <= 33; ++row) EXPECT_EQ(cast[row], 2) << row;
}

TEST(ContentTablesTest, MessagesKeepTheirExactCharacters) {
    const std::string welcome = MSG_TEXT[6];
    EXPECT_EQ(welcome.back(), '\t');
    EXPECT_NE(welcome.find("\n\n정답은 생존!\n"), std::string::npos);
    EXPECT_STREQ(MSG_TEXT[0], "보르밀 토브렐");
    EXPECT_STREQ(MSG_TEXT[5], "게임을\n종료하겠습니까?");
    EXPECT_STREQ(MSG_TEXT[41], "테스트 정답은 [ 정답 ] 입니다");
    // The prices start with a backslash, drawn by the font as the currency sign.
    EXPECT_STREQ(SHOP_PRICE_TEXT[0], "무료");
    EXPECT_STREQ(SHOP_PRICE_TEXT[5], "\\19,900");
    EXPECT_STREQ(PLACE_NAME[4], "러시아 연구소");
    EXPECT_STREQ(LANGUAGE_CODE[1], "ko");
}

}  // namespace
