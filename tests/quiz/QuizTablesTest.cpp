// The compiled quiz tables hold exactly what content/quizzes.tsv says (or, while the set is not
// there yet, empty texts that are still safe to show).
#include <gtest/gtest.h>

#include <string>

#include "quiz/ContentTables.h"
#include "quizset/QuizSetFile.h"

namespace {

const std::string kQuizSet = std::string(TOVREL_SOURCE_DIR) + "/content/quizzes.tsv";

TEST(QuizTablesTest, CompiledTablesMatchTheQuizSet) {
    QuizSetFile file;
    if (!file.load(kQuizSet)) {
        for (int i = 0; i < kQuizCount; ++i) {
            ASSERT_NE(QUIZ_DATA[i].question, nullptr);
            ASSERT_NE(QUIZ_DATA[i].answer, nullptr);
            ASSERT_NE(QUIZ_DATA[i].wrong, nullptr);
            ASSERT_NE(QUIZ_EXPLAIN[i], nullptr);
        }
        GTEST_SKIP() << "content/quizzes.tsv missing: the tables are empty";
    }
    ASSERT_EQ(file.rows().size(), static_cast<size_t>(kQuizCount));
    for (const QuizSetRow& row : file.rows()) {
        const int id = std::stoi(row.fields[QuizSetFile::kId]);
        ASSERT_GE(id, 0);
        ASSERT_LT(id, kQuizCount);
        const S_QUIZ_DATA& quiz = QUIZ_DATA[id];
        EXPECT_EQ(std::to_string(quiz.bonus), row.fields[QuizSetFile::kBonus]) << id;
        EXPECT_EQ(quiz.question, row.fields[QuizSetFile::kQuestion]) << id;
        EXPECT_EQ(quiz.answer, row.fields[QuizSetFile::kAnswer]) << id;
        EXPECT_EQ(quiz.wrong, row.fields[QuizSetFile::kWrong]) << id;
        EXPECT_EQ(QUIZ_EXPLAIN[id], row.fields[QuizSetFile::kExplanation]) << id;
    }
    EXPECT_STREQ(QUIZ_DATA[0].answer, "사과");
    EXPECT_STREQ(QUIZ_DATA[1299].question, "자유의 여신상을 만든 나라는?");
}

}  // namespace
